// A voice session under a real window manager: the listening indicator and the result window
// appear while the user's document keeps the keyboard focus, so the paste lands there.
#include "EndToEnd.h"

#include <QStandardPaths>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// The demo's session with the document focused under the window manager `wm`, checked from its
// report: the focus never left the document, which holds the pasted words.
void expectTheDocumentKeepsTheFocus(const char *wm) {
    const QString expected = QStringLiteral("go forward ten meters");
    // The cloud engine types the words through the mouse's paste, into the focused window.
    QProcessEnvironment environment = EndToEnd::typingDemoEnvironment("usb", "aiui", expected);
    environment.insert(QStringLiteral("TARVO_DEMO_WM"), QString::fromLatin1(wm));
    const EndToEnd::DemoRun demo = EndToEnd::runDemo(environment);
    const std::string output = demo.output.toStdString();
    ASSERT_TRUE(demo.finished) << output;
    EXPECT_TRUE(demo.output.contains(QStringLiteral("has the focus"))) << output;
    EXPECT_TRUE(demo.output.contains(QStringLiteral("focus kept:        yes"))) << output;
    EXPECT_TRUE(demo.output.contains(QStringLiteral("result window:     ") + expected)) << output;
    EXPECT_TRUE(demo.output.contains(QStringLiteral("pasteboard:        ") + expected)) << output;
    EXPECT_TRUE(demo.output.contains(QStringLiteral("document:          ") + expected)) << output;
    EXPECT_EQ(demo.exitCode, 0) << output;
}

QString missingProgram(std::initializer_list<const char *> programs) {
    for (const char *program : programs) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return QString::fromLatin1(program);
    }
    return {};
}

} // namespace

TEST(FocusEndToEnd, TheDocumentKeepsTheFocusThroughASession) {
    if (const QString missing = missingProgram({"openbox", "xprop", "xdotool"}); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString() << " is missing";
    expectTheDocumentKeepsTheFocus("1");
}

// On a Wayland desktop Tarvo runs on XWayland, where sway focused its windows as they mapped.
TEST(FocusEndToEnd, TheDocumentKeepsTheFocusOnAWaylandDesktop) {
    if (const QString missing = missingProgram({"sway", "Xwayland", "xhost", "swaymsg", "xprop", "xdotool"});
        !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString() << " is missing";
    expectTheDocumentKeepsTheFocus("sway");
}
