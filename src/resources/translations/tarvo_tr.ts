<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>Basitleştirilmiş Çince</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Geleneksel Çince</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Endonezce</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Farsça</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tayca</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukraynaca</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamca</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Min Nan</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Sichuan lehçesi</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Şanghay lehçesi</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipince</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Yunanca</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Felemenkçe</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hintçe</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Kantonca</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>Geri silme</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Sesli arama</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Sesle yazma</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>Çevirerek yazma</translation>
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
        <translation>Fare</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Lazer işaretçi</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>Tarvo&apos;yu aç</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>Tarvo&apos;dan çık</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>İstek başarısız oldu</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>Sunucu veri biçimi hatalı</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Sistem hatası</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Lütfen ağ bağlantınızı kontrol edin</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Çeviri</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Sesli oku</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Açılamadı</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Tanıma başarısız</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Yazma moduna geçildi</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Çeviri moduna geçildi</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Çok hızlı basıldı</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>Lütfen konuşun…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>İşleniyor...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Üzgünüz, cihazınız konuşma tanımayı desteklemiyor.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Üzgünüz, konuşma tanıma izni vermediniz; konuşma tanıma özelliği kullanılamayacak.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>Lütfen Sistem Tercihleri &gt; Güvenlik ve Gizlilik &gt; Konuşma Tanıma bölümünde Tarvo&apos;yu bulup işaretleyerek izin verin.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Üzgünüz, mikrofon kullanım izni vermediniz; konuşma tanıma özelliği kullanılamayacak.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>Lütfen Sistem Tercihleri &gt; Güvenlik ve Gizlilik &gt; Mikrofon bölümünde Tarvo&apos;yu bulup işaretleyerek izin verin.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Mikrofon bağlı değil</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Lütfen bir mikrofon takıp tekrar deneyin</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Yeniden izin ver</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Kullanma</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Üzgünüz, erişilebilirlik izni vermediniz.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Tarvo并勾选进行授权</source>
        <translation>Lütfen Sistem Tercihleri &gt; Güvenlik ve Gizlilik &gt; Erişilebilirlik bölümünde Tarvo&apos;yu bulup işaretleyerek izin verin.</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Büyüteci kullanmak için önce şuraya gidin: Ayarlar - Erişilebilirlik ve aşağıdaki gibi ayarlayın</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Bir daha gösterme</translation>
    </message>
</context>
</TS>
