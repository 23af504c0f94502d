/*
 * Checks how recognised text and single keys reach the focused application. The text is put on the
 * pasteboard, and a paste keystroke then goes out either as an output report on the attached
 * receiver's bus or as a Bluetooth frame, depending on the link. ActionsFixture supplies the
 * pasteboard, bus, bluetoothFrames, injector and alerts members, plus the preference objects whose
 * settings choose the paste shortcut. Cases reset the recorders before each call so that only
 * frames from that call are compared. Two standalone tests cover the punctuation-name mapping and
 * the Qt clipboard wrapper.
 */
#include "ActionsFixture.h"
#include "actions/SpokenText.h"
#include "platform/pasteboard/QtPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Lets expected frames be written as hexadecimal text; QByteArray::fromHex skips any character
// that is not a hex digit.
QByteArray hex(const char *text) {
    return QByteArray::fromHex(text);
}

using TextDelivery = ActionsFixture;

// Each case pairs a paste choice (copyCmdIndex) and a device kind with the one frame expected on
// one link; an empty QByteArray means that link must receive nothing.
TEST_F(TextDelivery, PasteShortcutFollowsLinkAndPasteChoice) {
    struct Case {
        uint copyCmdIndex;
        qint64 kind;
        bool isBlueTooth;
        QByteArray receiverFrame; // padded output report; empty: none
        QByteArray bluetoothFrame;
    };
    const Case cases[] = {
        {1, 3, false, hex("0a04830119000000"), {}},
        {0, 3, false, hex("0a04830819000000"), {}},
        {1, 1, false, hex("0a04a10119000000"), {}},
        {7, 6, false, hex("0a04a10819000000"), {}},
        {1, 0, false, hex("0aa3011900000000"), {}},
        // Over Bluetooth the paste choice does not matter.
        {0, 3, true, {}, hex("0f05a1011901")},
        {1, 3, true, {}, hex("0f05a1011901")},
    };
    // One receiver is attached for all cases, because the cases differ only in preferences.
    attachReceiver(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "choice " << c.copyCmdIndex << ", kind " << c.kind
                                        << (c.isBlueTooth ? ", Bluetooth" : ", receiver"));
        languages.setCopyCmdIndex(c.copyCmdIndex);
        prefs.mouseInfoItem()->setDevieType(c.kind);
        // Both recorders are cleared per case so that frames left over from the previous case are
        // not compared.
        bus.clearSent();
        bluetoothFrames.clear();

        // The text mixes CJK, an apostrophe and an emoji, which is a surrogate pair in QString, to
        // show it reaches the pasteboard unchanged.
        MVActionManager::copyAndPasteResult(QStringLiteral("你好 it's 😀"), c.isBlueTooth);

        EXPECT_EQ(pasteboard.string(), QStringLiteral("你好 it's 😀"));
        // QList{frame} deduces a one-element QList<QByteArray>; comparing whole lists also proves
        // that no extra frame was sent.
        EXPECT_EQ(receiverFrames(), c.receiverFrame.isEmpty() ? QList<QByteArray>{} : QList{c.receiverFrame});
        EXPECT_EQ(bluetoothFrames,
                  c.bluetoothFrame.isEmpty() ? QList<QByteArray>{} : QList{c.bluetoothFrame});
    }
}

// The expected change history is older, then null, then new: the pasteboard is emptied before the
// write, and the older text is never written back.
TEST_F(TextDelivery, PasteboardIsClearedBeforeTheWriteAndNotRestored) {
    attachReceiver(1);
    pasteboard.setString(QStringLiteral("older"));
    MVActionManager::copyAndPasteResult(QStringLiteral("new"), false);
    EXPECT_EQ(pasteboard.changes(), (QStringList{QStringLiteral("older"), QString(), QStringLiteral("new")}));
}

// With the pasteboard refusing writes, none of the three entry points may send a keystroke: the
// receiver link, the Bluetooth link, and the keyboard manager's copy-button path.
TEST_F(TextDelivery, FailedPasteboardWriteSendsNoKeystrokeOnEitherLink) {
    attachReceiver(1);
    pasteboard.setAccepts(false);
    MVActionManager::copyAndPasteResult(QStringLiteral("text"), false);
    MVActionManager::copyAndPasteResult(QStringLiteral("text"), true);
    MVKeyboardEventManager::copyAndPasteResult(QStringLiteral("text"), pasteboard, receiver);
    EXPECT_TRUE(bus.sent().isEmpty());
    EXPECT_TRUE(bluetoothFrames.isEmpty());
}

