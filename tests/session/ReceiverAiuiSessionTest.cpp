// A whole typing session on a receiver of kind 1 over the AIUI engine path, delivered by the
// real action manager: the text lands on the desktop clipboard and the receiver gets the
// mouse's paste frame.
#include "ActionManagerHarness.h"
#include "SessionFixture.h"
#include "platform/pasteboard/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
class ReceiverAiuiSessionTest : public SessionFixture {
protected:
    MVAudioMonitorService::Collaborators collaborators() override {
        MVAudioMonitorService::Collaborators c = SessionFixture::collaborators();
        c.actions.copyAndPasteResult = &MVActionManager::copyAndPasteResult;
        c.actions.sendEnterWithModeIsBlueTooth = &MVActionManager::sendEnterWithModeIsBlueTooth;
        return c;
    }

    ActionManagerHarness actions{
        {receiver, languages, indicator, center, prefs, store, clock, Pasteboard::general(), dir.path()}};
};
} // namespace

TEST_F(ReceiverAiuiSessionTest, TypedTextReachesTheClipboardAndThePasteFrameTheReceiver) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    attachReceiver(0x5698, 0x8723);
    ASSERT_EQ(prefs.mouseInfoItem()->devieType(), 1);
    engineType = 3;
    controller();
    scheduler.advance(1500);
    key(33);
    ASSERT_EQ(cloudEngine.begins(), 1);
    EXPECT_EQ(cloudEngine.languages[0], QStringLiteral("main"));
    cloudEngine.report(true, QStringLiteral("你好，世界"), false, AsrInterimText);
    cloudEngine.report(true, QString(), false, AsrSentenceComplete);
    bus.clearSent();
    key(34);
    cloudEngine.report(true, QString(), true, AsrRecognitionFinished);

    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("你好，世界"));
    ASSERT_EQ(bus.sent().size(), 1);
    EXPECT_EQ(bus.sent()[0].id, kReceiver);
    EXPECT_EQ(bus.sent()[0].report.toHex(' '), QByteArray("0a 04 a1 01 19 00 00 00"));
    EXPECT_TRUE(actions.bluetoothFrames.isEmpty());
    EXPECT_TRUE(actions.injector.typed().isEmpty());
}
