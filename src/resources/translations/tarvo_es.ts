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
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Tarvo并勾选进行授权</source>
        <translation>Abra Preferencias del Sistema &gt; Seguridad y privacidad &gt; Accesibilidad, busque Tarvo y márquelo para conceder el permiso.</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Para usar la lupa, ve primero a: Configuración - Accesibilidad y ajusta lo siguiente</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
</TS>
