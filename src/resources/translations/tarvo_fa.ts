<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>چینی ساده‌شده</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>چینی سنتی</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>انگلیسی</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>فرانسوی</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>ژاپنی</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>آلمانی</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>اندونزیایی</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>ایتالیایی</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>کره‌ای</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>لهستانی</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>پرتغالی</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>روسی</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>اسپانیایی</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>تایلندی</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>ترکی</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>اوکراینی</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>ویتنامی</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>مین‌نان</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>گویش سیچوانی</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>گویش شانگهایی</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>فیلیپینی</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>یونانی</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>هلندی</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>هندی</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>کانتونی</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>اینتر</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>بک‌اسپیس</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>جستجوی صوتی</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>تایپ صوتی</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>تایپ با ترجمه</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>بایدو</translation>
    </message>
    <message>
        <source>谷歌</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>雅虎</source>
        <translation>یاهو</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>ماوس</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>اشاره‌گر لیزری</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>باز کردن Tarvo</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>خروج از Tarvo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>باشه</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>درخواست ناموفق بود</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>توجه</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>قالب داده‌های سرور نامعتبر است</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>خطای سیستم</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>لطفاً شبکه را بررسی کنید</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>کپی</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>ترجمه</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>خواندن با صدای بلند</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>باز کردن ناموفق بود</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>تشخیص ناموفق بود</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>به حالت تایپ رفت</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>به حالت ترجمه رفت</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>خیلی سریع فشار دادید</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>لطفاً صحبت کنید…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>در حال پردازش...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>متأسفیم، دستگاه شما از تشخیص گفتار پشتیبانی نمی‌کند.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>متأسفیم، اجازهٔ تشخیص گفتار را نداده‌اید و قابلیت تشخیص گفتار در دسترس نخواهد بود.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>لطفاً به تنظیمات سیستم &gt; امنیت و حریم خصوصی &gt; تشخیص گفتار بروید، Tarvo را پیدا کنید و برای دادن اجازه آن را علامت بزنید.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>متأسفیم، اجازهٔ استفاده از میکروفون را نداده‌اید و قابلیت تشخیص گفتار در دسترس نخواهد بود.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>لطفاً به تنظیمات سیستم &gt; امنیت و حریم خصوصی &gt; میکروفون بروید، Tarvo را پیدا کنید و برای دادن اجازه آن را علامت بزنید.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>میکروفونی وصل نیست</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>لطفاً یک میکروفون وصل کنید و دوباره امتحان کنید</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>متوجه شدم</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>دادن دوبارهٔ اجازه</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>استفاده نکن</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>متأسفیم، اجازهٔ دسترس‌پذیری را نداده‌اید.</translation>
    </message>
    <message>
        <source>翻译的文本为空</source>
        <translation>متن برای ترجمه خالی است</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>متن برای ترجمه بیش از ۶۰۰۰ بایت است</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>translate_appid و translate_secret را در services.ini وارد کنید</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>درخواست نامعتبر</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>درخواست شبکه ناموفق بود</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>سرویس ترجمه تنظیم نشده است</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>خطای ناشناخته</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>چینی (ساده‌شده)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>چینی (سنتی)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>چینی کلاسیک</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>بلغاری</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>استونیایی</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>دانمارکی</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>فنلاندی</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>چکی</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>رومانیایی</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>اسلوونیایی</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>سوئدی</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>مجاری</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>در حال ترجمه...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>تشخیص زبان</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>باز کردن نشانی به‌روزرسانی ممکن نشد</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>نسخهٔ جدید موجود است</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>نسخهٔ جدید %1؛ نسخهٔ فعلی شما %2 است.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>اکنون نه</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>اکنون به‌روزرسانی کن</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>صدای هوشمند</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>کنترل صوتی</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>مدیریت دستگاه</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>کلید M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>بازخورد</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>باز کردن دستیار هوش مصنوعی</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>برنامه/فایل</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>صفحهٔ وب</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>زبان تشخیص</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>ترجمه به</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>ترجمه</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>نمایش متن اصلی</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>ترجمهٔ متن انتخاب‌شده</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>باز کردن صفحهٔ وب</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>جابه‌جایی زبان‌ها</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>متن مورد نظر برای ترجمه را وارد کنید</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>برداشتن سنجاق</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>سنجاق کردن</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>جمع کردن</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>دانلود ناموفق بود</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>دستیار AI تنظیم نشده</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>تایپ</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>میان‌بر چسباندن</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>همراه با نشانه‌گذاری</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>نشانه‌گذاری گفتاری</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>زیرنویس</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>رنگ متن</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>جستجوی هوشمند</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>موتور جستجو</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>فرمان‌های هوشمند</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>باز کردن برنامه‌ها</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>تنظیمات پایه</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>نور</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>بررسی کن</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>وضعیت اتصال</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>شبکه در دسترس نیست</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>گیرندهٔ USB</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>دستیار صوتی Tarvo</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>لیزر دیجیتال</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>راهنمای ذره‌بین را نشان نده</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>تنظیمات عمومی</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>برنامه</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>اجرا هنگام ورود</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>زبان رابط</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>عملکرد</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>فقط برای موشواره‌های دارای کلید M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>دستگاه*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>متن*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>آقا</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>خانم</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>تلفن*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>ارسال</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>نسخه</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>پشتیبانی</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>خدمات پس از فروش:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>اگر هنگام استفاده با مشکلی روبه‌رو شدید، از راه زیر با ما تماس بگیرید. با کمال میل کمک می‌کنیم.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>بررسی به‌روزرسانی</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>واژهٔ فرمان</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>مسیر</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>مقصد</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>عملیات</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>شمارهٔ سریال: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>گیرندهٔ USB وصل نیست</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>هیچ دستگاهی متصل نیست</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>منو</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>باتری</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>در حال به‌روزرسانی</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>تنظیم ناموفق بود</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>تغییر اجرا هنگام ورود ممکن نشد</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>فایل</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>اطلاعات ناقص است</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>لطفاً ابتدا همهٔ فیلدها را پر کنید.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>ایجاد ناموفق بود</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>فرمان صوتی حذف شود</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>پس از حذف، این فرمان صوتی کار نمی‌کند.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>حذف ناموفق بود</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>با موفقیت ارسال شد</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>میکروفون پیش‌فرض</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>میکروفون موشواره در دسترس است</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>وضعیت میکروفون</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>سالم</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>دارای مشکل</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>بلوتوث</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>نسخهٔ برنامه: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>نسخهٔ میان‌افزار</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>خطا: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>به‌روزرسانی کامل شد</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>ترجمه تنظیم نشده است</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>تشخیص گفتار تنظیم نشده است</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>دیگر نشان نده</translation>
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
        <translation>Tarvo نمی‌تواند در /dev/uinput بنویسد، بنابراین نمی‌تواند کلیدها را به جای شما وارد کند. قاعدهٔ udev با نام 70-tarvo.rules را نصب کنید، دوباره وارد سیستم شوید و Tarvo را دوباره باز کنید.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput وجود ندارد (ماژول هستهٔ uinput بارگذاری نشده است)، بنابراین Tarvo نمی‌تواند کلیدها را به جای شما وارد کند. ماژول را با «sudo modprobe uinput» بارگذاری کنید و سپس Tarvo را دوباره باز کنید.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>نشانی سرویس ترجمه تنظیم نشده است</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>حساب سرویس ترجمه تنظیم نشده است</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>دسترسی به سرویس ترجمه ممکن نیست</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>سرویس ترجمه خطا گزارش کرد</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>پاسخ سرویس ترجمه بیش از حد بزرگ است</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>سرویس ترجمه بدون ترجمه پاسخ داد</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>هنوز چیزی تشخیص داده نشده است</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>این میزکار بزرگ‌نمایی صفحه‌ای ندارد که Tarvo بتواند روشن و خاموش کند</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>برای استفاده از ذره‌بین، ابتدا به تنظیمات - دسترس‌پذیری بروید و موارد زیر را تنظیم کنید</translation>
    </message>
</context>
</TS>
