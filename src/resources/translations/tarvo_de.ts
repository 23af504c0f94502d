<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>Vereinfachtes Chinesisch</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Traditionelles Chinesisch</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Min Nan (Hokkien)</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Sichuanisch</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Shanghaiisch</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Kantonesisch</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Sprachsuche</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Spracheingabe</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>Übersetzte Eingabe</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>Baidu</translation>
    </message>
    <message>
        <source>谷歌</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>雅虎</source>
        <translation>Yahoo</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>Tarvo öffnen</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>Tarvo beenden</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>Alles klar</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Anfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>Ungültiges Datenformat vom Server</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Bitte überprüfen Sie Ihre Netzwerkverbindung</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Erkennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Zum Tippmodus gewechselt</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Zum Übersetzungsmodus gewechselt</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Zu schnell gedrückt</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>Bitte sprechen…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Wird verarbeitet...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Ihr Gerät unterstützt leider keine Spracherkennung.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Sie haben die Spracherkennung leider nicht erlaubt. Die Spracherkennung ist daher nicht verfügbar.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>Öffnen Sie Systemeinstellungen &gt; Sicherheit und Datenschutz &gt; Spracherkennung und aktivieren Sie dort Tarvo, um den Zugriff zu erlauben.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Sie haben den Zugriff auf das Mikrofon leider nicht erlaubt. Die Spracherkennung ist daher nicht verfügbar.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>Öffnen Sie Systemeinstellungen &gt; Sicherheit und Datenschutz &gt; Mikrofon und aktivieren Sie dort Tarvo, um den Zugriff zu erlauben.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Kein Mikrofon angeschlossen</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Bitte schließen Sie ein Mikrofon an und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Erneut erlauben</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Nicht verwenden</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Sie haben den Zugriff auf die Bedienungshilfen leider nicht erlaubt.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Tarvo并勾选进行授权</source>
        <translation>Öffnen Sie Systemeinstellungen &gt; Sicherheit und Datenschutz &gt; Bedienungshilfen und aktivieren Sie dort Tarvo, um den Zugriff zu erlauben.</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Um die Lupe zu nutzen, öffnen Sie zuerst: Einstellungen - Barrierefreiheit, und stellen Sie Folgendes ein</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
</TS>
