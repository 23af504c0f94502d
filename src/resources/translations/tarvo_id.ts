<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>Tionghoa Sederhana</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Tionghoa Tradisional</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Bahasa Inggris</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Bahasa Prancis</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Bahasa Jepang</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Bahasa Arab</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Bahasa Jerman</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Bahasa Indonesia</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Bahasa Italia</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Bahasa Korea</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Bahasa Persia</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Bahasa Polandia</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Bahasa Portugis</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Bahasa Rusia</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Bahasa Spanyol</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Bahasa Thai</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Bahasa Turki</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Bahasa Ukraina</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Bahasa Vietnam</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Bahasa Hokkien</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Dialek Sichuan</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Dialek Shanghai</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Bahasa Filipina</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Bahasa Yunani</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Bahasa Belanda</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Bahasa Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Bahasa Kanton</translation>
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
        <translation>Pencarian suara</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Mengetik dengan suara</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>Mengetik terjemahan</translation>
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
        <translation>Penunjuk laser</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>Buka Tarvo</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>Keluar dari Tarvo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>Oke</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Permintaan gagal</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>Format data server tidak valid</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Kesalahan sistem</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Silakan periksa jaringan Anda</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Terjemahan</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Bacakan</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Gagal membuka</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Pengenalan gagal</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Beralih ke mode mengetik</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Beralih ke mode terjemahan</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Ditekan terlalu cepat</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>Silakan bicara…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Memproses...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Maaf, perangkat Anda tidak mendukung pengenalan suara.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Maaf, Anda belum memberikan izin pengenalan suara, sehingga fitur pengenalan suara tidak dapat digunakan.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>Silakan buka Preferensi Sistem &gt; Keamanan &amp; Privasi &gt; Pengenalan Suara, cari Tarvo, lalu centang untuk memberikan izin.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Maaf, Anda belum memberikan izin penggunaan mikrofon, sehingga fitur pengenalan suara tidak dapat digunakan.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>Silakan buka Preferensi Sistem &gt; Keamanan &amp; Privasi &gt; Mikrofon, cari Tarvo, lalu centang untuk memberikan izin.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Mikrofon tidak terhubung</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Silakan hubungkan mikrofon, lalu coba lagi</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Mengerti</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Beri izin lagi</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Jangan gunakan</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Maaf, Anda belum memberikan izin aksesibilitas.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Tarvo并勾选进行授权</source>
        <translation>Silakan buka Preferensi Sistem &gt; Keamanan &amp; Privasi &gt; Aksesibilitas, cari Tarvo, lalu centang untuk memberikan izin.</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Untuk memakai kaca pembesar, buka dulu: Pengaturan - Aksesibilitas, lalu atur seperti berikut</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Jangan tampilkan lagi</translation>
    </message>
</context>
</TS>
