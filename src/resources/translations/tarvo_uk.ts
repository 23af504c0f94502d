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
        <source>翻译的文本为空</source>
        <translation>Текст для перекладу порожній</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>Текст для перекладу довший за 6000 байтів</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>Вкажіть translate_appid і translate_secret у services.ini</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>Недійсний запит</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>Помилка мережевого запиту</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>Службу перекладу не налаштовано</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>Китайська (спрощена)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>Китайська (традиційна)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>Класична китайська</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Болгарська</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Естонська</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Данська</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Фінська</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Чеська</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Румунська</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Словенська</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>Шведська</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>Угорська</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Переклад...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Визначити мову</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Переклад виділеного</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>Відкрити вебсторінку</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Поміняти мови</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>Введіть текст для перекладу</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>Відкріпити</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>Закріпити</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Помилка завантаження</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>ШІ-асистента не задано</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>Не вдалося відкрити адресу оновлення</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Нова версія %1; у вас версія %2.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Оновити зараз</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Розумний голос</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Голосове керування</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Пристрої</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Клавіша M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Відгук</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>ШІ-асистент</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Програма/файл</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Вебсторінка</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Мова розпізнавання</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Перекладати на</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Зберігати оригінал</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Перекладати виділене</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Введення</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Комбінація вставлення</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>З пунктуацією</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Диктування розділових знаків</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Субтитри</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Розумний пошук</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Пошукова система</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Розумні команди</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Відкриття програм</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Основні налаштування</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Підсвічування</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Стан з'єднання</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Мережа недоступна</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>USB-приймач</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>Голосовий помічник Tarvo</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Цифровий лазер</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Не показувати підказки лупи</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Збільшення</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Загальні налаштування</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Запускати під час входу</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Функція</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Лише для мишей із клавішею M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Пристрій*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ім'я</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Повідомлення*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Пан</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Пані</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Телефон*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Сервісна підтримка:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Якщо під час використання виникнуть проблеми, зв'яжіться з нами вказаним нижче способом. Ми радо допоможемо.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Командне слово</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Шлях</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Ціль</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>S/N: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>USB-приймач не під'єднано</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Пристрій не під'єднано</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Заряд</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>Оновлення…</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Не вдалося змінити налаштування</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>Не вдалося змінити запуск під час входу</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Не всі дані заповнено</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Спершу заповніть усі поля.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Не вдалося створити</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Видалити голосову команду</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Після видалення команда перестане працювати.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Не вдалося видалити</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Успішно надіслано</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Типовий мікрофон</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>доступний мікрофон миші</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Працює</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Не працює</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Версія програми: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Версія мікропрограми</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Оновлення завершено</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>Переклад не налаштовано</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>Розпізнавання не налаштовано</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Більше не показувати</translation>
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
        <translation>Tarvo не може записувати в /dev/uinput, тому не може вводити натискання клавіш замість вас. Встановіть правило udev 70-tarvo.rules, увійдіть у систему знову й повторно відкрийте Tarvo.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput не існує (модуль ядра uinput не завантажено), тому Tarvo не може вводити натискання клавіш замість вас. Завантажте модуль командою «sudo modprobe uinput» і повторно відкрийте Tarvo.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>Адресу служби перекладу не задано</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>Обліковий запис служби перекладу не налаштовано</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>Не вдається зв&apos;язатися зі службою перекладу</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>Служба перекладу повідомила про помилку</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>Відповідь служби перекладу завелика</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>Служба перекладу відповіла без перекладу</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>Поки нічого не розпізнано</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>На цьому робочому столі немає масштабування екрана, яке Tarvo може вмикати</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>Щоб користуватися лупою, спершу відкрийте: Налаштування - Спеціальні можливості й задайте таке</translation>
    </message>
</context>
</TS>
