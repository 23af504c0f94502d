#pragma once

#include <QByteArray>

// One utterance being recognised. Every call may come from any thread and returns at once;
// audio is taken in the order it is appended.
class SpeechRecognitionTask {
public:
    virtual ~SpeechRecognitionTask() = default;
    // 16 kHz mono signed 16-bit little-endian samples.
    virtual void appendAudio(const QByteArray &pcm) = 0;
    // No more audio follows; the final result comes next.
    virtual void endAudio() = 0;
    // Nothing more is reported for this task.
    virtual void cancel() = 0;
};
