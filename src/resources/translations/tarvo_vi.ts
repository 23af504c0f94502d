<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
    <name>XLTLocalizedString</name>
    <message>
        <source>简体中文</source>
        <translation>Tiếng Trung giản thể</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Tiếng Trung phồn thể</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Tiếng Pháp</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Tiếng Ả Rập</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Tiếng Đức</translation>
    </message>
    <message>
        <source>印度尼西亚语</source>
        <translation>Tiếng Indonesia</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Tiếng Ý</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Tiếng Ba Tư</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Tiếng Ba Lan</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Tiếng Bồ Đào Nha</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Tiếng Nga</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Tiếng Tây Ban Nha</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tiếng Thái</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Tiếng Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Tiếng Ukraina</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>闽南话</source>
        <translation>Tiếng Mân Nam</translation>
    </message>
    <message>
        <source>四川话</source>
        <translation>Tiếng Tứ Xuyên</translation>
    </message>
    <message>
        <source>上海话</source>
        <translation>Tiếng Thượng Hải</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Tiếng Philippines</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Tiếng Hy Lạp</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Tiếng Hà Lan</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Tiếng Hindi</translation>
    </message>
    <message>
        <source>粤语</source>
        <translation>Tiếng Quảng Đông</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>回退</source>
        <translation>Xóa lùi</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Tìm kiếm bằng giọng nói</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Gõ bằng giọng nói</translation>
    </message>
    <message>
        <source>翻译打字</source>
        <translation>Gõ bản dịch</translation>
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
        <translation>Chuột</translation>
    </message>
    <message>
        <source>激光笔</source>
        <translation>Bút laser</translation>
    </message>
    <message>
        <source>打开Tarvo</source>
        <translation>Mở Tarvo</translation>
    </message>
    <message>
        <source>退出Tarvo</source>
        <translation>Thoát Tarvo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>Được rồi</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Yêu cầu thất bại</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>服务器数据格式错误</source>
        <translation>Định dạng dữ liệu máy chủ không hợp lệ</translation>
    </message>
    <message>
        <source>系统错误</source>
        <translation>Lỗi hệ thống</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Vui lòng kiểm tra kết nối mạng</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Bản dịch</translation>
    </message>
    <message>
        <source>播报</source>
        <translation>Đọc to</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Mở không thành công</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Nhận dạng thất bại</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Đã chuyển sang chế độ gõ</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Đã chuyển sang chế độ dịch</translation>
    </message>
    <message>
        <source>点击太快了</source>
        <translation>Nhấn quá nhanh</translation>
    </message>
    <message>
        <source>请说话······</source>
        <translation>Vui lòng nói…</translation>
    </message>
    <message>
        <source>处理中...</source>
        <translation>Đang xử lý...</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您设备不支持语音识别功能！</source>
        <translation>Rất tiếc, thiết bị của bạn không hỗ trợ nhận dạng giọng nói.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！</source>
        <translation>Rất tiếc, bạn chưa cấp quyền nhận dạng giọng nói nên không thể sử dụng tính năng nhận dạng giọng nói.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权</source>
        <translation>Vui lòng mở Tùy chọn Hệ thống &gt; Bảo mật &amp; Quyền riêng tư &gt; Nhận dạng giọng nói, tìm Tarvo và đánh dấu chọn để cấp quyền.</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！</source>
        <translation>Rất tiếc, bạn chưa cấp quyền sử dụng micrô nên không thể sử dụng tính năng nhận dạng giọng nói.</translation>
    </message>
    <message>
        <source>请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权</source>
        <translation>Vui lòng mở Tùy chọn Hệ thống &gt; Bảo mật &amp; Quyền riêng tư &gt; Micrô, tìm Tarvo và đánh dấu chọn để cấp quyền.</translation>
    </message>
    <message>
        <source>未接入麦克风</source>
        <translation>Chưa kết nối micrô</translation>
    </message>
    <message>
        <source>请插入麦克风设备后再试</source>
        <translation>Vui lòng cắm micrô rồi thử lại</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Đã hiểu</translation>
    </message>
    <message>
        <source>重新授权</source>
        <translation>Cấp quyền lại</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Không sử dụng</translation>
    </message>
    <message>
        <source>抱歉，我们检测到您未授权辅助功能权限</source>
        <translation>Rất tiếc, bạn chưa cấp quyền trợ năng.</translation>
    </message>
    <message>
        <source>翻译的文本为空</source>
        <translation>Văn bản cần dịch trống</translation>
    </message>
    <message>
        <source>翻译的文本超过6000字节</source>
        <translation>Văn bản cần dịch dài hơn 6000 byte</translation>
    </message>
    <message>
        <source>请在services.ini中填写translate_appid和translate_secret</source>
        <translation>Hãy điền translate_appid và translate_secret trong services.ini</translation>
    </message>
    <message>
        <source>参数异常</source>
        <translation>Yêu cầu không hợp lệ</translation>
    </message>
    <message>
        <source>网络请求失败</source>
        <translation>Yêu cầu mạng thất bại</translation>
    </message>
    <message>
        <source>翻译服务未设置</source>
        <translation>Chưa thiết lập dịch vụ dịch</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Lỗi không xác định</translation>
    </message>
    <message>
        <source>中文简体</source>
        <translation>Tiếng Trung (Giản thể)</translation>
    </message>
    <message>
        <source>中文繁体</source>
        <translation>Tiếng Trung (Phồn thể)</translation>
    </message>
    <message>
        <source>文言文</source>
        <translation>Văn ngôn</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Tiếng Bulgaria</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Tiếng Estonia</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Tiếng Đan Mạch</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Tiếng Phần Lan</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Tiếng Séc</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Tiếng Romania</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Tiếng Slovenia</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>Tiếng Thụy Điển</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>Tiếng Hungary</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Đang dịch...</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Phát hiện ngôn ngữ</translation>
    </message>
    <message>
        <source>自动选择</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Dịch vùng chọn</translation>
    </message>
    <message>
        <source>跳转网页</source>
        <translation>Mở trang web</translation>
    </message>
    <message>
        <source>交换语言</source>
        <translation>Đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>输入要翻译的文字</source>
        <translation>Nhập văn bản cần dịch</translation>
    </message>
    <message>
        <source>取消钉住</source>
        <translation>Bỏ ghim</translation>
    </message>
    <message>
        <source>钉住</source>
        <translation>Ghim</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Mở rộng</translation>
    </message>
    <message>
        <source>折叠</source>
        <translation>Thu gọn</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Tải xuống thất bại</translation>
    </message>
    <message>
        <source>未设置AI助手地址</source>
        <translation>Chưa đặt trợ lý AI</translation>
    </message>
    <message>
        <source>无法打开更新地址</source>
        <translation>Không thể mở địa chỉ cập nhật</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Đã có phiên bản mới</translation>
    </message>
    <message>
        <source>新版本号%1，您当前版本号为%2。</source>
        <translation>Phiên bản mới %1; phiên bản hiện tại của bạn là %2.</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>智能语音</source>
        <translation>Giọng nói thông minh</translation>
    </message>
    <message>
        <source>语音控制</source>
        <translation>Điều khiển bằng giọng nói</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Quản lý thiết bị</translation>
    </message>
    <message>
        <source>M键设置</source>
        <translation>Phím M</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Góp ý</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>打开AI</source>
        <translation>Mở trợ lý AI</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>程序/文件</source>
        <translation>Ứng dụng/Tệp</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Trang web</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>识别语言</source>
        <translation>Ngôn ngữ nhận dạng</translation>
    </message>
    <message>
        <source>翻译语言</source>
        <translation>Dịch sang</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>翻译原文</source>
        <translation>Giữ văn bản gốc</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Dịch văn bản được chọn</translation>
    </message>
    <message>
        <source>打字</source>
        <translation>Nhập liệu</translation>
    </message>
    <message>
        <source>系统粘贴指令</source>
        <translation>Phím tắt dán</translation>
    </message>
    <message>
        <source>识别带标点符号</source>
        <translation>Có dấu câu</translation>
    </message>
    <message>
        <source>识别标点语言</source>
        <translation>Dấu câu bằng giọng nói</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>Phụ đề</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Màu chữ</translation>
    </message>
    <message>
        <source>智能搜索</source>
        <translation>Tìm kiếm thông minh</translation>
    </message>
    <message>
        <source>搜索引擎</source>
        <translation>Công cụ tìm kiếm</translation>
    </message>
    <message>
        <source>智能命令</source>
        <translation>Lệnh thông minh</translation>
    </message>
    <message>
        <source>打开应用</source>
        <translation>Mở ứng dụng</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Cài đặt cơ bản</translation>
    </message>
    <message>
        <source>灯效开关</source>
        <translation>Đèn</translation>
    </message>
    <message>
        <source>一键检测</source>
        <translation>Kiểm tra ngay</translation>
    </message>
    <message>
        <source>连接状态</source>
        <translation>Trạng thái kết nối</translation>
    </message>
    <message>
        <source>网络不可用</source>
        <translation>Không có mạng</translation>
    </message>
    <message>
        <source>USB接收器</source>
        <translation>Bộ thu USB</translation>
    </message>
    <message>
        <source>Tarvo语音助手</source>
        <translation>Trợ lý giọng nói Tarvo</translation>
    </message>
    <message>
        <source>数字激光</source>
        <translation>Laser kỹ thuật số</translation>
    </message>
    <message>
        <source>不弹出放大镜说明</source>
        <translation>Không hiện hướng dẫn kính lúp</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Độ phóng đại</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Khởi động khi đăng nhập</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Ngôn ngữ giao diện</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Chức năng</translation>
    </message>
    <message>
        <source>该功能只支持带M键鼠标使用</source>
        <translation>Chỉ dùng cho chuột có phím M</translation>
    </message>
    <message>
        <source>设备*</source>
        <translation>Thiết bị*</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Họ tên</translation>
    </message>
    <message>
        <source>内容*</source>
        <translation>Nội dung*</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Ông</translation>
    </message>
    <message>
        <source>女士</source>
        <translation>Bà</translation>
    </message>
    <message>
        <source>Tel*</source>
        <translation>Điện thoại*</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <source>技术支持</source>
        <translation>Hỗ trợ kỹ thuật</translation>
    </message>
    <message>
        <source>售后技术服务：</source>
        <translation>Dịch vụ hậu mãi:</translation>
    </message>
    <message>
        <source>如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。</source>
        <translation>Nếu gặp bất kỳ vấn đề nào khi sử dụng, hãy liên hệ với chúng tôi theo cách dưới đây. Chúng tôi luôn sẵn lòng hỗ trợ.</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>命令词</source>
        <translation>Từ lệnh</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Đường dẫn</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Đích</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Thao tác</translation>
    </message>
    <message>
        <source>SN：%1（%2）</source>
        <translation>SN: %1 (%2)</translation>
    </message>
    <message>
        <source>USB接收器没有插入</source>
        <translation>Chưa cắm bộ thu USB</translation>
    </message>
    <message>
        <source>未连接设备</source>
        <translation>Chưa kết nối thiết bị</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Trình đơn</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>Đang cập nhật</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Cài đặt thất bại</translation>
    </message>
    <message>
        <source>无法修改开机自启动</source>
        <translation>Không thể thay đổi khởi động khi đăng nhập</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Thiếu thông tin</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Vui lòng điền đầy đủ trước.</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Tạo thất bại</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Xóa lệnh thoại</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Sau khi xóa, lệnh thoại này sẽ không còn hiệu lực.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Xóa thất bại</translation>
    </message>
    <message>
        <source>请求成功</source>
        <translation>Đã gửi thành công</translation>
    </message>
    <message>
        <source>默认麦克风</source>
        <translation>Micrô mặc định</translation>
    </message>
    <message>
        <source>有鼠标麦克风可选</source>
        <translation>có micrô của chuột</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Trạng thái micrô</translation>
    </message>
    <message>
        <source>麦克风状态正常</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>麦克风状态异常</source>
        <translation>Bất thường</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>App版本：%1</source>
        <translation>Phiên bản ứng dụng: %1</translation>
    </message>
    <message>
        <source>固件版本号</source>
        <translation>Phiên bản firmware</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>错误:%1</source>
        <translation>Lỗi: %1</translation>
    </message>
    <message>
        <source>升级完成</source>
        <translation>Cập nhật hoàn tất</translation>
    </message>
    <message>
        <source>翻译未设置</source>
        <translation>Chưa thiết lập dịch</translation>
    </message>
    <message>
        <source>识别未设置</source>
        <translation>Chưa thiết lập nhận dạng</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Không hiển thị lại</translation>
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
        <translation>Tarvo không thể ghi vào /dev/uinput nên không thể gõ phím thay bạn. Hãy cài đặt quy tắc udev 70-tarvo.rules, đăng nhập lại rồi mở lại Tarvo.</translation>
    </message>
    <message>
        <source>系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe uinput”加载该模块，然后重新打开Tarvo。</source>
        <translation>/dev/uinput không tồn tại (mô-đun nhân uinput chưa được nạp) nên Tarvo không thể gõ phím thay bạn. Hãy nạp mô-đun bằng lệnh “sudo modprobe uinput” rồi mở lại Tarvo.</translation>
    </message>
    <message>
        <source>翻译服务地址未设置</source>
        <translation>Chưa đặt địa chỉ dịch vụ dịch</translation>
    </message>
    <message>
        <source>翻译服务账号未设置</source>
        <translation>Chưa thiết lập tài khoản dịch vụ dịch</translation>
    </message>
    <message>
        <source>无法连接翻译服务</source>
        <translation>Không thể kết nối dịch vụ dịch</translation>
    </message>
    <message>
        <source>翻译服务出错</source>
        <translation>Dịch vụ dịch báo lỗi</translation>
    </message>
    <message>
        <source>翻译服务的回答过大</source>
        <translation>Phản hồi của dịch vụ dịch quá lớn</translation>
    </message>
    <message>
        <source>翻译服务的回答中没有译文</source>
        <translation>Dịch vụ dịch trả lời mà không có bản dịch</translation>
    </message>
    <message>
        <source>尚未识别到任何内容</source>
        <translation>Chưa nhận dạng được gì</translation>
    </message>
    <message>
        <source>此桌面没有可供Tarvo开关的屏幕缩放功能</source>
        <translation>Màn hình nền này không có tính năng thu phóng màn hình mà Tarvo có thể bật tắt</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：设置 - 无障碍，进行如下设置</source>
        <translation>Để dùng kính lúp, trước hết hãy vào: Cài đặt - Trợ năng và thiết lập như sau</translation>
    </message>
</context>
</TS>
