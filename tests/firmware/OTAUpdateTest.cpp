/*
 * Drives OTAManagerTest through FakeFirmwareLink, with FakeFirmwareDevice answering commands and a
 * manual scheduler controlling time. answerAsDevice sends each answer through the scheduler, and
 * settle then runs everything that is due. Successful tests compare the exact commands, the
 * progress values and the device's final image. Other tests cover refused base addresses, failure
 * answers, silence, disconnection, refused writes, bad images, stray or short answers, and a
 * delegate that is destroyed. RecordingDelegate keeps every callback in order and notes whether
 * any arrived off the main thread.
 */
#include "FakeFirmwareDevice.h"
#include "FakeFirmwareLink.h"
#include "FirmwareImages.h"
#include "ManualScheduler.h"
#include "firmware/FRIBinFileCheck.h"
#include "firmware/OTAManagerTest.h"
#include "firmware/OTAManagerTestDelegate.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QByteArray hex(const char *text) {
    return QByteArray::fromHex(text);
}

struct RecordingDelegate : OTAManagerTestDelegate {
    QStringList events;
    QList<float> progress;
    QList<OTAError> failures;
    // Once a callback arrives on another thread, the |= in note keeps this flag set for the rest
    // of the test.
    bool offMainThread = false;

    void note(const QString &event) {
        events.append(event);
        offMainThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
    }
    void onOTAUpdateStart(OTAManagerTest *) override { note(QStringLiteral("start")); }
    void onOTAUpdateStatusDidChange(OTAManagerTest *, float value) override {
        note(QStringLiteral("progress"));
        progress.append(value);
    }
    void onOTAUpdateStatusCompletion(OTAManagerTest *) override { note(QStringLiteral("completion")); }
    void onOTAUpdateStatusFailure(OTAManagerTest *, const OTAError &error) override {
        note(QStringLiteral("failure"));
        failures.append(error);
    }
};

class OTAUpdate : public ::testing::Test {
protected:
    void SetUp() override { manager.setDelegate(&delegate); }

    // The fake mouse answers every command as soon as the scheduler runs.
    void answerAsDevice() {
        // Each written command gets the device's answer, but the answer is handed to the scheduler
        // at delay 0, so nothing arrives until settle runs.
        link.setResponder([this](const QByteArray &command) { return device.answer(command); },
                          [this](std::function<void()> fn) { scheduler.schedule(0, std::move(fn)); });
    }
    bool start(const QByteArray &image) {
        manager.setBinData(image);
        manager.setBinMd5(firmwareDigest(image));
        return manager.startUpdateOTA(link);
    }
    // Runs everything that is due now, answers included.
    void settle() { scheduler.advance(0); }

    // The manager is declared last, so it is destroyed first, before the link and the delegate it
    // refers to.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakeFirmwareLink link; // outlives the manager, as the application's link does
    FakeFirmwareDevice device;
    RecordingDelegate delegate;
    OTAManagerTest manager{scheduler};
};

TEST_F(OTAUpdate, Writes470BytesAt0x30000) {
    answerAsDevice();
    const QByteArray image = patternFirmwareImage(470);
    ASSERT_TRUE(start(image));
    EXPECT_EQ(delegate.events, QStringList{"start"}) << "start is told at once";
    EXPECT_TRUE(link.written().isEmpty()) << "the first command goes out after the caller returns";
    settle();

    // Each piece carries at most 235 bytes, so 470 bytes make exactly two pieces.
    const QList<QByteArray> expected = {
        hex("010000000000000000"),
        hex("03040000000300"),
        hex("05410200000300eb00") + image.mid(0, 235),
        hex("054102eb000300eb00") + image.mid(235, 235),
        hex("090a00d6010000bd30bb5d"), // length 470, checksum 0x5DBB30BD
    };
    EXPECT_EQ(link.commands(), expected);
    // 60 is 30 + 60 × 235 / 470, reported after the first of the two pieces.
    EXPECT_EQ(delegate.progress, QList<float>({5, 10, 60, 100, 100}));
    EXPECT_EQ(delegate.events.last(), "completion");
    EXPECT_EQ(manager.otaStatus(), OTAManagerTest::Finished);
    EXPECT_FALSE(delegate.offMainThread);
    EXPECT_FALSE(link.notificationsOn()) << "the response notifications are released at the end";
    EXPECT_FALSE(link.watchesDisconnection());
    EXPECT_EQ(device.image, image);
    EXPECT_EQ(device.rebootLength, 470u);
    EXPECT_EQ(device.rebootChecksum, FRIBinFileCheck::crc32ForBinFile(image));
}

