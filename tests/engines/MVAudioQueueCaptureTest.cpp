/*
 * Tests MVAudioQueueCapture on a FakeAudioInput that each test feeds by hand. Bytes of any size
 * are cut into 1280-byte buffers for the record block, and each buffer also gives a level for the
 * level block. stopRecord flushes what is left, padded with zeros, as one last buffer. Recording
 * ends only after the input finishes stopping, a capture accepts only one start, and input
 * failures reach the failure block. The last test uses the real default input with a sound server
 * that cannot be reached.
 */
#include "engines/MVAudioQueueCapture.h"
#include "FakeAudioInput.h"
#include "Wait.h"

#include <QList>
#include <QtEndian>
#include <atomic>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Builds count 16-bit little-endian samples, all equal to value. For example, 640 samples make
// 1280 bytes, which is one capture buffer.
QByteArray samples(int count, qint16 value) {
    QByteArray pcm(count * 2, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        qToLittleEndian<qint16>(value, pcm.data() + 2 * i);
    return pcm;
}

struct Recorded {
    QList<QByteArray> buffers;
    QList<qint32> levels;
};

// A capture on a fake input whose block and level block record what they get.
struct CaptureFixture {
    FakeAudioInput *input = nullptr;
    std::unique_ptr<MVAudioQueueCapture> capture;
    Recorded recorded;

    // Keeps a raw pointer to the fake before ownership moves into the capture, so tests can still
    // feed it and read its state.
    CaptureFixture() {
        auto fake = std::make_unique<FakeAudioInput>();
        input = fake.get();
        capture = std::make_unique<MVAudioQueueCapture>(std::move(fake));
        capture->setLevelBlock([this](qint32 level) { recorded.levels << level; });
    }
    void start() {
        ASSERT_TRUE(capture->startRecordWithBlock([this](const QByteArray &b) { recorded.buffers << b; }));
    }
};

} // namespace

TEST(MVAudioQueueCapture, InputArrivesInWholeBuffersWithThreeInFlight) {
    CaptureFixture f;
    f.start();
    // bufferBytes of 3 * 1280 shows that the input is asked to keep three buffers' worth in
    // flight.
    EXPECT_EQ(f.input->state().bufferBytes, 3 * 1280);
    EXPECT_TRUE(f.capture->isRecording());

    // Bytes arrive in whatever sizes the sound server likes; buffers leave 1280 bytes long
    // with no zeros pushed into the middle of the audio.
    const QByteArray audio = samples(1600, 1000); // 3200 bytes
    // 1000 bytes is less than one buffer, so nothing is handed on yet. The next 2000 bytes bring
    // the total to 3000: two full buffers, with 440 bytes left over.
    f.input->feed(audio.first(1000));
    EXPECT_TRUE(f.recorded.buffers.isEmpty());
    f.input->feed(audio.sliced(1000, 2000));
    ASSERT_EQ(f.recorded.buffers.size(), 2);
    EXPECT_EQ(f.recorded.buffers[0] + f.recorded.buffers[1], audio.first(2560));
    // Both buffers hold samples of 1000, so each gives level 56, the same as in the level table
    // below.
    EXPECT_EQ(f.recorded.levels, QList<qint32>({56, 56}));

    // The stop hands over the last 640 bytes, padded, as the one buffer after the stop.
    f.input->feed(audio.sliced(3000));
    // The 440 bytes left over plus the last 200 bytes fed make the 640 bytes that the stop pads
    // out to 1280.
    f.capture->stopRecord();
    EXPECT_FALSE(f.capture->isRecording());
    ASSERT_EQ(f.recorded.buffers.size(), 3);
    EXPECT_EQ(f.recorded.buffers[2], audio.sliced(2560) + QByteArray(640, '\0'));
    EXPECT_EQ(f.recorded.levels.size(), 2); // no level after the stop
}

TEST(MVAudioQueueCapture, IsRecordingStaysUntilTheInputHasHandedOverItsBytes) {
    CaptureFixture f;
    // holdStop keeps the fake from finishing its stop until completeStop is called.
    f.input->state().holdStop = true;
    f.start();
    f.capture->stopRecord();
    EXPECT_TRUE(f.input->state().stopRequested);
    // Still recording, because the input has not yet confirmed the stop.
    EXPECT_TRUE(f.capture->isRecording());
    f.input->feed(samples(640, 7)); // recorded before the stop: an ordinary buffer
    f.input->completeStop();
    EXPECT_FALSE(f.capture->isRecording());
    // Two buffers: the full one fed before the stop, and the stop's end buffer.
    ASSERT_EQ(f.recorded.buffers.size(), 2);
    EXPECT_EQ(f.recorded.buffers[1], QByteArray(1280, '\0')); // nothing left: a silent end buffer
    EXPECT_EQ(f.recorded.levels.size(), 1);
}

