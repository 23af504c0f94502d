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
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Tarvo并勾选进行授权</source>
        <translation>لطفاً به تنظیمات سیستم &gt; امنیت و حریم خصوصی &gt; دسترس‌پذیری بروید، Tarvo را پیدا کنید و برای دادن اجازه آن را علامت بزنید.</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>برای استفاده از ذره‌بین، ابتدا به تنظیمات - دسترس‌پذیری بروید و موارد زیر را تنظیم کنید</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>دیگر نشان نده</translation>
    </message>
</context>
</TS>
