<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>الصينية المبسطة</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>الصينية التقليدية</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>الإندونيسية</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>الفارسية</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>البولندية</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>التايلاندية</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>التركية</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>الأوكرانية</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>الفيتنامية</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>لغة مين نان</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>لهجة سيتشوان</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>لهجة شنغهاي</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>الفلبينية</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>اليونانية</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>الهولندية</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>الهندية</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>الكانتونية</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>حذف للخلف</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>البحث الصوتي</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>الكتابة الصوتية</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>الكتابة مع الترجمة</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>بايدو</translation>
    </message>
    <message>
        <source>谷歌</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>雅虎</source>
        <translation>ياهو</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>مؤشر الليزر</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>فتح Tarvo</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>إنهاء Tarvo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>فشل الطلب</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>تنسيق بيانات الخادم غير صالح</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>خطأ في النظام</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>يرجى التحقق من الشبكة</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>قراءة بصوت عالٍ</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>فشل الفتح</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>فشل التعرف</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>تم التبديل إلى وضع الكتابة</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>تم التبديل إلى وضع الترجمة</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>الضغط سريع جدًا</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>تحدث من فضلك…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>جارٍ المعالجة...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>عذرًا، جهازك لا يدعم ميزة التعرّف على الكلام.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>عذرًا، لم تمنح إذن التعرّف على الكلام، لذا لن تتوفر ميزة التعرّف على الكلام.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>يرجى فتح تفضيلات النظام &gt; الأمن والخصوصية &gt; التعرّف على الكلام، والبحث عن Tarvo وتحديده لمنح الإذن.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>عذرًا، لم تمنح إذن استخدام الميكروفون، لذا لن تتوفر ميزة التعرّف على الكلام.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>يرجى فتح تفضيلات النظام &gt; الأمن والخصوصية &gt; الميكروفون، والبحث عن Tarvo وتحديده لمنح الإذن.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>لا يوجد ميكروفون متصل</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>يرجى توصيل ميكروفون ثم المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>فهمت</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>منح الإذن مجددًا</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>عدم الاستخدام</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>عذرًا، لم تمنح إذن تسهيلات الاستخدام.</translation>
    </message>
    <message>
        <source>翻译的文本为空</source>
        <translation>النص المراد ترجمته فارغ</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>النص المراد ترجمته أطول من 6000 بايت</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>أدخل translate_appid و translate_secret في services.ini</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>طلب غير صالح</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>فشل طلب الشبكة</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>خدمة الترجمة غير مُعدّة</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>الصينية (المبسطة)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>الصينية (التقليدية)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>الصينية الكلاسيكية</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>البلغارية</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>الإستونية</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>الدنماركية</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>الفنلندية</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>التشيكية</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>الرومانية</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>السلوفينية</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>السويدية</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>المجرية</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>جارٍ الترجمة...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>اكتشاف اللغة</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>تعذّر فتح عنوان التحديث</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>الإصدار الجديد %1، وإصدارك الحالي %2.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>الصوت الذكي</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>التحكم الصوتي</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>إدارة الأجهزة</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>زر M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>فتح مساعد الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>تطبيق/ملف</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>صفحة ويب</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>لغة التعرّف</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>الترجمة إلى</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>إظهار النص الأصلي</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>ترجمة النص المحدد</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>فتح صفحة الويب</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>تبديل اللغتين</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>أدخل النص المراد ترجمته</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>توسيع</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>طي</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>فشل التنزيل</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>لم يتم إعداد مساعد AI</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>الكتابة</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>اختصار اللصق</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>إضافة علامات الترقيم</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>علامات الترقيم المنطوقة</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>الترجمة المرئية</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>البحث الذكي</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>محرك البحث</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>الأوامر الذكية</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>فتح التطبيقات</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>الإعدادات الأساسية</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>افحص الآن</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>حالة الاتصال</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>الشبكة غير متاحة</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>مستقبل USB</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>مساعد Tarvo الصوتي</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>الليزر الرقمي</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>عدم إظهار تلميحات المكبّر</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>التكبير</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>الوظيفة</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>متاح فقط للفأرات المزوّدة بزر M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>الجهاز*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>المحتوى*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>السيد</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>السيدة</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>الهاتف*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>الدعم الفني</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>خدمة ما بعد البيع:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>إذا واجهتك أي مشكلة أثناء الاستخدام، فتواصل معنا بالطريقة الموضحة أدناه. يسعدنا مساعدتك.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>كلمة الأمر</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>الهدف</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>إجراء</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>الرقم التسلسلي: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>مستقبل USB غير موصول</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>لا يوجد جهاز متصل</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>البطارية</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>جارٍ التحديث</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>فشل الإعداد</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>تعذّر تغيير التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>معلومات ناقصة</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>يرجى ملء جميع الحقول أولًا.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>فشل الإنشاء</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>هل تريد حذف الأمر الصوتي</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>لن يعمل الأمر الصوتي بعد حذفه.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>فشل الحذف</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>تم الإرسال بنجاح</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>الميكروفون الافتراضي</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>ميكروفون الفأرة متاح</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>حالة الميكروفون</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>يعمل</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>لا يعمل</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>بلوتوث</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>إصدار التطبيق: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>إصدار البرنامج الثابت</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>اكتمل التحديث</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>الترجمة غير مُعدّة</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>التعرّف غير مُعدّ</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>عدم الإظهار مرة أخرى</translation>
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
        <translation>لا يستطيع Tarvo الكتابة إلى /dev/uinput، لذا لا يمكنه إدخال ضغطات المفاتيح نيابةً عنك. ثبّت قاعدة udev المسماة 70-tarvo.rules، ثم سجّل الدخول من جديد وأعد فتح Tarvo.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>الملف /dev/uinput غير موجود (وحدة النواة uinput غير محمّلة)، لذا لا يستطيع Tarvo إدخال ضغطات المفاتيح نيابةً عنك. حمّل الوحدة بالأمر «sudo modprobe uinput» ثم أعد فتح Tarvo.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>لم يتم تعيين عنوان خدمة الترجمة</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>لم يتم إعداد حساب خدمة الترجمة</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>تعذّر الوصول إلى خدمة الترجمة</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>أبلغت خدمة الترجمة عن خطأ</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>ردّ خدمة الترجمة كبير جدًا</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>ردّت خدمة الترجمة دون ترجمة</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>لم يتم التعرف على أي شيء بعد</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>لا يوفّر سطح المكتب هذا تكبيرًا للشاشة يمكن لـ Tarvo تشغيله</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>لاستخدام المكبّر، انتقل أولاً إلى: الإعدادات - إمكانية الوصول، واضبط ما يلي</translation>
    </message>
</context>
</TS>
