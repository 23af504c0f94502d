<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Indonesiano</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persiano</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Min nan (hokkien)</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Sichuanese</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Shanghainese</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filippino</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Cantonese</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Invio</translation>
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
        <translation>Ricerca vocale</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Digitazione vocale</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>Digitazione tradotta</translation>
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
        <translation>Mouse</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Puntatore laser</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>Apri Tarvo</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>Esci da Tarvo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>Va bene</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Richiesta non riuscita</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>Formato dei dati del server non valido</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Errore di sistema</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Controlla la connessione di rete</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Leggi ad alta voce</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Apertura non riuscita</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Riconoscimento non riuscito</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Passato alla modalità digitazione</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Passato alla modalità traduzione</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Premuto troppo in fretta</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>Parla pure…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Spiacenti, il dispositivo non supporta il riconoscimento vocale.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Spiacenti, non hai concesso l&apos;autorizzazione al riconoscimento vocale: il riconoscimento vocale non sarà disponibile.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>Apri Preferenze di Sistema &gt; Sicurezza e Privacy &gt; Riconoscimento vocale, trova Tarvo e selezionalo per concedere l&apos;autorizzazione.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Spiacenti, non hai concesso l&apos;autorizzazione all&apos;uso del microfono: il riconoscimento vocale non sarà disponibile.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>Apri Preferenze di Sistema &gt; Sicurezza e Privacy &gt; Microfono, trova Tarvo e selezionalo per concedere l&apos;autorizzazione.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Nessun microfono collegato</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Collega un microfono e riprova</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Autorizza di nuovo</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Non usare</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Spiacenti, non hai concesso l&apos;autorizzazione per l&apos;accessibilità.</translation>
    </message>
    <message>
        <source>翻译的文本为空</source>
        <translation>Il testo da tradurre è vuoto</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>Il testo da tradurre supera i 6000 byte</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>Inserisci translate_appid e translate_secret in services.ini</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>Richiesta non valida</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>Richiesta di rete non riuscita</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>Servizio di traduzione non configurato</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>Cinese (semplificato)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>Cinese (tradizionale)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>Cinese classico</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Bulgaro</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Estone</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Sloveno</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Traduzione in corso...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Rileva lingua</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Traduzione della selezione</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>Apri pagina web</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Inverti lingue</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>Inserisci il testo da tradurre</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>Manca l&apos;assistente IA</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>Impossibile aprire l&apos;indirizzo di aggiornamento</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Nuova versione %1; stai usando la versione %2.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Voce intelligente</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Controllo vocale</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Tasto M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>App/File</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Pagina web</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Lingua di riconoscimento</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Traduci in</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Mantieni il testo originale</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Traduci la selezione</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Digitazione</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Scorciatoia incolla</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Con punteggiatura</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Punteggiatura dettata</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Ricerca intelligente</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Motore di ricerca</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Comandi intelligenti</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Apri app</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Impostazioni di base</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Verifica ora</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Stato della connessione</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Rete non disponibile</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>Ricevitore USB</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>Assistente vocale Tarvo</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Laser digitale</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Non mostrare i suggerimenti della lente</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Avvia all'accesso</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Lingua dell'interfaccia</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Solo per mouse con tasto M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Dispositivo*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Messaggio*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Sig.ra</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Telefono*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Assistenza post-vendita:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Se riscontri problemi durante l'uso, contattaci come indicato di seguito. Saremo lieti di aiutarti.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Parola di comando</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>N/S: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>Il ricevitore USB non è collegato</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Nessun dispositivo collegato</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Impostazione non riuscita</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>Impossibile modificare l'avvio all'accesso</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Informazioni mancanti</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Compila prima tutti i campi.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Creazione non riuscita</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Eliminare il comando vocale</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Il comando vocale non funzionerà più.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Microfono predefinito</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>microfono del mouse disponibile</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Funziona</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Non funziona</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Versione app: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>Traduzione non configurata</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>Riconoscimento non configurato</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Non mostrare più</translation>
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
        <translation>Tarvo non può scrivere su /dev/uinput, quindi non può digitare i tasti al posto tuo. Installa la regola udev 70-tarvo.rules, accedi di nuovo e riapri Tarvo.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput non esiste (il modulo del kernel uinput non è caricato), quindi Tarvo non può digitare i tasti al posto tuo. Carica il modulo con «sudo modprobe uinput», poi riapri Tarvo.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>L&apos;indirizzo del servizio di traduzione non è impostato</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>Nessun account del servizio di traduzione configurato</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>Impossibile raggiungere il servizio di traduzione</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>Il servizio di traduzione ha segnalato un errore</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>La risposta del servizio di traduzione è troppo grande</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>Il servizio di traduzione ha risposto senza traduzione</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>Ancora niente riconosciuto</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>Questo desktop non offre uno zoom dello schermo che Tarvo possa attivare</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>Per usare la lente, vai prima in: Impostazioni - Accessibilità, e imposta come segue</translation>
    </message>
</context>
</TS>
