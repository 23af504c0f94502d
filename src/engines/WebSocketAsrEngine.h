#pragma once

#include "engines/AsrAudioSources.h"
#include "engines/AsrEngine.h"
#include "platform/time/Scheduler.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWebSocket>
#include <memory>
#include <optional>

class Clock;
class MVAudioQueueCapture;

// What the cloud engines share: one WebSocket connection per session, audio from the receiver,
// the Bluetooth link or the default input, the streaming state that turns chunks into the
// service's frames, and the reports of failures and closes. Each engine adds its protocol: the
// connection URL, the frames and the result step.
//
// Everything runs on the main thread. Capture buffers arrive on the capture thread and are
// queued to it, so the socket is only ever used from its own thread. Every closure carries its
// session, and nothing of an earlier session reaches a later one.
class WebSocketAsrEngine : public QObject, public AsrEngine {
    Q_OBJECT
public:
    struct Collaborators : AsrAudioSources {
        Clock *clock = nullptr;                                   // null: the platform's
        Scheduler *scheduler = nullptr;                           // null: the platform's
        std::function<QString()> serialNumber;                    // sn of the mouse record
        std::function<bool()> puncSwitch;                         // sprtPuncSwitch of the preferences
        std::function<QString(const QString &)> puncMapByPuncStr; // spoken punctuation word to its mark
        std::function<void(qint32 level)> captureLevel;           // the listening indicator's level

        // The shared preferences and mouse record; punctuation words are left as they are until
        // the application wires the mapping.
        static Collaborators defaults();
    };

    // The collaborators of the three shared instances; set before their first use (main.cpp).
    static void setSharedCollaborators(Collaborators collaborators);
    static const Collaborators &sharedCollaborators();

    // One call of the result callback.
    struct Report {
        bool success;
        QString text;
        bool isLast;
        qint64 resultType;
        friend bool operator==(const Report &, const Report &) = default;
    };
    // What one result message asks for: reports in order, and whether the utterance is done.
    struct ResultStep {
        QList<Report> reports;
        bool finished = false;
    };

    // Streaming state of a session.
    enum Status : qint64 {
        StatusOpen = 0,      // connection open, nothing sent
        StatusStreaming = 1, // audio flowing
        StatusEnded = 2,     // end of audio reached
        StatusDone = 3,      // last frame sent or session over: chunks are dropped
    };

    // Opening the connection may take this long (the request's time-out).
    static constexpr qint64 kConnectTimeoutMs = 60'000;
    // After the end of the audio the service has this long to finish before the engine closes.
    static constexpr qint64 kFinalResultTimeoutMs = 15'000;
    // A link whose last audio report never comes after the release ends its audio this late.
    static constexpr qint64 kLinkEndWaitMs = 300;
    // Results are small; a bigger message is a broken or hostile service.
    static constexpr qint64 kMaxIncomingMessageBytes = 1 << 20;

    ~WebSocketAsrEngine() override;
    WebSocketAsrEngine(const WebSocketAsrEngine &) = delete;
    WebSocketAsrEngine &operator=(const WebSocketAsrEngine &) = delete;

    void beginAsrWithRecognitionLanguage(const QString &language, AsrResultCallback callback) final;
    void endAsr() override;

    QString recognizationLanguage() const { return m_recognizationLanguage; }
    AsrResultCallback audioResultBlock() const { return m_audioResultBlock; }
    QWebSocket *webSocket() const { return m_webSocket; }
    MVAudioQueueCapture *audioQueueCapture() const { return m_audioQueueCapture.get(); }
    qint64 status() const { return m_status; }
    bool isConnected() const { return m_isConnected; }

    // Opens the session's connection.
    void requestWebSocket();

    // The JSON object a text message holds; none for anything else (not JSON, an array).
    static std::optional<QJsonObject> messageDictionary(const QString &message);
    // A member read as the services' clients read it: numbers truncated, strings by their
    // leading digits ("0", "10105"), booleans as 1 or 0, anything else 0.
    static qint32 intValue(const QJsonValue &value);
    // true, a non-zero number, or a string starting with "t", "y" or a non-zero digit.
    static bool boolValue(const QJsonValue &value);
    // The accent a language code names ("cantonese", "shanghainese", "minnanese", "lmz"), else
    // "mandarin".
    static QString accentOf(const QString &language);
    // The text of a failure report: "识别失败(-1)" in the interface language.
    static QString failureText();
    // What the user sees when no engine can recognise: neither credentials nor an offline model.
    static QString notSetUpText();

protected:
    explicit WebSocketAsrEngine(Collaborators collaborators, QObject *parent = nullptr);

    const Collaborators &collaborators() const { return m_collaborators; }
    qint64 nowMs() const;
    bool punctuationOn() const { return m_collaborators.puncSwitch(); }
    // Spoken punctuation words become marks only while the service adds no punctuation itself.
    std::function<QString(const QString &)> spokenPunctuation() const {
        return punctuationOn() ? nullptr : m_collaborators.puncMapByPuncStr;
    }

    // The connection URL of a new session.
    virtual QUrl connectionUrl() = 0;
    // The open event: install the session's audio feed.
    virtual void installFeed() = 0;
    // The messages for one chunk: StatusOpen the first chunk, StatusStreaming the others,
    // StatusEnded the chunk that signalled the end of the audio.
    virtual QList<QByteArray> framesFor(Status status, const QByteArray &pcm) = 0;
    // Turns one result message into reports.
    virtual ResultStep resultStep(const QJsonObject &message) = 0;
    // The services.ini keys of the credentials the engine lacks; a session without them opens
    // no connection.
    virtual QStringList missingCredentials() const { return {}; }

    // The three feeds.
    void feedFromReceiver();
    void feedFromCapture();
    void feedFromBluetooth();

private:
    enum class Ending { Silently, Closed, Failed };

    void handleChunk(quint64 session, const QByteArray &pcm, bool endOfAudio);
    void handleConnected(quint64 session);
    void handleTextMessage(quint64 session, const QString &message);
    void handleCaptureFailure(quint64 session, const QString &reason);
    // After the release, ends a link's audio unless its flagged last report comes first.
    void scheduleLinkEnd();
    // Ends the running session: capture stopped, connection closed, timers cancelled; then the
    // close or failure report, if any.
    void endSession(Ending ending);
    void send(const QList<QByteArray> &frames);
    void report(const Report &r);
    bool isCurrent(quint64 session) const { return session == m_session && m_live; }
    void cancelTimer();

    Collaborators m_collaborators;
    Clock &m_clock;
    Scheduler &m_scheduler;

    QString m_recognizationLanguage;
    AsrResultCallback m_audioResultBlock;
    QPointer<QWebSocket> m_webSocket;
    std::unique_ptr<MVAudioQueueCapture> m_audioQueueCapture;
    qint64 m_status = StatusDone;
    bool m_isConnected = false;

    quint64 m_session = 0;
    bool m_live = false;           // from begin until the session's last report
    bool m_finished = false;       // the service has given its final result
    bool m_endRequested = false;   // endAsr came; a capture that starts later stops at once
    bool m_linkFeed = false;       // audio comes from the receiver or the Bluetooth link
    Scheduler::TaskId m_timer = 0; // connection time-out, then the final-result time-out
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
