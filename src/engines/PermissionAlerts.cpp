#include "engines/PermissionAlerts.h"

#include "app/MVAlertViewManager.h"
#include "platform/InstallLayout.h"
#include "platform/Platform.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

namespace {
Q_LOGGING_CATEGORY(lcEngines, "tarvo.engines")

struct Row {
    PermissionAlert alert;
    PermissionAlerts::Text text;
    const char *place; // what the first button opens: "sound" or a README section anchor
};

// Texts and button order of each alert. Linux has no speech-recognition permission and no
// microphone privacy switch: "sound" opens the desktop's sound settings, where an input is chosen.
constexpr Row kAlerts[] = {
    {PermissionAlert::SpeechRestricted,
     {QT_TRANSLATE_NOOP("XLTLocalizedString", "抱歉，我们检测到您设备不支持语音识别功能！"), "",
      QT_TRANSLATE_NOOP("XLTLocalizedString", "知道了"), nullptr},
     nullptr},
    {PermissionAlert::SpeechDenied,
     {QT_TRANSLATE_NOOP("XLTLocalizedString",
                        "抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！"),
      QT_TRANSLATE_NOOP("XLTLocalizedString",
                        "请您在系统偏好设置-安全性与隐私-语音识别权限中找到Tarvo并勾选进行授权"),
      QT_TRANSLATE_NOOP("XLTLocalizedString", "重新授权"), QT_TRANSLATE_NOOP("XLTLocalizedString", "不使用")},
     "#offline-speech-recognition"},
    {PermissionAlert::MicrophoneDenied,
     {QT_TRANSLATE_NOOP("XLTLocalizedString",
                        "抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！"),
      QT_TRANSLATE_NOOP("XLTLocalizedString",
                        "请您在系统偏好设置-安全性与隐私-麦克风权限中找到Tarvo并勾选进行授权"),
      QT_TRANSLATE_NOOP("XLTLocalizedString", "重新授权"), QT_TRANSLATE_NOOP("XLTLocalizedString", "不使用")},
     "sound"},
    {PermissionAlert::NoMicrophone,
     {QT_TRANSLATE_NOOP("XLTLocalizedString", "未接入麦克风"),
      QT_TRANSLATE_NOOP("XLTLocalizedString", "请插入麦克风设备后再试"),
      QT_TRANSLATE_NOOP("XLTLocalizedString", "知道了"), nullptr},
     nullptr},
    // What to do depends on what kept the keystrokes from working: see kKeystrokeMessages.
    {PermissionAlert::AccessibilityDenied,
     {QT_TRANSLATE_NOOP("XLTLocalizedString", "抱歉，我们检测到您未授权辅助功能权限"), nullptr,
      QT_TRANSLATE_NOOP("XLTLocalizedString", "重新授权"), QT_TRANSLATE_NOOP("XLTLocalizedString", "不使用")},
     "#keystroke-permissions"},
};

// The keystroke alert's message, in Linux's words: which injector is missing and what gives it.
struct KeystrokeMessage {
    KeystrokeInjector::Problem problem;
    const char *message;
};
constexpr KeystrokeMessage kKeystrokeMessages[] = {
    {KeystrokeInjector::Problem::UinputDenied,
     QT_TRANSLATE_NOOP(
         "XLTLocalizedString",
         "Tarvo无法写入/dev/"
         "uinput，因此不能代您输入按键。请安装udev规则70-tarvo.rules，重新登录后再打开Tarvo。")},
    {KeystrokeInjector::Problem::UinputMissing,
     QT_TRANSLATE_NOOP(
         "XLTLocalizedString",
         "系统中没有/dev/uinput（uinput内核模块未加载），因此Tarvo不能代您输入按键。请执行“sudo modprobe "
         "uinput”加载该模块，然后重新打开Tarvo。")},
};

const Row &rowOf(PermissionAlert alert) {
    for (const Row &row : kAlerts) {
        if (row.alert == alert)
            return row;
    }
    return kAlerts[0];
}

// The README that explains the permissions: the installed copy, else the one of the source tree.
QString readmePath() {
    const QString path = InstallLayout::installedOrBuilt(TARVO_INSTALLED_README, TARVO_SOURCE_README);
    return path.isEmpty() ? QStringLiteral(TARVO_SOURCE_README) : path;
}
} // namespace

PermissionAlerts::Text PermissionAlerts::textOf(PermissionAlert alert, KeystrokeInjector::Problem problem) {
    Text text = rowOf(alert).text;
    if (alert == PermissionAlert::AccessibilityDenied) {
        // A working injector has nothing to fix; the alert then says what a denied one needs.
        text.message = kKeystrokeMessages[0].message;
        for (const KeystrokeMessage &row : kKeystrokeMessages) {
            if (row.problem == problem)
                text.message = row.message;
        }
    }
    return text;
}

QUrl PermissionAlerts::placeOf(PermissionAlert alert) {
    const char *place = rowOf(alert).place;
    if (!place)
        return {};
    if (qstrcmp(place, "sound") == 0)
        return QUrl(QStringLiteral("settings://sound"));
    QUrl readme = QUrl::fromLocalFile(readmePath());
    readme.setFragment(QString::fromLatin1(place + 1));
    return readme;
}

void PermissionAlerts::present(PermissionAlert alert, std::function<void()> closed) {
    const KeystrokeInjector *injector = Platform::keystrokeInjector();
    const Text text =
        textOf(alert, injector ? injector->problem() : KeystrokeInjector::Problem::UinputDenied);
    const QUrl place = placeOf(alert);
    auto done = [alert, place, closed = std::move(closed)](int response) {
        if (response == MVAlertViewManager::kFirstButtonReturn && !place.isEmpty()) {
            // Sound settings have no standard address; GNOME's panel is the common one.
            const bool opened = place.scheme() == QLatin1String("settings")
                                    ? QProcess::startDetached(QStringLiteral("gnome-control-center"),
                                                              {QStringLiteral("sound")})
                                    : QDesktopServices::openUrl(place);
            if (!opened)
                qCWarning(lcEngines) << "could not open" << place.toString() << "for alert" << int(alert);
        }
        if (closed)
            closed();
    };
    const QString title = QString::fromUtf8(text.title);
    const QString message = QString::fromUtf8(text.message);
    if (text.secondButton)
        MVAlertViewManager::showDoubleBtnAlertViewWithTitle(
            title, message, QString::fromUtf8(text.firstButton), QString::fromUtf8(text.secondButton), done);
    else
        MVAlertViewManager::showSingleBtnAlertViewWithTitle(title, message,
                                                            QString::fromUtf8(text.firstButton), done);
}
