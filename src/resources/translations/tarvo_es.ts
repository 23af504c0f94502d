<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Indonesio</translation>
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
        <translation>Portugués</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tailandés</translation>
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
        <translation>Sichuanés</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Shanghainés</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Cantonés</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Búsqueda por voz</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Escritura por voz</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>Escritura traducida</translation>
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
        <translation>Ratón</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Puntero láser</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>Abrir Tarvo</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>Salir de Tarvo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>De acuerdo</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Error en la solicitud</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>Formato de datos del servidor no válido</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Error del sistema</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Compruebe la conexión de red</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Error de reconocimiento</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Modo escritura activado</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Modo traducción activado</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Pulsado demasiado rápido</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>Hable…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Lo sentimos, su dispositivo no admite el reconocimiento de voz.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Lo sentimos, no ha concedido el permiso de reconocimiento de voz, por lo que el reconocimiento de voz no estará disponible.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>Abra Preferencias del Sistema &gt; Seguridad y privacidad &gt; Reconocimiento de voz, busque Tarvo y márquelo para conceder el permiso.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Lo sentimos, no ha concedido el permiso de uso del micrófono, por lo que el reconocimiento de voz no estará disponible.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>Abra Preferencias del Sistema &gt; Seguridad y privacidad &gt; Micrófono, busque Tarvo y márquelo para conceder el permiso.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>No hay ningún micrófono conectado</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Conecte un micrófono e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Volver a autorizar</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>No usar</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Lo sentimos, no ha concedido el permiso de accesibilidad.</translation>
    </message>
    <message>
        <source>翻译的文本为空</source>
        <translation>El texto que se va a traducir está vacío</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>El texto que se va a traducir supera los 6000 bytes</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>Indique translate_appid y translate_secret en services.ini</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>Solicitud no válida</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>Error en la solicitud de red</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>Servicio de traducción no configurado</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>Chino (simplificado)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>Chino (tradicional)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>Chino clásico</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Estonio</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Rumano</translation>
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
        <translation>Traduciendo...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Detectar idioma</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Traducción de selección</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>Abrir página web</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Intercambiar idiomas</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>Escriba el texto que quiere traducir</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>Desfijar</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>Falta el asistente IA</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>No se pudo abrir la dirección de actualización</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Nueva versión %1; usa la versión %2.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Actualizar ahora</translation>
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
        <translation>Control por voz</translation>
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
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Aplicación/Archivo</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Idioma de reconocimiento</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Traducir a</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Mantener texto original</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Traducir selección</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Atajo de pegado</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Con puntuación</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Puntuación dictada</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Búsqueda inteligente</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Motor de búsqueda</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Comandos inteligentes</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Abrir aplicaciones</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Ajustes básicos</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Red no disponible</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>Receptor USB</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>Asistente de voz Tarvo</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Láser digital</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>No mostrar ayuda de la lupa</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Solo para ratones con tecla M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Dispositivo*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Mensaje*</translation>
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
        <translation>Teléfono*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Servicio posventa:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Si tiene algún problema durante el uso, contáctenos como se indica abajo. Estaremos encantados de ayudarle.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Palabra de comando</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Ruta</translation>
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
        <translation>Acción</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>N.º de serie: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>El receptor USB no está conectado</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Ningún dispositivo conectado</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Error al aplicar el ajuste</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>No se pudo cambiar el inicio al iniciar sesión</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Falta información</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Rellene primero todos los campos.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Error al crear</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>¿Eliminar el comando de voz</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>El comando de voz dejará de funcionar.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Enviado correctamente</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Micrófono predeterminado</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>micrófono del ratón disponible</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Funciona</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>No funciona</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Versión de la app: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>Traducción no configurada</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>Reconocimiento no configurado</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>No volver a mostrar</translation>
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
        <translation>Tarvo no puede escribir en /dev/uinput, así que no puede pulsar teclas por usted. Instale la regla udev 70-tarvo.rules, vuelva a iniciar sesión y abra Tarvo de nuevo.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput no existe (el módulo del kernel uinput no está cargado), así que Tarvo no puede pulsar teclas por usted. Cargue el módulo con «sudo modprobe uinput» y abra Tarvo de nuevo.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>La dirección del servicio de traducción no está configurada</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>No hay ninguna cuenta del servicio de traducción configurada</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>No se puede conectar con el servicio de traducción</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>El servicio de traducción informó de un error</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>La respuesta del servicio de traducción es demasiado grande</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>El servicio de traducción respondió sin traducción</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>Todavía no se ha reconocido nada</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>Este escritorio no ofrece un zoom de pantalla que Tarvo pueda activar</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>Para usar la lupa, ve primero a: Configuración - Accesibilidad y ajusta lo siguiente</translation>
    </message>
</context>
</TS>
