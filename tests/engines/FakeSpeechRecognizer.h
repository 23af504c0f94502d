#pragma once

#include "engines/SpeechRecognizer.h"

#include <QList>
#include <QMutex>

// A recogniser the test scripts: it records what each task was given and reports what the
// test tells it to, from whichever thread the test calls it on.
class FakeSpeechRecognizer final : public SpeechRecognizer {
public:
    // Records what the engine did to it. appendAudio concatenates every chunk into audio and
    // counts the calls, so a test can check both the bytes and how they were split.
    struct Task final : SpeechRecognitionTask {
        ResultHandler handler;
        Channel channel = Channel::Microphone;
        // mutable so that the const getters isEnded and receivedAudio can lock it.
        mutable QMutex mutex;
        QByteArray audio;
        int appends = 0;
        bool ended = false;
        bool cancelled = false;

        void appendAudio(const QByteArray &pcm) override {
            QMutexLocker l(&mutex);
            audio += pcm;
            ++appends;
        }
        void endAudio() override {
            QMutexLocker l(&mutex);
            ended = true;
        }
        void cancel() override {
            QMutexLocker l(&mutex);
            cancelled = true;
        }
        // Calls the engine's handler directly on the caller's thread and holds no lock, so the
        // test picks the thread a result arrives on.
        void report(Result::Kind kind, const QString &text = QString()) { handler({kind, text}); }
        bool isEnded() const {
            QMutexLocker l(&mutex);
            return ended;
        }
        QByteArray receivedAudio() const {
            QMutexLocker l(&mutex);
            return audio;
        }
    };

    // The two flags are independent, so a test can set both or neither.
    explicit FakeSpeechRecognizer(QString locale, bool available = true, bool unavailable = false)
        : m_locale(std::move(locale)), m_available(available), m_unavailable(unavailable) {}

    QString localeIdentifier() const override { return m_locale; }
    bool isAvailable() const override { return m_available; }
    bool isUnavailable() const override { return m_unavailable; }
    void setAvailabilityHandler(AvailabilityHandler handler) override {
        availabilityHandler = std::move(handler);
    }
    // The returned pointer is shared with tasks, so the task outlives the engine's copy and can
    // still be inspected once the engine drops it.
    std::shared_ptr<SpeechRecognitionTask> recognitionTask(ResultHandler handler, Channel channel) override {
        auto task = std::make_shared<Task>();
        task->handler = std::move(handler);
        task->channel = channel;
        tasks << task;
        return task;
    }

    AvailabilityHandler availabilityHandler;
    QList<std::shared_ptr<Task>> tasks;

private:
    QString m_locale;
    bool m_available;
    bool m_unavailable;
};
