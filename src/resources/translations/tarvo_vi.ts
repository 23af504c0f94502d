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
        <source>请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Tarvo并勾选进行授权</source>
        <translation>Vui lòng mở Tùy chọn Hệ thống &gt; Bảo mật &amp; Quyền riêng tư &gt; Trợ năng, tìm Tarvo và đánh dấu chọn để cấp quyền.</translation>
    </message>
    <message>
        <source>使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置</source>
        <translation>Để dùng kính lúp, trước hết hãy vào: Cài đặt - Trợ năng và thiết lập như sau</translation>
    </message>
    <message>
        <source>不再弹出</source>
        <translation>Không hiển thị lại</translation>
    </message>
</context>
</TS>
