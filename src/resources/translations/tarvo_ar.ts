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
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Tarvo并勾选进行授权</source>
        <translation>يرجى فتح تفضيلات النظام &gt; الأمن والخصوصية &gt; تسهيلات الاستخدام، والبحث عن Tarvo وتحديده لمنح الإذن.</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>لاستخدام المكبّر، انتقل أولاً إلى: الإعدادات - إمكانية الوصول، واضبط ما يلي</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
</context>
</TS>