TEST_F(OTAUpdate, WritesWithResponseOnlyWhenTheCharacteristicHasTheWriteProperty) {
    struct Case {
        quint32 properties;
        bool withResponse;
    };
    // A response is requested whenever Write is present, even when WriteWithoutResponse is also
    // offered.
    const Case cases[] = {
        {FirmwareLink::Write | FirmwareLink::WriteWithoutResponse, true},
        {FirmwareLink::Write, true},
        {FirmwareLink::WriteWithoutResponse, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.properties);
        link.clearWritten();
        link.setProperties(OTAManagerTest::kUpdateWriteCharacteristic, c.properties);
        answerAsDevice();
        ASSERT_TRUE(start(patternFirmwareImage(300)));
        settle();
        ASSERT_EQ(manager.otaStatus(), OTAManagerTest::Finished);
        for (const FakeFirmwareLink::Written &w : link.written()) {
            EXPECT_EQ(w.uuid, OTAManagerTest::kUpdateWriteCharacteristic);
            EXPECT_EQ(w.withResponse, c.withResponse);
        }
    }
}

TEST_F(OTAUpdate, ErasesEverySectorAndEndsWithAShortPieceOfFullLengthField) {
    answerAsDevice();
    device.baseAddress = 0x40000;
    const QByteArray image = patternFirmwareImage(9000); // 3 sectors, 38 pieces, the last one 70 bytes
    ASSERT_TRUE(start(image));
    settle();

    // 9000 bytes from 0x40000 reach 0x42327, so three sectors at 0x1000 spacing are erased.
    EXPECT_EQ(device.erased, QList<quint32>({0x40000, 0x41000, 0x42000}));
    ASSERT_EQ(device.writeAddresses.size(), 39);
    // 9000 / 235 gives 38 full pieces, and 9000 − 38 × 235 = 70 bytes are left for the 39th piece,
    // which starts at 0x40000 + 8930.
    EXPECT_EQ(device.writeAddresses.last(), 0x40000u + 38 * 235);
    const QByteArray last = link.commands().at(link.commands().size() - 2);
    EXPECT_EQ(last.left(9), hex("054102") + hex("e2220400") + hex("eb00"));
    // The command is 9 header bytes plus the 70 remaining image bytes.
    EXPECT_EQ(last.size(), 9 + 9000 - 38 * 235);
    EXPECT_EQ(device.image, image);
    EXPECT_EQ(device.rebootLength, 9000u);

    // Erase progress runs on absolute addresses, so the phase starts above 10.
    const float end = float(0x40000 + 9000);
    ASSERT_GE(delegate.progress.size(), 4);
    EXPECT_FLOAT_EQ(delegate.progress[2], 10.0f + 20.0f * float(0x41000) / end);
    EXPECT_FLOAT_EQ(delegate.progress[3], 10.0f + 20.0f * float(0x42000) / end);
    EXPECT_FLOAT_EQ(delegate.progress[4], 30.0f + 60.0f * 235.0f / 9000.0f);
    // Whatever the phase, progress never goes backwards.
    for (qsizetype i = 1; i < delegate.progress.size(); ++i)
        EXPECT_LE(delegate.progress[i - 1], delegate.progress[i]);
}

