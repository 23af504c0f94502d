<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Персидский</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Миньнань</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Сычуаньский</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Шанхайский</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Филиппинский</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Кантонский</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Ввод</translation>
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
        <translation>Голосовой поиск</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Голосовой ввод</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>Ввод с переводом</translation>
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
        <translation>Мышь</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Лазерная указка</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>Открыть Tarvo</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>Выйти из Tarvo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>Хорошо</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Ошибка запроса</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>Неверный формат данных сервера</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Системная ошибка</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Проверьте подключение к сети</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Озвучить</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Ошибка распознавания</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Режим набора текста</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Режим перевода</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Слишком быстрое нажатие</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>Говорите…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>К сожалению, ваше устройство не поддерживает распознавание речи.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>К сожалению, вы не предоставили разрешение на распознавание речи, поэтому распознавание речи будет недоступно.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>Откройте Системные настройки &gt; Защита и безопасность &gt; Распознавание речи, найдите Tarvo и установите флажок, чтобы предоставить разрешение.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>К сожалению, вы не предоставили разрешение на использование микрофона, поэтому распознавание речи будет недоступно.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>Откройте Системные настройки &gt; Защита и безопасность &gt; Микрофон, найдите Tarvo и установите флажок, чтобы предоставить разрешение.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Микрофон не подключён</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Подключите микрофон и повторите попытку</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Разрешить повторно</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Не использовать</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>К сожалению, вы не предоставили разрешение на универсальный доступ.</translation>
    </message>
    <message>
        <source>翻译的文本为空</source>
        <translation>Текст для перевода пуст</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>Текст для перевода длиннее 6000 байт</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>Укажите translate_appid и translate_secret в services.ini</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>Неверный запрос</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>Сбой сетевого запроса</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>Служба перевода не настроена</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>Классический китайский</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Эстонский</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Перевод...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Определить язык</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Перевод выделенного</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>Открыть веб-страницу</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Поменять языки</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>Введите текст для перевода</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Не удалось скачать</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>ИИ-ассистент не задан</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>Не удалось открыть адрес обновления</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Новая версия %1; у вас версия %2.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Умный голос</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Голосовое управление</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Клавиша M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>ИИ-ассистент</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Программа/файл</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Веб-страница</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Язык распознавания</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Переводить на</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Сохранять оригинал</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Переводить выделенное</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Сочетание вставки</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>С пунктуацией</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Диктовка знаков</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Умный поиск</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Поисковая система</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Умные команды</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Открытие приложений</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Состояние подключения</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Сеть недоступна</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>USB-приёмник</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>Голосовой помощник Tarvo</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Цифровой лазер</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Не показывать подсказки лупы</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Функция</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Только для мышей с клавишей M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Устройство*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Сообщение*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Г-н</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Г-жа</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Телефон*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Сервисная поддержка:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Если при использовании возникнут проблемы, свяжитесь с нами указанным ниже способом. Мы будем рады помочь.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Командное слово</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>S/N: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>USB-приёмник не подключён</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Устройство не подключено</translation>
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
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Не удалось изменить настройку</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>Не удалось изменить запуск при входе</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Не все данные заполнены</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Сначала заполните все поля.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Не удалось создать</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Удалить голосовую команду</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>После удаления команда перестанет работать.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Успешно отправлено</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Микрофон по умолчанию</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>доступен микрофон мыши</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Работает</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Не работает</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Версия приложения: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Обновление завершено</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>Перевод не настроен</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>Распознавание не настроено</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Больше не показывать</translation>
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
        <translation>Tarvo не может записывать в /dev/uinput, поэтому не может вводить нажатия клавиш за вас. Установите правило udev 70-tarvo.rules, войдите в систему заново и снова откройте Tarvo.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput отсутствует (модуль ядра uinput не загружен), поэтому Tarvo не может вводить нажатия клавиш за вас. Загрузите модуль командой «sudo modprobe uinput» и снова откройте Tarvo.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>Адрес службы перевода не задан</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>Учётная запись службы перевода не настроена</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>Не удаётся связаться со службой перевода</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>Служба перевода сообщила об ошибке</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>Ответ службы перевода слишком велик</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>Служба перевода ответила без перевода</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>Пока ничего не распознано</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>На этом рабочем столе нет экранной лупы, которую Tarvo может включать</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>Чтобы пользоваться лупой, сначала откройте: Настройки - Специальные возможности и задайте следующее</translation>
    </message>
</context>
</TS>
