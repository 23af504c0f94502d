#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The computer's default audio input as 16 kHz mono signed 16-bit little-endian PCM.
// Handlers run on the input's own capture thread; owners hop to their thread themselves.
class AudioInput {
public:
    struct Handlers {
        std::function<void(const QByteArray &pcm)> data;
        // After stop(): every byte recorded before the stop has gone to data.
        std::function<void()> stopped;
        // The input is missing or failed; nothing more is delivered.
        std::function<void(const QString &reason)> failed;
    };

    static constexpr int kSampleRate = 16000;
    static constexpr int kBytesPerFrame = 2;

    virtual ~AudioInput() = default;
    // Starts recording; returns at once. A start on an input that has started before fails.
    virtual void start(Handlers handlers, int bufferBytes) = 0;
    // Stops recording; returns at once, stopped follows.
    virtual void stop() = 0;
};
