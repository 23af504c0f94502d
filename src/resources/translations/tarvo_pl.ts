<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chiński tradycyjny</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Indonezyjski</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Perski</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Minnański</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Syczuański</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Szanghajski</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipiński</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Kantoński</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Wyszukiwanie głosowe</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Pisanie głosowe</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>Pisanie z tłumaczeniem</translation>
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
        <translation>Mysz</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Wskaźnik laserowy</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>Otwórz Tarvo</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>Zakończ Tarvo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>W porządku</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Żądanie nie powiodło się</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>Nieprawidłowy format danych serwera</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Błąd systemu</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Sprawdź połączenie sieciowe</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Czytaj na głos</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Nie udało się otworzyć</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Rozpoznawanie nie powiodło się</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Przełączono na tryb pisania</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Przełączono na tryb tłumaczenia</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Naciśnięto zbyt szybko</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>Mów…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Przetwarzanie...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Przepraszamy, Twoje urządzenie nie obsługuje rozpoznawania mowy.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Przepraszamy, nie udzielono uprawnienia do rozpoznawania mowy, więc rozpoznawanie mowy będzie niedostępne.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>Otwórz Preferencje systemowe &gt; Ochrona i prywatność &gt; Rozpoznawanie mowy, znajdź aplikację Tarvo i zaznacz ją, aby udzielić uprawnienia.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Przepraszamy, nie udzielono uprawnienia do korzystania z mikrofonu, więc rozpoznawanie mowy będzie niedostępne.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>Otwórz Preferencje systemowe &gt; Ochrona i prywatność &gt; Mikrofon, znajdź aplikację Tarvo i zaznacz ją, aby udzielić uprawnienia.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Nie podłączono mikrofonu</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Podłącz mikrofon i spróbuj ponownie</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Udziel ponownie</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Nie używaj</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Przepraszamy, nie udzielono uprawnienia do dostępności.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Tarvo并勾选进行授权</source>
        <translation>Otwórz Preferencje systemowe &gt; Ochrona i prywatność &gt; Dostępność, znajdź aplikację Tarvo i zaznacz ją, aby udzielić uprawnienia.</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Aby użyć lupy, przejdź najpierw do: Ustawienia - Dostępność i ustaw jak poniżej</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
</TS>
