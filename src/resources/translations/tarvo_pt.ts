<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Indonésio</translation>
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
        <translation>Persa</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ucraniano</translation>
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
        <translation>Sichuanês</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Xangainês</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Neerlandês</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Cantonês</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>Retrocesso</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Pesquisa por voz</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Escrita por voz</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>Escrita com tradução</translation>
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
        <translation>Rato</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Apontador laser</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>Abrir o Tarvo</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>Sair do Tarvo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>Está bem</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Falha no pedido</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>Formato de dados do servidor inválido</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Erro do sistema</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Verifique a conexão de rede</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Ler em voz alta</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Falha ao abrir</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Falha no reconhecimento</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Modo de digitação ativado</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Modo de tradução ativado</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Pressionado rápido demais</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>Fale…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Processando...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Desculpe, o seu dispositivo não suporta reconhecimento de voz.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Desculpe, a permissão de reconhecimento de voz não foi concedida, por isso o reconhecimento de voz não estará disponível.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>Abra Preferências do Sistema &gt; Segurança e Privacidade &gt; Reconhecimento de Voz, encontre o Tarvo e marque-o para conceder a permissão.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Desculpe, a permissão de uso do microfone não foi concedida, por isso o reconhecimento de voz não estará disponível.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>Abra Preferências do Sistema &gt; Segurança e Privacidade &gt; Microfone, encontre o Tarvo e marque-o para conceder a permissão.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Nenhum microfone conectado</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Conecte um microfone e tente novamente</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Autorizar novamente</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Não usar</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Desculpe, a permissão de acessibilidade não foi concedida.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Tarvo并勾选进行授权</source>
        <translation>Abra Preferências do Sistema &gt; Segurança e Privacidade &gt; Acessibilidade, encontre o Tarvo e marque-o para conceder a permissão.</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Para usar a lupa, vá primeiro a: Definições - Acessibilidade e configure o seguinte</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
</TS>
