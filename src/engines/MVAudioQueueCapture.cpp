/*
 * Reslices the PCM chunks an AudioInput delivers into fixed 1280-byte buffers for the block. The
 * input's data handler accumulates bytes in m_pending and passes on each full buffer. Its stopped
 * handler clears isRecording and sends the zero-padded remainder as the end-of-audio buffer. The
 * blocks are copied under m_blockMutex before each call, so setters on another thread can swap
 * them while the capture runs.
 */
#include "engines/MVAudioQueueCapture.h"

#include "platform/audio/QtAudioInput.h"

#include <QLoggingCategory>
#include <QMutexLocker>
#include <cmath>
#include <limits>

namespace {
Q_LOGGING_CATEGORY(lcEngines, "tarvo.engines")
}

MVAudioQueueCapture::MVAudioQueueCapture(std::unique_ptr<AudioInput> input)
    : m_input(input ? std::move(input) : std::make_unique<QtAudioInput>()) {}

MVAudioQueueCapture::~MVAudioQueueCapture() {
    // The input's thread may still call in; it goes first.
    m_input.reset();
}

bool MVAudioQueueCapture::startRecordWithBlock(Block block) {
    // m_started is never cleared, so this also refuses a start after a completed recording.
    if (m_started) {
        qCWarning(lcEngines) << "capture not started: it has been started before";
        return false;
    }
    m_started = true;
    {
        QMutexLocker locker(&m_blockMutex);
        m_block = std::move(block);
    }
    m_postStopCount = 0;
    m_isRecording = true;
    AudioInput::Handlers handlers;
    handlers.data = [this](const QByteArray &pcm) { receive(pcm); };
    handlers.stopped = [this] { finish(); };
    // A failure clears isRecording without calling finish, so no padded end-of-audio buffer
    // follows.
    handlers.failed = [this](const QString &reason) {
        m_isRecording = false;
        FailureBlock failureBlock;
        {
            QMutexLocker locker(&m_blockMutex);
            failureBlock = m_failureBlock;
        }
        if (failureBlock)
            failureBlock(reason);
    };
    // Requests room for three buffers, 3840 bytes.
    m_input->start(std::move(handlers), kBufferBytes * kBuffersInFlight);
    return true;
}

void MVAudioQueueCapture::stopRecord() {
    // Does nothing before a start or after finish or a failure.
    if (!m_isRecording)
        return;
    // isRecording stays YES until the input has handed over what it still holds (finish).
    m_input->stop();
}

void MVAudioQueueCapture::setLevelBlock(LevelBlock block) {
    QMutexLocker locker(&m_blockMutex);
    m_levelBlock = std::move(block);
}

void MVAudioQueueCapture::setFailureBlock(FailureBlock block) {
    QMutexLocker locker(&m_blockMutex);
    m_failureBlock = std::move(block);
}

// For example, 1000 pending bytes plus a 600-byte chunk make 1600: one 1280-byte buffer goes out
// and 320 bytes wait for the next chunk.
void MVAudioQueueCapture::receive(const QByteArray &pcm) {
    m_pending += pcm;
    qsizetype offset = 0;
    for (; m_pending.size() - offset >= kBufferBytes; offset += kBufferBytes)
        processAudioBuffer(m_pending.sliced(offset, kBufferBytes));
    m_pending.remove(0, offset);
}

void MVAudioQueueCapture::finish() {
    const QByteArray tail = m_pending;
    m_pending.clear();
    // Cleared before the tail is processed, so the tail takes the post-stop branch. An empty tail
    // becomes a buffer of all zeros.
    m_isRecording = false;
    processAudioBuffer(tail);
}

void MVAudioQueueCapture::processAudioBuffer(const QByteArray &validBytes) {
    QByteArray buffer = validBytes;
    if (buffer.size() < kBufferBytes)
        buffer.append(kBufferBytes - buffer.size(), '\0');
    Block block;
    {
        QMutexLocker locker(&m_blockMutex);
        block = m_block;
    }
    if (m_isRecording) {
        if (block)
            block(buffer);
        isQuite(buffer);
        return;
    }
    // Only the first post-stop buffer reaches the block, and it gets no level.
    if (++m_postStopCount == 1 && block)
        block(buffer);
}

qint32 MVAudioQueueCapture::levelOf(const QByteArray &buffer) {
    if (buffer.isEmpty())
        return 0;
    const qsizetype samples = buffer.size() / 2;
    const auto *bytes = reinterpret_cast<const uchar *>(buffer.constData());
    qint64 sum = 0;
    for (qsizetype i = 0; i < samples; ++i) {
        // Samples are little-endian signed 16-bit. A trailing odd byte is left out of the sum but
        // still counts in the divisor.
        const qint16 sample = qint16(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        sum += qint64(sample) * sample;
    }
    if (sum == 0)
        return std::numeric_limits<qint32>::min(); // log10(0); converting -inf is undefined
    // Divides by bytes, not samples. For example, 1280 bytes of samples all 100 give 640 × 10000 =
    // 6,400,000, then / 1280 = 5000, and 10 × log10(5000) ≈ 36.99, truncated to 36.
    return qint32(10.0 * std::log10(double(sum) / double(buffer.size())));
}

qint32 MVAudioQueueCapture::isQuite(const QByteArray &buffer) {
    const qint32 level = levelOf(buffer);
    LevelBlock levelBlock;
    {
        QMutexLocker locker(&m_blockMutex);
        levelBlock = m_levelBlock;
    }
    if (levelBlock)
        levelBlock(level);
    return level;
}
