// A voice session under a real window manager: the listening indicator and the result window
// appear while the user's document keeps the keyboard focus, so the paste lands there.
#include "EndToEnd.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(FocusEndToEnd, TheDocumentKeepsTheFocusThroughASession) {
    for (const char *program : {"openbox", "xmessage", "xprop", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            GTEST_SKIP() << program << " is missing";
    }
    const QString expected = QStringLiteral("go forward ten meters");
    // The cloud engine types the words through the mouse's paste, into the focused window.
    QProcessEnvironment environment = EndToEnd::typingDemoEnvironment("usb", "aiui", expected);
    environment.insert(QStringLiteral("TARVO_DEMO_WM"), QStringLiteral("1"));
    const EndToEnd::DemoRun demo = EndToEnd::runDemo(environment);
    const std::string output = demo.output.toStdString();
    ASSERT_TRUE(demo.finished) << output;
    EXPECT_TRUE(demo.output.contains(QStringLiteral("has the focus"))) << output;
    EXPECT_TRUE(demo.output.contains(QStringLiteral("focus kept:        yes"))) << output;
    EXPECT_TRUE(demo.output.contains(QStringLiteral("result window:     ") + expected)) << output;
    EXPECT_TRUE(demo.output.contains(QStringLiteral("pasteboard:        ") + expected)) << output;
    EXPECT_EQ(demo.exitCode, 0) << output;
}
