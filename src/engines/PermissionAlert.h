#pragma once

#include <functional>

// The permission alerts of the voice and typing features. Showing them is the alert
// service's job; the permission managers only say which one and learn when it has closed.
enum class PermissionAlert {
    SpeechRestricted, // "抱歉，我们检测到您设备不支持语音识别功能！"
    SpeechDenied, // "抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！"
    MicrophoneDenied, // "抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！"
    NoMicrophone,       // "未接入麦克风"
    AccessibilityDenied // "抱歉，我们检测到您未授权辅助功能权限"
};

// Shows an alert; calls closed once the user has dismissed it.
using PermissionAlertPresenter = std::function<void(PermissionAlert alert, std::function<void()> closed)>;
