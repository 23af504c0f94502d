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
        <source>翻译的文本为空</source>
        <translation>Tekst do przetłumaczenia jest pusty</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>Tekst do przetłumaczenia przekracza 6000 bajtów</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>Wpisz translate_appid i translate_secret w services.ini</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>Nieprawidłowe żądanie</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>Żądanie sieciowe nie powiodło się</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>Usługa tłumaczenia nie jest skonfigurowana</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>Chiński (uproszczony)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>Chiński (tradycyjny)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>Chiński klasyczny</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Bułgarski</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Estoński</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Słoweński</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Tłumaczenie...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Wykryj język</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Tłumaczenie zaznaczenia</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>Otwórz stronę</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Zamień języki</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>Wpisz tekst do przetłumaczenia</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>Odepnij</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>Przypnij</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Rozwiń</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>Zwiń</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Błąd pobierania</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>Brak asystenta AI</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>Nie można otworzyć adresu aktualizacji</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Dostępna nowa wersja</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Nowa wersja %1; używasz wersji %2.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Inteligentny głos</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Sterowanie głosem</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Klawisz M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>Asystent AI</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Program/Plik</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Język rozpoznawania</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Tłumacz na</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Zachowaj oryginał</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Tłumacz zaznaczenie</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Pisanie</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Skrót wklejania</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Ze znakami interpunkcyjnymi</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Dyktowana interpunkcja</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Inteligentne wyszukiwanie</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Wyszukiwarka</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Inteligentne polecenia</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Otwieranie aplikacji</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Podświetlenie</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Stan połączenia</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Sieć niedostępna</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>Odbiornik USB</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>Asystent głosowy Tarvo</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Laser cyfrowy</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Nie pokazuj wskazówek lupy</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Język interfejsu</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Tylko dla myszy z klawiszem M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Urządzenie*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Treść*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Pani</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Telefon*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Serwis posprzedażowy:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Jeśli podczas używania wystąpi problem, skontaktuj się z nami w sposób podany poniżej. Chętnie pomożemy.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Słowo polecenia</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>Nr seryjny: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>Odbiornik USB nie jest podłączony</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Brak podłączonego urządzenia</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>Aktualizowanie</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Nie udało się zmienić ustawienia</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>Nie można zmienić uruchamiania po zalogowaniu</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Brak informacji</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Najpierw wypełnij wszystkie pola.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Nie udało się utworzyć</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Usunąć polecenie głosowe</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Polecenie głosowe przestanie działać.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Nie udało się usunąć</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Domyślny mikrofon</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>dostępny mikrofon myszy</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Działa</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Nie działa</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Wersja aplikacji: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Wersja oprogramowania układowego</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>Tłumaczenie nieskonfigurowane</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>Rozpoznawanie nieskonfigurowane</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Nie pokazuj ponownie</translation>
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
        <translation>Tarvo nie może zapisywać do /dev/uinput, więc nie może wpisywać klawiszy za Ciebie. Zainstaluj regułę udev 70-tarvo.rules, zaloguj się ponownie i otwórz Tarvo jeszcze raz.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput nie istnieje (moduł jądra uinput nie jest załadowany), więc Tarvo nie może wpisywać klawiszy za Ciebie. Załaduj moduł poleceniem „sudo modprobe uinput”, a następnie otwórz Tarvo ponownie.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>Adres usługi tłumaczenia nie jest ustawiony</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>Nie skonfigurowano konta usługi tłumaczenia</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>Nie można połączyć się z usługą tłumaczenia</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>Usługa tłumaczenia zgłosiła błąd</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>Odpowiedź usługi tłumaczenia jest zbyt duża</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>Usługa tłumaczenia odpowiedziała bez tłumaczenia</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>Jeszcze nic nie rozpoznano</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>Ten pulpit nie oferuje powiększenia ekranu, które Tarvo może przełączać</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>Aby użyć lupy, przejdź najpierw do: Ustawienia - Dostępność i ustaw jak poniżej</translation>
    </message>
</context>
</TS>
