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
        <source>翻译的文本为空</source>
        <translation>Çevrilecek metin boş</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>Çevrilecek metin 6000 baytı aşıyor</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>services.ini dosyasına translate_appid ve translate_secret girin</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>Geçersiz istek</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>Ağ isteği başarısız oldu</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>Çeviri hizmeti ayarlanmamış</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>Çince (Basitleştirilmiş)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>Çince (Geleneksel)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>Klasik Çince</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Bulgarca</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Estonca</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Danca</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Fince</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Çekçe</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Rumence</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Slovence</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>İsveççe</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>Macarca</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Çevriliyor...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Dili algıla</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Seçim çevirisi</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>Web sayfasını aç</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Dilleri değiştir</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>Çevrilecek metni girin</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>Sabitlemeyi kaldır</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>Sabitle</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Genişlet</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>Daralt</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>İndirme başarısız</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>Asistan adresi yok</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>Güncelleme adresi açılamadı</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Yeni sürüm mevcut</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Yeni sürüm %1; kullandığınız sürüm %2.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Akıllı ses</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Sesli kontrol</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Cihazlar</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>M tuşu</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>AI asistanı</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Uygulama/Dosya</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Web sayfası</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Tanıma dili</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Çeviri dili</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Çeviri</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Orijinal metni koru</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Seçimi çevir</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Yazma</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Yapıştırma kısayolu</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Noktalama ile</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Sesli noktalama</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Altyazı</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Metin rengi</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Akıllı arama</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Arama motoru</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Akıllı komutlar</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Uygulama aç</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Temel ayarlar</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Aydınlatma</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Şimdi denetle</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Bağlantı durumu</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Ağ kullanılamıyor</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>USB alıcı</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>Tarvo sesli asistan</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Dijital lazer</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Büyüteç ipuçlarını gösterme</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Büyütme</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Genel ayarlar</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Arayüz dili</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>İşlev</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Yalnızca M tuşlu fareler için</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Cihaz*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Mesaj*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Bay</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Bayan</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Telefon no.*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Satış sonrası hizmet:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Kullanım sırasında bir sorunla karşılaşırsanız aşağıdaki yolla bize ulaşın. Yardımcı olmaktan memnuniyet duyarız.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Komut sözcüğü</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>Seri no: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>USB alıcı takılı değil</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Bağlı cihaz yok</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>Güncelleniyor</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Ayar başarısız</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>Oturum açılınca başlatma değiştirilemedi</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Bilgi eksik</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Lütfen önce tüm alanları doldurun.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Oluşturulamadı</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Sesli komut silinsin mi</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Silindikten sonra sesli komut çalışmaz.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Silinemedi</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Başarıyla gönderildi</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Varsayılan mikrofon</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>fare mikrofonu kullanılabilir</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Çalışmıyor</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Uygulama sürümü: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Donanım yazılımı sürümü</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>Hata: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Güncelleme tamamlandı</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>Çeviri ayarlanmadı</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>Tanıma ayarlanmadı</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Bir daha gösterme</translation>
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
        <translation>Tarvo /dev/uinput dosyasına yazamadığı için sizin yerinize tuşlara basamıyor. 70-tarvo.rules udev kuralını yükleyin, yeniden oturum açın ve Tarvo&apos;yu tekrar açın.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput mevcut değil (uinput çekirdek modülü yüklenmemiş), bu nedenle Tarvo sizin yerinize tuşlara basamıyor. Modülü “sudo modprobe uinput” komutuyla yükleyin, ardından Tarvo&apos;yu tekrar açın.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>Çeviri hizmetinin adresi ayarlanmamış</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>Çeviri hizmeti hesabı ayarlanmamış</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>Çeviri hizmetine ulaşılamıyor</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>Çeviri hizmeti bir hata bildirdi</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>Çeviri hizmetinin yanıtı çok büyük</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>Çeviri hizmeti çeviri olmadan yanıt verdi</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>Henüz hiçbir şey tanınmadı</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>Bu masaüstü, Tarvo&apos;nun açıp kapatabileceği bir ekran yakınlaştırması sunmuyor</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>Büyüteci kullanmak için önce şuraya gidin: Ayarlar - Erişilebilirlik ve aşağıdaki gibi ayarlayın</translation>
    </message>
</context>
</TS>
