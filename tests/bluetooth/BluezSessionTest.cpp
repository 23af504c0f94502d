// A whole Bluetooth voice session through the stand-in BlueZ: the link finds the mouse over
// D-Bus, the mouse's key events and SBC audio arrive as BlueZ notifications, an engine takes
// the decoded audio from the Bluetooth PCM supply, and the paste frame goes back to the mouse as
// a D-Bus write.
#include "ManualScheduler.h"
#include "PrivateBus.h"
#include "SbcFrames.h"
#include "Wait.h"
#include "app/MVLanguageManager.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "bluetooth/BLEModel.h"
#include "bluetooth/BLETool.h"
#include "peers/BluezPeer.h"
#include "platform/bluetooth/BluezBluetoothCentral.h"
#include "receiver/MVHidHelper.h"
#include "session/AsrEngineLookup.h"
#include "session/MVAudioMonitorServiceForBLE.h"
#include "session/MVSpeechViewShow.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads the Bluetooth PCM supply as the cloud engines do, and recognises `spoken` once the
// last packet is in.
class BluetoothPcmEngine final : public AsrEngine {
public:
    // The tool is held by reference, so it must outlive the engine.
    explicit BluetoothPcmEngine(BLETool &tool) : m_tool(tool) {}
    void beginAsrWithRecognitionLanguage(const QString &, AsrResultCallback callback) override {
        ++begins;
        // Each recognition replaces the tool's PCM callback; it counts bytes and, on the last
        // packet, reports spoken as interim text, then a complete sentence, then the end of
        // recognition.
        m_tool.blePcmAudioCallBack([this, callback](const QByteArray &pcm, bool isLast) {
            pcmBytes += pcm.size();
            if (!isLast)
                return;
            callback(true, spoken, false, AsrInterimText);
            callback(true, QString(), false, AsrSentenceComplete);
            callback(true, QString(), true, AsrRecognitionFinished);
        });
    }
    void endAsr() override { ++ends; }

    QString spoken = QStringLiteral("go forward ten meters");
    int begins = 0, ends = 0;
    qsizetype pcmBytes = 0;

private:
    BLETool &m_tool;
};

QByteArray event(quint8 code) {
    // A 16-byte packet with a leading 0x0A and the key code in byte 5, which BLETool reads as a
    // key event.
    QByteArray packet(16, '\0');
    packet[0] = char(0x0A);
    packet[5] = char(code);
    return packet;
}

} // namespace

