<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>Китайська (спрощена)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Китайська (традиційна)</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Японська</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Арабська</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Індонезійська</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Італійська</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Корейська</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Перська</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Польська</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Португальська</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Тайська</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Турецька</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>В’єтнамська</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Міньнань</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Сичуаньська</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Шанхайська</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Філіппінська</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Грецька</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Нідерландська</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Гінді</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Кантонська</translation>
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
        <translation>Голосовий пошук</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Голосове введення</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>Введення з перекладом</translation>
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
        <translation>Миша</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Лазерна указка</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>Відкрити Tarvo</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>Вийти з Tarvo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Помилка запиту</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>Неправильний формат даних сервера</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Системна помилка</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Перевірте підключення до мережі</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Озвучити</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Не вдалося відкрити</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Помилка розпізнавання</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Режим набору тексту</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Режим перекладу</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Занадто швидке натискання</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>Говоріть…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Обробка...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>На жаль, ваш пристрій не підтримує розпізнавання мовлення.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>На жаль, ви не надали дозвіл на розпізнавання мовлення, тому розпізнавання мовлення буде недоступне.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>Відкрийте Системні параметри &gt; Захист і безпека &gt; Розпізнавання мовлення, знайдіть Tarvo та позначте його, щоб надати дозвіл.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>На жаль, ви не надали дозвіл на використання мікрофона, тому розпізнавання мовлення буде недоступне.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>Відкрийте Системні параметри &gt; Захист і безпека &gt; Мікрофон, знайдіть Tarvo та позначте його, щоб надати дозвіл.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Мікрофон не підключено</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Підключіть мікрофон і спробуйте ще раз</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Зрозуміло</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Надати дозвіл знову</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Не використовувати</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>На жаль, ви не надали дозвіл на спеціальні можливості.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Tarvo并勾选进行授权</source>
        <translation>Відкрийте Системні параметри &gt; Захист і безпека &gt; Спеціальні можливості, знайдіть Tarvo та позначте його, щоб надати дозвіл.</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Щоб користуватися лупою, спершу відкрийте: Налаштування - Спеціальні можливості й задайте таке</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Більше не показувати</translation>
    </message>
</context>
</TS>
