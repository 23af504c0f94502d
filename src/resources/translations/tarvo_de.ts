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
        <source>翻译的文本为空</source>
        <translation>Der zu übersetzende Text ist leer</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>Der zu übersetzende Text ist länger als 6000 Byte</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>Tragen Sie translate_appid und translate_secret in services.ini ein</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>Ungültige Anfrage</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>Netzwerkanfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>Übersetzungsdienst nicht eingerichtet</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>Klassisches Chinesisch</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Wird übersetzt...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Sprache erkennen</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Markierung übersetzen</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>Webseite öffnen</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Sprachen tauschen</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>Zu übersetzenden Text eingeben</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>Adresse des KI-Assistenten fehlt</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>Die Update-Adresse konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Neue Version %1; Sie verwenden Version %2.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Intelligente Sprache</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Sprachsteuerung</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>M-Taste</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Programm/Datei</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Erkennungssprache</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Übersetzen in</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Originaltext behalten</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Auswahl übersetzen</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Einfügekürzel</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Mit Satzzeichen</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Gesprochene Satzzeichen</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Intelligente Suche</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Suchmaschine</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Intelligente Befehle</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Apps öffnen</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Netzwerk nicht verfügbar</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>USB-Empfänger</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>Tarvo Sprachassistent</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Digitaler Laser</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Lupenhinweise ausblenden</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Oberflächensprache</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Nur für Mäuse mit M-Taste</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Gerät*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Nachricht*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Herr</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Telefon*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Kundendienst:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Wenn bei der Nutzung Probleme auftreten, kontaktieren Sie uns wie unten angegeben. Wir helfen gern.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Befehlswort</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>SN: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>Der USB-Empfänger ist nicht eingesteckt</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Kein Gerät verbunden</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>Wird aktualisiert</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Einstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>Start beim Anmelden konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Angaben fehlen</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Bitte füllen Sie zuerst alle Felder aus.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Erstellen fehlgeschlagen</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Sprachbefehl löschen</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Der Sprachbefehl funktioniert danach nicht mehr.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Erfolgreich gesendet</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Standardmikrofon</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>Mausmikrofon verfügbar</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Funktioniert</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Funktioniert nicht</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>App-Version: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Aktualisierung abgeschlossen</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>Übersetzung nicht eingerichtet</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>Spracherkennung nicht eingerichtet</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>%1：v%2</source>
        <translation>%1: v%2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tarvo无法写入/dev/uinput，因此不能代您输入按键。请安装udev规则70-tarvo.rules，重新登录后再打开Tarvo。</source>
        <translation>Tarvo kann nicht auf /dev/uinput schreiben und daher keine Tastenanschläge für Sie eingeben. Installieren Sie die udev-Regel 70-tarvo.rules, melden Sie sich neu an und öffnen Sie Tarvo erneut.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput ist nicht vorhanden (das Kernelmodul uinput ist nicht geladen), daher kann Tarvo keine Tastenanschläge für Sie eingeben. Laden Sie das Modul mit „sudo modprobe uinput“ und öffnen Sie Tarvo erneut.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>Die Adresse des Übersetzungsdienstes ist nicht festgelegt</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>Kein Konto für den Übersetzungsdienst eingerichtet</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>Der Übersetzungsdienst ist nicht erreichbar</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>Der Übersetzungsdienst meldet einen Fehler</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>Die Antwort des Übersetzungsdienstes ist zu groß</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>Der Übersetzungsdienst hat ohne Übersetzung geantwortet</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>Noch nichts erkannt</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>Dieser Desktop bietet keinen Bildschirmzoom, den Tarvo schalten kann</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>Um die Lupe zu nutzen, öffnen Sie zuerst: Einstellungen - Barrierefreiheit, und stellen Sie Folgendes ein</translation>
    </message>
</context>
</TS>
