#pragma once

#include "platform/audio/AudioInput.h"

#include <QByteArray>
#include <QMutex>
#include <atomic>
#include <functional>
#include <memory>

// Records the default audio input in 40 ms buffers of 1280 bytes (16 kHz mono s16) and hands
// each to a block on the capture thread. Started once and stopped once; after stopRecord the
// capture cannot record again.
//
// Every byte recorded before stopRecord still reaches the block as an ordinary buffer; then
// exactly one more buffer follows while isRecording() is NO: the tail, padded with zeros.
// Engines take that buffer as the end of the audio.
class MVAudioQueueCapture {
public:
    using Block = std::function<void(const QByteArray &buffer)>;
    using LevelBlock = std::function<void(qint32 level)>;
    using FailureBlock = std::function<void(const QString &reason)>;

    static constexpr int kBufferBytes = 1280; // ceil(0.04 s * 16000) frames * 2 bytes
    static constexpr int kBuffersInFlight = 3;

    // Without an input, the default one (QAudioSource).
    explicit MVAudioQueueCapture(std::unique_ptr<AudioInput> input = nullptr);
    ~MVAudioQueueCapture();
    MVAudioQueueCapture(const MVAudioQueueCapture &) = delete;
    MVAudioQueueCapture &operator=(const MVAudioQueueCapture &) = delete;

    // Returns false (and records nothing) for a second start or a start after stopRecord.
    bool startRecordWithBlock(Block block);
    void stopRecord();
    bool isRecording() const { return m_isRecording.load(); }

    // Where levels go (the listening indicator's changeVolumeLevel); called on the capture thread.
    void setLevelBlock(LevelBlock block);
    // Told when the input is missing or fails; called on the capture thread.
    void setFailureBlock(FailureBlock block);

    // The level of a buffer in decibels: 10 * log10(sum of squared samples / byte length),
    // truncated; 0 for an empty buffer, the smallest qint32 for silence.
    static qint32 levelOf(const QByteArray &buffer);
    // levelOf, also passed to the level block.
    qint32 isQuite(const QByteArray &buffer);

    // The step for one buffer: pads it to 1280 bytes and passes it on while recording; after
    // the stop only the first buffer is passed on, without a level.
    void processAudioBuffer(const QByteArray &validBytes);

    // Buffers passed on since the last stop; the first one is the end-of-audio buffer.
    int postStopBufferCount() const { return m_postStopCount.load(); }

private:
    void receive(const QByteArray &pcm);
    void finish();

    std::unique_ptr<AudioInput> m_input;
    QMutex m_blockMutex; // guards the blocks, which the capture thread reads
    Block m_block;
    LevelBlock m_levelBlock;
    FailureBlock m_failureBlock;
    QByteArray m_pending; // capture thread only: bytes of a buffer not yet full
    std::atomic<bool> m_isRecording{false};
    std::atomic<int> m_postStopCount{0};
    bool m_started = false;
};
