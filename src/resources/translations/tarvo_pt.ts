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
        <source>翻译的文本为空</source>
        <translation>O texto a traduzir está vazio</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>O texto a traduzir excede 6000 bytes</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>Preencha translate_appid e translate_secret em services.ini</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>Pedido inválido</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>Falha no pedido de rede</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>Serviço de tradução não configurado</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>Chinês (simplificado)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>Chinês (tradicional)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>Chinês clássico</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Estónio</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Romeno</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>A traduzir...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Detetar idioma</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Tradução da seleção</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>Abrir página web</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Trocar idiomas</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>Introduza o texto a traduzir</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>Assistente IA ausente</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>Não foi possível abrir o endereço de atualização</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Nova versão %1; está a usar a versão %2.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Voz inteligente</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Controlo por voz</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Tecla M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>Assistente de IA</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>App/Ficheiro</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Idioma de reconhecimento</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Traduzir para</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Manter texto original</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Traduzir seleção</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Digitação</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Atalho para colar</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Com pontuação</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Pontuação ditada</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Pesquisa inteligente</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Motor de pesquisa</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Comandos inteligentes</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Abrir apps</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Definições básicas</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Estado da ligação</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Rede indisponível</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>Recetor USB</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>Assistente de voz Tarvo</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Laser digital</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Não mostrar dicas da lupa</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Definições gerais</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Aplicação</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Iniciar ao entrar</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Apenas para ratos com tecla M</translation>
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
        <translation>Mensagem*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Sr.</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Sra.</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Telefone*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Serviço pós-venda:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Se tiver algum problema durante a utilização, contacte-nos como indicado abaixo. Teremos todo o gosto em ajudar.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Palavra de comando</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>N.º de série: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>O recetor USB não está ligado</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Nenhum dispositivo conectado</translation>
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
        <translation>A atualizar</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Falha na definição</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>Não foi possível alterar o início ao entrar</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Informação em falta</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Preencha primeiro todos os campos.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Falha ao criar</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Eliminar o comando de voz</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>O comando de voz deixará de funcionar.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Falha ao eliminar</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Enviado com sucesso</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Microfone predefinido</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>microfone do rato disponível</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>A funcionar</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Não funciona</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Versão da app: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>Tradução não configurada</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>Reconhecimento não configurado</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Não mostrar novamente</translation>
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
        <translation>O Tarvo não consegue escrever em /dev/uinput e, por isso, não pode digitar teclas por você. Instale a regra udev 70-tarvo.rules, inicie a sessão novamente e reabra o Tarvo.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput não existe (o módulo do kernel uinput não está carregado), por isso o Tarvo não pode digitar teclas por você. Carregue o módulo com “sudo modprobe uinput” e reabra o Tarvo.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>O endereço do serviço de tradução não está definido</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>Nenhuma conta do serviço de tradução está configurada</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>Não é possível contactar o serviço de tradução</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>O serviço de tradução comunicou um erro</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>A resposta do serviço de tradução é demasiado grande</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>O serviço de tradução respondeu sem tradução</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>Ainda nada foi reconhecido</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>Este ambiente de trabalho não oferece zoom de ecrã que o Tarvo possa alternar</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>Para usar a lupa, vá primeiro a: Definições - Acessibilidade e configure o seguinte</translation>
    </message>
</context>
</TS>
