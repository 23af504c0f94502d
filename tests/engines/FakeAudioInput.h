#pragma once

#include "platform/audio/AudioInput.h"

#include <QThread>
#include <atomic>

// An audio input the test drives: feed() delivers bytes as the capture thread would,
// stop() hands over the stop at once unless the test holds it back.
class FakeAudioInput final : public AudioInput {
public:
    struct State {
        Handlers handlers;
        int bufferBytes = 0;
        int starts = 0;
        bool stopRequested = false;
        bool holdStop = false;
        std::atomic<QThread *> destroyedOn{nullptr};
    };

    explicit FakeAudioInput(std::shared_ptr<State> state = std::make_shared<State>())
        : m_state(std::move(state)) {}
    ~FakeAudioInput() override { m_state->destroyedOn = QThread::currentThread(); }

    void start(Handlers handlers, int bufferBytes) override {
        m_state->handlers = std::move(handlers);
        m_state->bufferBytes = bufferBytes;
        ++m_state->starts;
    }
    void stop() override {
        m_state->stopRequested = true;
        if (!m_state->holdStop)
            completeStop();
    }

    void feed(const QByteArray &pcm) { m_state->handlers.data(pcm); }
    void completeStop() {
        if (m_state->handlers.stopped)
            m_state->handlers.stopped();
    }
    void fail(const QString &reason) { m_state->handlers.failed(reason); }
    State &state() { return *m_state; }

private:
    std::shared_ptr<State> m_state;
};
