<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>Simplified Chinese</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Traditional Chinese</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>English</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>French</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>German</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Indonesian</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Hokkien (Minnan)</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Sichuanese</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Shanghainese</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Cantonese</translation>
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
        <translation>Voice search</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Voice typing</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>Translate and type</translation>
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
        <translation>Laser pointer</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>Open Tarvo</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>Quit Tarvo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Request failed</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>Invalid data from the server</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>System error</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Please check your network connection</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Failed to open</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Recognition failed</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Switched to typing mode</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Switched to translation mode</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Pressed too quickly</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>Please speak…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Sorry, your device does not support speech recognition.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Sorry, you have not granted speech recognition permission, so speech recognition will not be available.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>Please go to System Preferences &gt; Security &amp; Privacy &gt; Speech Recognition, find Tarvo and select it to grant access.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Sorry, you have not granted microphone permission, so speech recognition will not be available.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>Please go to System Preferences &gt; Security &amp; Privacy &gt; Microphone, find Tarvo and select it to grant access.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>No microphone connected</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Please connect a microphone and try again</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Grant Access Again</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Don&apos;t Use</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Sorry, you have not granted accessibility permission.</translation>
    </message>
    <message>
        <source>翻译的文本为空</source>
        <translation>The text to translate is empty</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>The text to translate is longer than 6000 bytes</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>Enter translate_appid and translate_secret in services.ini</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>Invalid request</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>Network request failed</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>Translation service not set up</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>Chinese (Simplified)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>Chinese (Traditional)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>Classical Chinese</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Bulgarian</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Estonian</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Slovenian</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Translating...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Detect language</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Selection translation</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>Open web page</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Swap languages</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>Enter text to translate</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>Unpin</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>AI assistant not set up</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>Could not open the update address</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>New version available</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>New version %1; you are using version %2.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Smart voice</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Voice control</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>M key</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>About</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>Open AI assistant</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>App/File</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Recognition language</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Translate to</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Keep original text</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Translate selection</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Paste shortcut</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Punctuation in results</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Spoken punctuation</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Captions</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Smart search</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Search engine</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Smart commands</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Open apps</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Check now</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Connection status</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Network unavailable</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>USB receiver</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>Tarvo voice assistant</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Digital laser</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Don't show magnifier tips</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Only for mice with an M key</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Device*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Message*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Mr.</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Ms.</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Phone*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>After-sales service:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>If you run into any problem while using the product, contact us as shown below. We are glad to help.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Command word</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>SN: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>The USB receiver is not plugged in</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>No device connected</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Setting failed</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>Could not change starting at login</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Information missing</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Please fill in every field first.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Creation failed</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Delete the voice command</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>The voice command will no longer work.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Deletion failed</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Sent successfully</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Default microphone</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>mouse microphone available</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Not working</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>App version: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Update complete</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>Translation not set up</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>Speech not set up</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Don&apos;t show again</translation>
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
        <translation>Tarvo cannot write to /dev/uinput, so it cannot type keystrokes for you. Install the udev rule 70-tarvo.rules, log in again and reopen Tarvo.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput does not exist (the uinput kernel module is not loaded), so Tarvo cannot type keystrokes for you. Load the module with “sudo modprobe uinput”, then reopen Tarvo.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>The translation service address is not set</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>No translation service account is set up</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>Cannot reach the translation service</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>The translation service reported an error</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>The translation service&apos;s answer is too large</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>The translation service answered without a translation</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>Nothing recognised yet</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>This desktop offers no screen zoom that Tarvo can switch</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>To use the magnifier, first go to: Settings - Accessibility, and set it up as follows</translation>
    </message>
</context>
</TS>