TEST(BluezSession, TheMouseTypesThroughBlueZ) {
    PrivateBus bus;
    ASSERT_TRUE(bus.isValid());
    BluezPeer peer(bus.connect(QStringLiteral("bluez")));
    ASSERT_TRUE(peer.isValid());
    peer.addAdapter(true);
    peer.addMouse();

    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    MVUserInfoData prefs(&store);
    ManualClock clock;
    ManualScheduler scheduler(clock);
    NotificationCenter center;
    MVLanguageManager languages(
        store, [] { return 0; }, center);
    MVSpeechViewShow indicator(scheduler, [] { return false; });
    BLETool tool(BLETool::Collaborators{prefs, center, scheduler, {}});
    BluetoothPcmEngine engine(tool);
    AsrEngineLookup engines;
    // Slot 3 matches getASRLanguageType below, so the controller picks this engine.
    engines.setEngine(3, &engine);

    BluezBluetoothCentral central(bus.connect(QStringLiteral("tarvo")));
    std::unique_ptr<MVAudioMonitorServiceForBLE> controller;
    // Each notification value is fed to the tool. The last callback dereferences controller, which
    // is created after the model, so it must not run before that assignment.
    BLEModel model(BLEModel::Collaborators{
        &central,
        scheduler,
        center,
        [&tool](const QByteArray &value) { tool.eventTypeConvertDataToHexStr(value); },
        {},
        [&controller] { controller->beginIMouseMonitorVid(0, 0); }});

    QString running, committed;
    QStringList typed;
    MVAudioMonitorService::Actions actions;
    // A Bluetooth result is recorded as typed and answered by writing the paste frame to the
    // mouse.
    actions.copyAndPasteResult = [&](const QString &text, bool isBlueTooth) {
        typed << text;
        if (isBlueTooth)
            model.sendData(MVHidHelper::sharedManager().sendControlV());
    };
    controller = std::make_unique<MVAudioMonitorServiceForBLE>(MVAudioMonitorServiceForBLE::Collaborators{
        .indicator = indicator,
        .languages = languages,
        .engines = engines,
        .clock = clock,
        .scheduler = scheduler,
        .getASRLanguageType = [] { return qint64(3); },
        .deviceType = [&prefs] { return prefs.mouseInfoItem()->type(); },
        .installEventCallBack =
            [&tool](MVAudioMonitorServiceForBLE::EventCallBack callback) {
                tool.bleEventCallBack(std::move(callback));
            },
        .changeDpi = {},
        .recognitionNotSetUp = {},
        .spManager = {.showWithType = {},
                      .setContinueStr = [&](const QString &text) { running = text; },
                      .confirm = [&] { committed += running, running.clear(); },
                      .hiden = {},
                      .getOrResultStr = [&] { return committed + running; },
                      .getReResultStr = {}},
        .actions = actions,
        .tools = {},
    });

    // Radio on, the pause, one search step: connected and subscribed.
    model.start();
    // start() schedules its first step asynchronously, so the test waits for it before advancing
    // the clock.
    ASSERT_TRUE(waitUntil([&] { return scheduler.pending() > 0; }));
    // Advancing past the power-on pause and one search interval runs the search that connects and
    // subscribes.
    scheduler.advance(BLEModel::kPowerOnPauseMs + BLEModel::kSearchIntervalMs);
    ASSERT_TRUE(waitUntil([&] { return model.connected() && peer.isNotifying(BluezPeer::kData); }));
    EXPECT_EQ(model.BLEName(), QStringLiteral("Voice Mouse"));
    // After the monitor delay the link sends its setup writes, the second of them 0f032301.
    scheduler.advance(BLEModel::kMonitorDelayMs);
    ASSERT_TRUE(waitUntil([&] { return peer.writes.size() == 3; }));
    EXPECT_EQ(peer.writes[1].value, QByteArray::fromHex("0f032301"));

    // The device information packet fills the serial number.
    ASSERT_TRUE(peer.notify(BluezPeer::kData, QByteArray::fromHex("0a0000504600013b0750123456789abc")));
    ASSERT_TRUE(waitUntil([&] { return !prefs.mouseInfoItem()->sn().isEmpty(); }));

    scheduler.advance(1500);
    peer.notify(BluezPeer::kData, event(0x21));
    ASSERT_TRUE(waitUntil([&] { return engine.begins == 1; }));
    const QByteArray frames = SbcFrames::toneFrames(20);
    // Twenty frames sent in 64-byte notifications: ten packets of two frames, each decoding to 512
    // PCM bytes.
    for (qsizetype offset = 0; offset < frames.size(); offset += 64)
        peer.notify(BluezPeer::kData, frames.mid(offset, 64));
    peer.notify(BluezPeer::kData, event(0x22));
    // The packet after the release is delivered as last; with the ten before it the engine counts
    // 11 times 512 bytes.
    peer.notify(BluezPeer::kData, frames.left(64)); // the mouse's last packet
    // The fourth write is the paste frame, sent as a command once the recognised text is typed.
    ASSERT_TRUE(waitUntil([&] { return peer.writes.size() == 4; }));
    EXPECT_EQ(engine.pcmBytes, 11 * 512);
    EXPECT_EQ(engine.ends, 1);
    EXPECT_EQ(typed, QStringList{QStringLiteral("go forward ten meters")});
    EXPECT_EQ(peer.writes[3].value, QByteArray::fromHex("0f05a1011901"));
    EXPECT_EQ(peer.writes[3].type, QStringLiteral("command"));

    // The mouse leaves: the link says so and searches again.
    peer.setConnected(false);
    ASSERT_TRUE(waitUntil([&] { return !model.connected(); }));
    EXPECT_TRUE(model.isSearching());
}
