<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>중국어 간체</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>중국어 번체</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>인도네시아어</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>페르시아어</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>태국어</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>튀르키예어</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>우크라이나어</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>베트남어</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>민난어</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>쓰촨어</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>상하이어</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>필리핀어</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>그리스어</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>힌디어</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>광둥어</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>엔터</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>백스페이스</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>음성 검색</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>음성 입력</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>번역 입력</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>바이두</translation>
    </message>
    <message>
        <source>谷歌</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>雅虎</source>
        <translation>야후</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>레이저 포인터</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>Tarvo 열기</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>Tarvo 종료</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>알겠습니다</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>요청 실패</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>서버 데이터 형식 오류</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>시스템 오류</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>네트워크를 확인하세요</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>번역문</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>읽어 주기</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>열기 실패</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>인식 실패</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>입력 모드로 전환</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>번역 모드로 전환</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>너무 빨리 눌렀습니다</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>말씀하세요…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>죄송합니다. 이 기기는 음성 인식을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>죄송합니다. 음성 인식 권한이 허용되지 않아 음성 인식 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>시스템 환경설정 &gt; 보안 및 개인 정보 보호 &gt; 음성 인식에서 Tarvo를 찾아 체크하여 권한을 허용해 주세요.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>죄송합니다. 마이크 사용 권한이 허용되지 않아 음성 인식 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>시스템 환경설정 &gt; 보안 및 개인 정보 보호 &gt; 마이크에서 Tarvo를 찾아 체크하여 권한을 허용해 주세요.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>마이크가 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>마이크를 연결한 후 다시 시도해 주세요</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>알겠습니다</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>다시 허용</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>죄송합니다. 손쉬운 사용 권한이 허용되지 않았습니다.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Tarvo并勾选进行授权</source>
        <translation>시스템 환경설정 &gt; 보안 및 개인 정보 보호 &gt; 손쉬운 사용에서 Tarvo를 찾아 체크하여 권한을 허용해 주세요.</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>돋보기를 사용하려면 먼저 설정 - 손쉬운 사용으로 가서 다음과 같이 설정하세요</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
</TS>
