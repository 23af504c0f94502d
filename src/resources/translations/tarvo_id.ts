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
        <source>翻译的文本为空</source>
        <translation>Teks yang akan diterjemahkan kosong</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>Teks yang akan diterjemahkan melebihi 6000 byte</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>Isi translate_appid dan translate_secret di services.ini</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>Permintaan tidak valid</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>Permintaan jaringan gagal</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>Layanan terjemahan belum disiapkan</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Kesalahan tidak diketahui</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>Tionghoa (Sederhana)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>Tionghoa (Tradisional)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>Tionghoa Klasik</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Ceko</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Rumania</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>Swedia</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>Hungaria</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Menerjemahkan...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Deteksi bahasa</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Terjemahan pilihan</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>Buka halaman web</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Tukar bahasa</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>Masukkan teks untuk diterjemahkan</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>Lepas sematan</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>Sematkan</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Bentangkan</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>Ciutkan</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Unduhan gagal</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>Asisten AI belum diatur</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>Tidak dapat membuka alamat pembaruan</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Versi baru tersedia</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Versi baru %1; versi Anda saat ini %2.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Nanti saja</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Perbarui sekarang</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Suara cerdas</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Kontrol suara</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Perangkat</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Tombol M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Masukan</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>Buka asisten AI</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Aplikasi/Berkas</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Halaman web</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Bahasa pengenalan</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Terjemahkan ke</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Terjemahan</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Tampilkan teks asli</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Terjemahkan pilihan</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Mengetik</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Pintasan tempel</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Dengan tanda baca</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Tanda baca lisan</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Warna teks</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Pencarian cerdas</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Mesin pencari</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Perintah cerdas</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Buka aplikasi</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Pengaturan dasar</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Lampu</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Periksa sekarang</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Status koneksi</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Jaringan tidak tersedia</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>Penerima USB</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>Asisten suara Tarvo</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Laser digital</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Jangan tampilkan tips kaca pembesar</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Perbesaran</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Pengaturan umum</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Mulai saat masuk</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Bahasa antarmuka</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Fungsi</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Hanya untuk mouse dengan tombol M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Perangkat*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Isi*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Tn.</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Ny.</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Telepon*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Dukungan</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Layanan purnajual:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Jika Anda mengalami masalah saat menggunakan produk, hubungi kami seperti di bawah ini. Kami siap membantu.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Kata perintah</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Jalur</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Aksi</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>SN: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>Penerima USB tidak terpasang</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Tidak ada perangkat yang terhubung</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Baterai</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>Memperbarui</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Pengaturan gagal</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>Tidak dapat mengubah mulai saat masuk</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Informasi belum lengkap</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Harap isi semua kolom terlebih dahulu.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Gagal membuat</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Hapus perintah suara</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Perintah suara tidak akan berfungsi lagi.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Gagal menghapus</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Berhasil dikirim</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Mikrofon bawaan</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>mikrofon mouse tersedia</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Berfungsi</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Tidak berfungsi</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Versi aplikasi: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Versi firmware</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>Galat: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Pembaruan selesai</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>Terjemahan belum diatur</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>Pengenalan belum diatur</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Jangan tampilkan lagi</translation>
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
        <translation>Tarvo tidak dapat menulis ke /dev/uinput, sehingga tidak dapat mengetikkan tombol untuk Anda. Pasang aturan udev 70-tarvo.rules, masuk kembali, lalu buka Tarvo lagi.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput tidak ada (modul kernel uinput belum dimuat), sehingga Tarvo tidak dapat mengetikkan tombol untuk Anda. Muat modul dengan “sudo modprobe uinput”, lalu buka Tarvo lagi.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>Alamat layanan terjemahan belum diatur</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>Akun layanan terjemahan belum diatur</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>Tidak dapat menghubungi layanan terjemahan</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>Layanan terjemahan melaporkan kesalahan</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>Jawaban layanan terjemahan terlalu besar</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>Layanan terjemahan menjawab tanpa terjemahan</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>Belum ada yang dikenali</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>Desktop ini tidak menyediakan zoom layar yang dapat dialihkan Tarvo</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>Untuk memakai kaca pembesar, buka dulu: Pengaturan - Aksesibilitas, lalu atur seperti berikut</translation>
    </message>
</context>
</TS>
