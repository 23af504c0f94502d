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
        <source>翻译的文本为空</source>
        <translation>번역할 텍스트가 비어 있습니다</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>번역할 텍스트가 6000바이트를 초과합니다</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>services.ini에 translate_appid와 translate_secret을 입력하세요</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>잘못된 요청</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>네트워크 요청 실패</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>번역 서비스가 설정되지 않음</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>고전 중국어</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>불가리아어</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>에스토니아어</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>덴마크어</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>핀란드어</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>체코어</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>루마니아어</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>슬로베니아어</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>스웨덴어</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>헝가리어</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>번역 중...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>언어 감지</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>자동 선택</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>업데이트 주소를 열 수 없습니다</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>새 버전이 있습니다</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>새 버전은 %1이며, 현재 버전은 %2입니다.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>스마트 음성</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>음성 제어</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>기기 관리</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>M 키 설정</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>의견 보내기</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>AI 열기</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>앱/파일</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>웹 페이지</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>인식 언어</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>번역 언어</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>원문 유지</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>웹 페이지 열기</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>언어 바꾸기</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>번역할 텍스트 입력</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>펼치기</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>AI 어시스턴트 미설정</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>붙여넣기 단축키</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>문장 부호 포함</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>음성 문장 부호</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>글자 색</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>스마트 검색</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>검색 엔진</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>스마트 명령</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>앱 열기</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>연결 상태</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>네트워크를 사용할 수 없음</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>USB 수신기</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>Tarvo 음성 도우미</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>디지털 레이저</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>돋보기 안내 표시 안 함</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>앱 설정</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>M 키가 있는 마우스에서만 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>기기*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>내용*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>전화*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>버전 정보</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>기술 지원</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>A/S 서비스:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>사용 중 문제가 있으면 아래 방법으로 문의해 주세요. 성심껏 도와드리겠습니다.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>SN: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>USB 수신기가 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>연결된 기기 없음</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>업데이트 중</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>설정 실패</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>로그인 시 시작을 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>정보를 입력하세요</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>모든 항목을 입력해 주세요.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>만들기 실패</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>음성 명령을 삭제할까요</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>삭제하면 이 음성 명령을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>삭제 실패</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>전송했습니다</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>기본 마이크</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>마우스 마이크 사용 가능</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>마이크 상태</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>이상</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>앱 버전: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>번역이 설정되지 않음</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>음성 인식이 설정되지 않음</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>다시 표시 안 함</translation>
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
        <translation>Tarvo가 /dev/uinput에 쓸 수 없어 키 입력을 대신할 수 없습니다. udev 규칙 70-tarvo.rules를 설치하고 다시 로그인한 후 Tarvo를 다시 여세요.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput이 없습니다(uinput 커널 모듈이 로드되지 않음). 그래서 Tarvo가 키 입력을 대신할 수 없습니다. “sudo modprobe uinput”으로 모듈을 로드한 후 Tarvo를 다시 여세요.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>번역 서비스 주소가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>번역 서비스 계정이 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>번역 서비스에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>번역 서비스에서 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>번역 서비스의 응답이 너무 큽니다</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>번역 서비스의 응답에 번역문이 없습니다</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>아직 인식된 내용이 없습니다</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>이 데스크톱에는 Tarvo가 전환할 수 있는 화면 확대 기능이 없습니다</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>돋보기를 사용하려면 먼저 설정 - 접근성으로 가서 다음과 같이 설정하세요</translation>
    </message>
</context>
</TS>
