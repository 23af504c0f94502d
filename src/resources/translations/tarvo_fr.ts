<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Indonésien</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Minnan (hokkien)</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Sichuanais</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Shanghaïen</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Cantonais</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Recherche vocale</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Saisie vocale</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>Saisie traduite</translation>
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
        <translation>Souris</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Pointeur laser</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>Ouvrir Tarvo</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>Quitter Tarvo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>D’accord</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Échec de la requête</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>Données du serveur non valides</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Erreur système</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Veuillez vérifier votre connexion réseau</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Échec de l’ouverture</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Échec de la reconnaissance</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Mode saisie activé</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Mode traduction activé</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Appui trop rapide</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>Parlez…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Désolé, votre appareil ne prend pas en charge la reconnaissance vocale.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Désolé, vous n&apos;avez pas autorisé la reconnaissance vocale. Cette fonction ne sera pas disponible.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>Ouvrez Préférences Système &gt; Sécurité et confidentialité &gt; Reconnaissance vocale, puis cochez Tarvo pour l&apos;autoriser.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Désolé, vous n&apos;avez pas autorisé l&apos;accès au microphone. La reconnaissance vocale ne sera pas disponible.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>Ouvrez Préférences Système &gt; Sécurité et confidentialité &gt; Microphone, puis cochez Tarvo pour l&apos;autoriser.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Aucun microphone connecté</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Branchez un microphone, puis réessayez</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>J&apos;ai compris</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Autoriser à nouveau</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Ne pas utiliser</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Désolé, vous n&apos;avez pas accordé l&apos;autorisation d&apos;accessibilité.</translation>
    </message>
    <message>
        <source>翻译的文本为空</source>
        <translation>Le texte à traduire est vide</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>Le texte à traduire dépasse 6000 octets</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>Renseignez translate_appid et translate_secret dans services.ini</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>Requête invalide</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>Échec de la requête réseau</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>Service de traduction non configuré</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>Chinois (simplifié)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>Chinois (traditionnel)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>Chinois classique</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Estonien</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Traduction...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Détecter la langue</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Traduction de sélection</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>Ouvrir la page web</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Inverser les langues</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>Saisissez le texte à traduire</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>Assistant IA non défini</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>Impossible d&apos;ouvrir l&apos;adresse de mise à jour</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Nouvelle version %1 ; vous utilisez la version %2.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Voix intelligente</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Commande vocale</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Touche M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Application/Fichier</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Langue reconnue</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Traduire en</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Garder le texte original</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Raccourci coller</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Ponctuation dans le texte</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Ponctuation dictée</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Recherche intelligente</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Moteur de recherche</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Commandes intelligentes</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Ouvrir des applications</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Réglages de base</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Réseau indisponible</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>Récepteur USB</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>Assistant vocal Tarvo</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Laser numérique</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Ne plus afficher l'aide de la loupe</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Réglages généraux</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Lancer à l'ouverture de session</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Langue de l'interface</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Uniquement pour les souris dotées d'une touche M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Appareil*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Message*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>M.</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Mme</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Tél.*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Service après-vente :</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Si vous rencontrez un problème, contactez-nous comme indiqué ci-dessous. Nous serons ravis de vous aider.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Mot de commande</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>N° de série : %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>Le récepteur USB n'est pas branché</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Échec du réglage</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>Impossible de modifier le lancement à l'ouverture de session</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Informations manquantes</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Veuillez remplir tous les champs.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Échec de la création</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Supprimer la commande vocale</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>La commande vocale ne fonctionnera plus.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Micro par défaut</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>micro de la souris disponible</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Fonctionne</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Ne fonctionne pas</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Version de l'app : %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>Traduction non configurée</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>Reconnaissance non configurée</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>%1：v%2</source>
        <translation>%1 : v%2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Tarvo无法写入/dev/uinput，因此不能代您输入按键。请安装udev规则70-tarvo.rules，重新登录后再打开Tarvo。</source>
        <translation>Tarvo ne peut pas écrire dans /dev/uinput et ne peut donc pas saisir de touches à votre place. Installez la règle udev 70-tarvo.rules, reconnectez-vous puis rouvrez Tarvo.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput n’existe pas (le module noyau uinput n’est pas chargé) : Tarvo ne peut donc pas saisir de touches à votre place. Chargez le module avec « sudo modprobe uinput », puis rouvrez Tarvo.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>L&apos;adresse du service de traduction n&apos;est pas définie</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>Aucun compte de service de traduction n&apos;est configuré</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>Impossible de joindre le service de traduction</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>Le service de traduction a signalé une erreur</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>La réponse du service de traduction est trop volumineuse</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>Le service de traduction a répondu sans traduction</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>Rien n&apos;a encore été reconnu</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>Ce bureau n&apos;offre aucun zoom d&apos;écran que Tarvo puisse activer</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>Pour utiliser la loupe, allez d&apos;abord dans : Paramètres - Accessibilité, et réglez comme suit</translation>
    </message>
</context>
</TS>