TEST_F(OTAUpdate, AsksAgainForABaseAddressItCannotUse) {
    struct Case {
        quint32 address;
        bool accepted;
    };
    const Case cases[] = {
        {0x00030000, true}, {0x00012345, false}, {0x12030000, true}, {0x00100000, true},
        {0x00000000, true}, {0x12345678, false}, {0xABC03001, true}, {0x00A1B2C3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(OTAManagerTest::acceptsBaseAddress(c.address), c.accepted);
    }

    answerAsDevice();
    // The first answer offers 0x12345, which acceptsBaseAddress refuses, so the exchange starts
    // again before the erase. Progress falls back to 5 and rises again.
    device.offeredFirst = {0x12345};
    ASSERT_TRUE(start(patternFirmwareImage(470)));
    settle();
    // The refused answer brings a new request, whose answer restarts the exchange.
    EXPECT_EQ(link.commands().mid(0, 4),
              QList<QByteArray>({hex("010000000000000000"), hex("010000000000000000"),
                                 hex("010000000000000000"), hex("03040000000300")}));
    EXPECT_EQ(delegate.progress.mid(0, 5), QList<float>({5, 10, 5, 10, 60}));
    EXPECT_EQ(manager.otaStatus(), OTAManagerTest::Finished);
}

TEST_F(OTAUpdate, GivesUpOnABaseAddressNeverAccepted) {
    answerAsDevice();
    device.baseAddress = 0x12345;
    ASSERT_TRUE(start(patternFirmwareImage(470)));
    settle();
    // A base address the device keeps offering is refused until the request limit is reached.
    // Nothing is erased.
    EXPECT_EQ(device.baseAddressRequests, OTAManagerTest::kMaxBaseAddressRequests);
    EXPECT_TRUE(device.erased.isEmpty());
    ASSERT_EQ(delegate.failures.size(), 1);
    EXPECT_EQ(delegate.failures[0].code, OTAManagerTest::kBaseAddressNotAccepted);
    EXPECT_EQ(manager.otaStatus(), OTAManagerTest::Failed);
}

TEST_F(OTAUpdate, RefusesAnImageAreaThatWouldWrapAround) {
    answerAsDevice();
    device.baseAddress = 0xFFFF0000; // accepted by its digits, but 64 KiB do not fit below 4 GiB
    // 0x10001 bytes at 0xFFFF0000 would need room past 2^32, and only 0x10000 bytes are left
    // there.
    ASSERT_TRUE(start(patternFirmwareImage(0x10001)));
    settle();
    EXPECT_TRUE(device.erased.isEmpty());
    ASSERT_EQ(delegate.failures.size(), 1);
    EXPECT_EQ(delegate.failures[0].code, OTAManagerTest::kBaseAddressNotAccepted);
}

TEST_F(OTAUpdate, AFailureAnswerStopsTheUpdateAtEveryStep) {
    struct Case {
        quint8 opcode;
        int commandsSent;
    };
    // 470 bytes: base, erase, two pieces, reboot.
    const Case cases[] = {{0x01, 1}, {0x03, 2}, {0x05, 3}, {0x09, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.opcode);
        link.clearWritten();
        delegate.failures.clear();
        delegate.events.clear();
        // The device is rebuilt for each case so the previous case's state and failing opcode do
        // not carry over.
        device = FakeFirmwareDevice();
        device.failOpcode = c.opcode;
        answerAsDevice();
        ASSERT_TRUE(start(patternFirmwareImage(470)));
        settle();
        EXPECT_EQ(link.commands().size(), c.commandsSent) << "nothing is sent after the failure";
        EXPECT_EQ(manager.otaStatus(), OTAManagerTest::Failed);
        ASSERT_EQ(delegate.failures.size(), 1);
        const OTAError &error = delegate.failures[0];
        EXPECT_EQ(error.code, 10011);
        EXPECT_EQ(error.domain, "response data code failed");
        EXPECT_EQ(error.failureReason, "response data code failed");
        EXPECT_EQ(error.description, "Code: 10011, response data code failed");
        EXPECT_FALSE(delegate.events.contains("completion"));
        EXPECT_FALSE(link.notificationsOn());
        // No time-out may remain scheduled after the failure.
        EXPECT_EQ(scheduler.pending(), 0u) << "no time-out left behind";
    }
}

TEST_F(OTAUpdate, ASilentDeviceFailsTheUpdateAfterTenSeconds) {
    ASSERT_TRUE(start(patternFirmwareImage(470)));
    settle();
    ASSERT_EQ(link.commands().size(), 1);
    // Nobody answers until 9,999 ms have passed. Then an answer comes, the next command goes out,
    // and the 10-second wait starts again from there.
    scheduler.advance(9'999);
    link.deliver(FakeFirmwareDevice::reply(0, 0x01, 0x30000)); // in time: the clock starts again
    scheduler.advance(9'999);
    settle();
    EXPECT_TRUE(delegate.failures.isEmpty());
    EXPECT_EQ(link.commands().size(), 2);
    // This is exactly 10,000 ms after the second command, so the time-out fires.
    scheduler.advance(1);
    ASSERT_EQ(delegate.failures.size(), 1);
    EXPECT_EQ(delegate.failures[0].code, OTAManagerTest::kNoResponse);
    EXPECT_EQ(delegate.failures[0].description, "Code: 10012, no response from device");
    EXPECT_EQ(manager.otaStatus(), OTAManagerTest::Failed);
}

TEST_F(OTAUpdate, ADisconnectionFailsTheUpdateAtOnce) {
    ASSERT_TRUE(start(patternFirmwareImage(470)));
    settle();
    link.deliver(FakeFirmwareDevice::reply(0, 0x01, 0x30000));
    link.drop();
    // The status changes as soon as the link drops. The failure callback only arrives when the
    // scheduler runs.
    EXPECT_EQ(manager.otaStatus(), OTAManagerTest::Failed);
    settle();
    ASSERT_EQ(delegate.failures.size(), 1);
    EXPECT_EQ(delegate.failures[0].code, OTAManagerTest::kDisconnected);
    EXPECT_EQ(scheduler.pending(), 0u);
}

TEST_F(OTAUpdate, ARefusedWriteFailsTheUpdateAtOnceAndOthersAreIgnored) {
    ASSERT_TRUE(start(patternFirmwareImage(470)));
    settle();
    // A refusal on another characteristic is not the update's.
    link.refuseWrite(QStringLiteral("0783B03E-8535-B5A0-7140-A304D2495CB8"), "org.bluez.Error.Failed");
    EXPECT_EQ(manager.otaStatus(), OTAManagerTest::BaseAddressRequested);
    link.refuseWrite(OTAManagerTest::kUpdateWriteCharacteristic, "org.bluez.Error.InProgress");
    EXPECT_EQ(manager.otaStatus(), OTAManagerTest::Failed);
    settle();
    ASSERT_EQ(delegate.failures.size(), 1);
    EXPECT_EQ(delegate.failures[0].code, OTAManagerTest::kWriteRefused);
    EXPECT_EQ(delegate.failures[0].description, "Code: 10017, write refused: org.bluez.Error.InProgress");
    EXPECT_EQ(scheduler.pending(), 0u) << "no answer time-out left behind";
    // A refusal after the update has failed adds no second failure.
    link.refuseWrite(OTAManagerTest::kUpdateWriteCharacteristic, "org.bluez.Error.InProgress");
    EXPECT_EQ(delegate.failures.size(), 1);
}

TEST_F(OTAUpdate, RefusesASecondUpdateWhileOneRuns) {
    ASSERT_TRUE(start(patternFirmwareImage(470)));
    settle();
    FakeFirmwareLink other;
    manager.setBinData(patternFirmwareImage(100));
    manager.setBinMd5(firmwareDigest(patternFirmwareImage(100)));
    // A second start is turned down at once. No delegate event is added, the other link gets no
    // writes, and the running update keeps its state.
    EXPECT_FALSE(manager.startUpdateOTA(other));
    EXPECT_EQ(delegate.events, QStringList({"start", "progress"}));
    EXPECT_TRUE(other.written().isEmpty());
    EXPECT_EQ(manager.otaStatus(), OTAManagerTest::BaseAddressRequested);

    link.drop();
    settle();
    answerAsDevice();
    link.setConnected(true);
    EXPECT_TRUE(start(patternFirmwareImage(470))) << "a new update may start once the last one ended";
    settle();
    EXPECT_EQ(manager.otaStatus(), OTAManagerTest::Finished);
}

TEST_F(OTAUpdate, ChecksTheImageAndTheLinkBeforeWritingAnything) {
    const QByteArray image = patternFirmwareImage(470);
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
    struct Case {
        const char *name;
        QByteArray image;
        QString md5;
        bool connected;
        quint32 properties;
        qint64 code; // 0: the update runs
    };
    const Case cases[] = {
        {"matching digest, any case", image, digest.toUpper(), true, FirmwareLink::Write, 0},
        {"no digest to check it against", image, QString(), true, FirmwareLink::Write, 10015},
        {"image changed since the feed", patternFirmwareImage(471), digest, true, FirmwareLink::Write, 10015},
        {"empty image", QByteArray(), QString(), true, FirmwareLink::Write, 10015},
        {"not connected", image, digest, false, FirmwareLink::Write, 10013},
        {"characteristic missing", image, digest, true, 0, 10016},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeFirmwareLink mouse;
        OTAManagerTest fresh(scheduler);
        RecordingDelegate watcher;
        fresh.setDelegate(&watcher);
        mouse.setConnected(c.connected);
        mouse.setProperties(OTAManagerTest::kUpdateWriteCharacteristic, c.properties);
        fresh.setBinData(c.image);
        fresh.setBinMd5(c.md5);
        // startUpdateOTA returns true even for inputs that will fail. The check runs on the
        // scheduler, and the failure shows up only after settle.
        ASSERT_TRUE(fresh.startUpdateOTA(mouse));
        settle();
        if (c.code == 0) {
            EXPECT_EQ(mouse.commands(), QList<QByteArray>{hex("010000000000000000")});
            EXPECT_TRUE(watcher.failures.isEmpty());
        } else {
            EXPECT_TRUE(mouse.written().isEmpty());
            ASSERT_EQ(watcher.failures.size(), 1);
            EXPECT_EQ(watcher.failures[0].code, c.code);
            EXPECT_EQ(fresh.otaStatus(), OTAManagerTest::Failed);
        }
    }
}

TEST_F(OTAUpdate, IgnoresAnswersAfterTheEnd) {
    answerAsDevice();
    ASSERT_TRUE(start(patternFirmwareImage(470)));
    settle();
    const qsizetype sent = link.commands().size();
    const QStringList events = delegate.events;
    // Replies passed in directly after Finished must send nothing and raise no events.
    manager._handleCharacteristicResponseData(FakeFirmwareDevice::reply(0, 0x09, 0));
    manager._handleCharacteristicResponseData(FakeFirmwareDevice::reply(1, 0x09, 0));
    settle();
    EXPECT_EQ(link.commands().size(), sent);
    EXPECT_EQ(delegate.events, events);
    EXPECT_EQ(manager.otaStatus(), OTAManagerTest::Finished);
}

TEST_F(OTAUpdate, AnswersOfAnyShortLengthNeverInventABaseAddress) {
    // A value read when notifications switch on may arrive before the first command.
    ASSERT_TRUE(start(patternFirmwareImage(470)));
    // This answer is delivered before the first command has gone out. After settle only that one
    // command has been sent.
    link.deliver(FakeFirmwareDevice::reply(0, 0x01, 0x30000));
    settle();
    EXPECT_EQ(link.commands().size(), 1);

    for (int length = 0; length < 8; ++length) {
        SCOPED_TRACE(length);
        // Answers of 0 to 7 bytes are too short to hold an address, so each one only triggers
        // another base-address request. The loop may exceed the request limit, which is why
        // kBaseAddressNotAccepted is an allowed failure.
        link.deliver(QByteArray(length, '\0'));
        settle();
        EXPECT_TRUE(link.commands().last() == hex("010000000000000000"))
            << "too short to carry an address: asked again, never erased at 0";
    }
    EXPECT_TRUE(delegate.failures.isEmpty() ||
                delegate.failures[0].code == OTAManagerTest::kBaseAddressNotAccepted);
}

TEST_F(OTAUpdate, AnswersOfZeroToTwentyBytesAtEveryStepKeepTheImageWhole) {
    // Whatever the device says in between, a reboot command only follows every piece.
    const QByteArray image = patternFirmwareImage(470);
    int rebooted = 0;
    for (int length = 0; length <= 20; ++length) {
        for (int step = 0; step < 5; ++step) {
            SCOPED_TRACE(QStringLiteral("length %1 after %2 answers").arg(length).arg(step).toStdString());
            link.clearWritten();
            device = FakeFirmwareDevice();
            QList<std::function<void()>> answers;
            // Answers are stored instead of scheduled, so the test can choose how many of them run
            // before a junk answer arrives.
            link.setResponder([this](const QByteArray &command) { return device.answer(command); },
                              [&answers](std::function<void()> fn) { answers.append(std::move(fn)); });
            OTAManagerTest fresh(scheduler);
            fresh.setBinData(image);
            fresh.setBinMd5(firmwareDigest(image));
            ASSERT_TRUE(fresh.startUpdateOTA(link));
            settle();
            for (int i = 0; i < step && !answers.isEmpty(); ++i)
                answers.takeFirst()();
            // Between 0 and 20 bytes of junk, filled with 1 when the length is divisible by 3 and
            // with 0x5A otherwise, arrive after step genuine answers. The remaining answers run
            // only while the update is still going.
            link.deliver(QByteArray(length, char(length % 3 == 0 ? 1 : 0x5A)));
            while (fresh.isUpdating() && !answers.isEmpty())
                answers.takeFirst()();
            settle();
            // Whenever a reboot command was sent, the device must hold the whole image. Of the 21
            // × 5 = 105 runs, at least one must get that far.
            if (device.rebootLength) {
                ++rebooted;
                EXPECT_EQ(device.image, image);
                EXPECT_EQ(device.rebootLength, 470u);
            }
            EXPECT_LE(link.commands().size(), 30);
        }
    }
    EXPECT_GT(rebooted, 0);
}

TEST_F(OTAUpdate, DropsCallbacksForADelegateThatIsGone) {
    answerAsDevice();
    {
        // The delegate is destroyed before any scheduled step runs, and the manager is expected to
        // clear its pointer and still finish the update.
        RecordingDelegate shortLived;
        manager.setDelegate(&shortLived);
        ASSERT_TRUE(start(patternFirmwareImage(470)));
    }
    settle();
    EXPECT_EQ(manager.delegate(), nullptr);
    EXPECT_EQ(manager.otaStatus(), OTAManagerTest::Finished);
}

} // namespace
