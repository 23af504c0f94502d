<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>德语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>韩语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>俄语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>泰语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>越南语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四川话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上海话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印地语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粤语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回车</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>百度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>谷歌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雅虎</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>好的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
