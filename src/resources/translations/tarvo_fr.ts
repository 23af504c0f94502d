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
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Tarvo并勾选进行授权</source>
        <translation>Ouvrez Préférences Système &gt; Sécurité et confidentialité &gt; Accessibilité, puis cochez Tarvo pour l&apos;autoriser.</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Pour utiliser la loupe, allez d&apos;abord dans : Paramètres - Accessibilité, et réglez comme suit</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
</TS>