// No receiver is attached here, so the text is still written but no report goes onto the bus.
TEST_F(TextDelivery, WithoutReceiverTheTextStaysOnThePasteboardForAManualPaste) {
    MVActionManager::copyAndPasteResult(QStringLiteral("text"), false);
    EXPECT_TRUE(bus.sent().isEmpty());
    EXPECT_EQ(pasteboard.string(), QStringLiteral("text"));
}

// The receiver form of the Return frame is eight bytes, while the Bluetooth form is six.
TEST_F(TextDelivery, MouseReturnGoesOverTheChosenLink) {
    attachReceiver(3);
    MVActionManager::sendEnterWithModeIsBlueTooth(false);
    EXPECT_EQ(receiverFrames(), QList{hex("0a05a10028030000")});
    EXPECT_TRUE(bluetoothFrames.isEmpty());

    bus.clearSent();
    MVActionManager::sendEnterWithModeIsBlueTooth(true);
    EXPECT_TRUE(bus.sent().isEmpty());
    EXPECT_EQ(bluetoothFrames, QList{hex("0a05a1002803")});
}

// With copyCmdIndex 0 this path still produces the frame that the receiver case with choice 1 and
// kind 3 expects above.
TEST_F(TextDelivery, CopyButtonPasteUsesControlVWhateverTheChoice) {
    attachReceiver(3);
    languages.setCopyCmdIndex(0);
    MVKeyboardEventManager::copyAndPasteResult(QStringLiteral("译文"), pasteboard, receiver);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("译文"));
    EXPECT_EQ(receiverFrames(), QList{hex("0a04830119000000")});
}

// Keystrokes for applications go through the injector, which records their names; while the
// injector reports itself unavailable, nothing is typed and one AccessibilityDenied alert is
// raised instead.
TEST_F(TextDelivery, ApplicationKeystrokesNeedAccessibility) {
    MVActionManager::sendEnterWithKeyBoard();
    MVActionManager::sendDelWithKeyBoard();
    // The magnifier's form: Command+Option+8 is the desktop's zoom shortcut.
    keyboard.postKeyboardEvent(28, 0x100000 | 0x80000, true);
    EXPECT_EQ(injector.typedNames(), (QStringList{"Return", "Delete", "Alt+Super+8"}));
    EXPECT_TRUE(alerts.isEmpty());

    // The typed list is cleared first so that the empty check covers only the call made while
    // unavailable.
    injector.clear();
    injector.setAvailable(false);
    MVActionManager::sendEnterWithKeyBoard();
    EXPECT_TRUE(injector.typed().isEmpty());
    EXPECT_EQ(alerts, QList{PermissionAlert::AccessibilityDenied});
}

// A spoken punctuation name maps to its mark only when it is the whole text and sprtPuncSwitch is
// false; embedded names, names followed by a mark, and empty text come back unchanged.
TEST(SpokenText, OnlyAWholePunctuationNameBecomesItsMark) {
    struct Case {
        const char *text;
        bool sprtPuncSwitch;
        const char *expected;
    };
    const Case cases[] = {
        {"问号", false, "？"},
        {"逗号", false, "，"},
        {"省略号", false, "......"},
        {"这是问号", false, "这是问号"},
        {"问号。", false, "问号。"},
        {"问号", true, "问号"},
        {"", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SpokenText::puncMapByPuncStr(QString::fromUtf8(c.text), c.sprtPuncSwitch),
                  QString::fromUtf8(c.expected));
    }
}

// Uses the real system clipboard, so it needs a QGuiApplication; the wrapper returns false for a
// null string yet still empties the clipboard.
TEST(Pasteboard, DesktopClipboardTakesTextAndAnEmptyTextOnlyClears) {
    QtPasteboard pasteboard;
    QClipboard *clipboard = QGuiApplication::clipboard();
    EXPECT_TRUE(pasteboard.wq_generalPasteboardSetString(QStringLiteral("第一 \"quoted\" 😀")));
    EXPECT_EQ(clipboard->text(), QStringLiteral("第一 \"quoted\" 😀"));
    EXPECT_EQ(pasteboard.string(), clipboard->text());

    EXPECT_FALSE(pasteboard.wq_generalPasteboardSetString(QString()));
    EXPECT_TRUE(clipboard->text().isEmpty());
}

} // namespace