TEST(MVAudioQueueCapture, ProcessAudioBufferPadsAndPassesOnlyTheFirstBufferAfterTheStop) {
    CaptureFixture f;
    f.start();
    // A short buffer is padded to 1280 bytes, with zeros after the valid bytes.
    f.capture->processAudioBuffer(samples(500, 3)); // 1000 valid bytes
    ASSERT_EQ(f.recorded.buffers.size(), 1);
    EXPECT_EQ(f.recorded.buffers[0].size(), 1280);
    EXPECT_EQ(f.recorded.buffers[0].first(1000), samples(500, 3));
    EXPECT_EQ(f.recorded.buffers[0].sliced(1000), QByteArray(280, '\0'));

    f.capture->stopRecord();
    ASSERT_EQ(f.recorded.buffers.size(), 2); // the end buffer
    // The count of 2 includes the end buffer and this buffer, but only the end buffer reached the
    // record block.
    f.capture->processAudioBuffer(samples(640, 9));
    EXPECT_EQ(f.recorded.buffers.size(), 2);
    EXPECT_EQ(f.capture->postStopBufferCount(), 2);
    EXPECT_EQ(f.recorded.levels.size(), 1);
}

TEST(MVAudioQueueCapture, StartsOnceAndNeverAfterTheStop) {
    CaptureFixture f;
    f.capture->stopRecord(); // before any start: nothing to do
    f.start();
    // A second start while recording is refused.
    EXPECT_FALSE(f.capture->startRecordWithBlock([](const QByteArray &) {}));
    f.capture->stopRecord();
    f.capture->stopRecord();
    // A start is also refused after stopping. Across the whole test, the fake saw one start and
    // the capture made one end buffer.
    EXPECT_FALSE(f.capture->startRecordWithBlock([](const QByteArray &) {}));
    EXPECT_EQ(f.input->state().starts, 1);
    EXPECT_EQ(f.recorded.buffers.size(), 1);
}

TEST(MVAudioQueueCapture, FailingInputIsReportedAndEndsRecording) {
    CaptureFixture f;
    QString failure;
    f.capture->setFailureBlock([&](const QString &reason) { failure = reason; });
    f.start();
    // The reason reaches the failure block unchanged, and recording ends.
    f.input->fail(QStringLiteral("no audio input"));
    EXPECT_EQ(failure, QStringLiteral("no audio input"));
    EXPECT_FALSE(f.capture->isRecording());
    f.capture->stopRecord();
    // A stop after the failure produces no end buffer.
    EXPECT_TRUE(f.recorded.buffers.isEmpty());
}

TEST(MVAudioQueueCapture, LevelIsDecibelsOfSquaresPerByte) {
    struct Case {
        const char *name;
        QByteArray buffer;
        qint32 level;
    };
    // Worked numbers: each sample of 1000 squares to 1e6, and 1e6 per 2 bytes is 5e5;
    // 10·log10(5e5) ≈ 56.99, giving 56. Full scale gives 32768²/2 ≈ 5.37e8, or about 87.3, giving
    // 87. The odd case is 2·10000/5 bytes = 4000, or about 36.0, giving 36. Silence gives the
    // lowest qint32, and an empty buffer gives 0.
    const Case cases[] = {
        {"640 samples of 1000", samples(640, 1000), 56},
        {"160 samples of 1000", samples(160, 1000), 56},
        {"full scale", samples(640, -32768), 87},
        {"silence", QByteArray(1280, '\0'), std::numeric_limits<qint32>::min()},
        {"empty", QByteArray(), 0},
        {"odd trailing byte counts in the length only", samples(2, 100) + QByteArray(1, '\x7f'), 36},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MVAudioQueueCapture::levelOf(c.buffer), c.level);
    }
}

TEST(MVAudioQueueCapture, DefaultInputWithoutASoundServerReportsFailure) {
    // Points the sound server at a path that does not exist, so the default input cannot open.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    MVAudioQueueCapture capture;
    std::atomic<bool> failed{false}; // set on the capture thread
    capture.setFailureBlock([&](const QString &) { failed = true; });
    // The start itself succeeds; the failure comes later from the capture thread, which is why the
    // test waits for it.
    ASSERT_TRUE(capture.startRecordWithBlock([](const QByteArray &) {}));
    EXPECT_TRUE(waitUntil([&] { return failed.load(); }, 10000));
    EXPECT_FALSE(capture.isRecording());
    capture.stopRecord();
}
