/*
 * Checks what each permission alert shows and where its first button leads. textOf gives the
 * title, message and buttons, with an optional keystroke problem shaping the message, and placeOf
 * gives nothing, the sound settings URL, or a local README file whose fragment names the section
 * that explains the permission.
 */
#include "engines/PermissionAlerts.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(PermissionAlerts, ButtonsAndWhatTheFirstOneOpens) {
    struct Case {
        PermissionAlert alert;
        const char *firstButton;
        const char *secondButton;
        QString opens; // the fragment of the README, "sound settings" or nothing
    };
    // Alerts with one button have a null second button and open nothing.
    const Case cases[] = {
        {PermissionAlert::SpeechRestricted, "知道了", nullptr, {}},
        {PermissionAlert::NoMicrophone, "知道了", nullptr, {}},
        {PermissionAlert::MicrophoneDenied, "重新授权", "不使用", QStringLiteral("sound settings")},
        {PermissionAlert::SpeechDenied, "重新授权", "不使用", QStringLiteral("offline-speech-recognition")},
        {PermissionAlert::AccessibilityDenied, "重新授权", "不使用", QStringLiteral("keystroke-permissions")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.alert));
        const PermissionAlerts::Text text = PermissionAlerts::textOf(c.alert);
        EXPECT_STREQ(text.firstButton, c.firstButton);
        // EXPECT_STREQ counts two null pointers as equal, so a null second button matches nullptr.
        EXPECT_STREQ(text.secondButton, c.secondButton);
        const QUrl place = PermissionAlerts::placeOf(c.alert);
        if (c.opens.isEmpty()) {
            EXPECT_TRUE(place.isEmpty());
        } else if (c.opens == QLatin1String("sound settings")) {
            EXPECT_EQ(place.toString(), QStringLiteral("settings://sound"));
        } else {
            // The README that explains the permission, at the section that does.
            EXPECT_EQ(place.fragment(), c.opens);
            QFile readme(place.toLocalFile());
            ASSERT_TRUE(readme.open(QIODevice::ReadOnly)) << place.toLocalFile().toStdString();
            // The fragment becomes the heading: offline-speech-recognition gives Offline speech
            // recognition, so the README must contain ## Offline speech recognition.
            const QString heading =
                c.opens.left(1).toUpper() + c.opens.mid(1).replace(QLatin1Char('-'), QLatin1Char(' '));
            EXPECT_TRUE(QString::fromUtf8(readme.readAll()).contains(QStringLiteral("## ") + heading));
        }
    }
    EXPECT_STREQ(PermissionAlerts::textOf(PermissionAlert::SpeechRestricted).title,
                 "抱歉，我们检测到您设备不支持语音识别功能！");
}

// The keystroke alert says which injector is missing and what gives it, never another system's
// settings.
TEST(PermissionAlerts, TheKeystrokeAlertSaysWhatLinuxNeeds) {
    struct Case {
        KeystrokeInjector::Problem problem;
        const char *says;
    };
    // With no problem reported, the message falls back to the rules-file advice, as for a denied
    // device.
    const Case cases[] = {
        {KeystrokeInjector::Problem::UinputDenied, "70-tarvo.rules"},
        {KeystrokeInjector::Problem::UinputMissing, "sudo modprobe uinput"},
        {KeystrokeInjector::Problem::None, "70-tarvo.rules"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.problem));
        const QString message = QString::fromUtf8(
            PermissionAlerts::textOf(PermissionAlert::AccessibilityDenied, c.problem).message);
        EXPECT_TRUE(message.contains(QLatin1String(c.says))) << message.toStdString();
        // Every variant must name the device node, whatever the problem.
        EXPECT_TRUE(message.contains(QLatin1String("/dev/uinput"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("系统偏好设置"))) << message.toStdString();
    }
}
