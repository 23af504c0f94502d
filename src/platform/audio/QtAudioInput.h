#pragma once

#include "platform/audio/AudioInput.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QAudioSource;
class QIODevice;
class QThread;

// AudioInput on QAudioSource (PulseAudio), recording on a thread of its own so that a busy
// main thread never makes the input overrun.
class QtAudioInput final : public QObject, public AudioInput {
    Q_OBJECT
public:
    QtAudioInput();
    ~QtAudioInput() override;

    void start(Handlers handlers, int bufferBytes) override;
    void stop() override;

    // Whether the system offers any audio input at all.
    static bool hasAudioInput();

private:
    // Both run on m_thread.
    void open(int bufferBytes);
    void close();
    void fail(const QString &reason);

    Handlers m_handlers;
    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr; // lives on m_thread; owns the source
    QAudioSource *m_source = nullptr;
    QIODevice *m_device = nullptr;
    bool m_started = false;
    bool m_failed = false;
};
