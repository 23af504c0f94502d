/*
 * Drives one streaming recognition session at a time over a WebSocket.
 * beginAsrWithRecognitionLanguage abandons any earlier session, bumps the session number and opens
 * the socket. handleConnected then installs the subclass's audio feed, handleChunk turns chunks
 * into frames through framesFor, and handleTextMessage turns replies into reports through
 * resultStep. endSession tears everything down and emits the closing or failure report. Deferred
 * closures carry their session number, and those that may outlive the engine also carry a weak_ptr
 * to m_alive, so work from an older session or a destroyed engine is dropped.
 */
#include "engines/WebSocketAsrEngine.h"

#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/ServiceConfig.h"
#include "app/XLTLocalizedString.h"
#include "engines/EngineThreads.h"
#include "engines/MVAudioQueueCapture.h"
#include "platform/Platform.h"
#include "platform/time/Clock.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QWebSocket>
#include <algorithm>
#include <limits>

namespace {
Q_LOGGING_CATEGORY(lcEngines, "tarvo.engines")

// A closing handshake the service never answers ends here.
constexpr qint64 kCloseGraceMs = 2'000;
} // namespace

// The serial number and punctuation switch are read from the shared user-info singleton at each
// call, not captured; the punctuation mapping returns text unchanged.
WebSocketAsrEngine::Collaborators WebSocketAsrEngine::Collaborators::defaults() {
    Collaborators c;
    // Assigns only the AsrAudioSources base part; the members below it are set afterwards.
    static_cast<AsrAudioSources &>(c) = AsrAudioSources::defaults();
    c.serialNumber = [] { return MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem()->sn(); };
    c.puncSwitch = [] { return MVUserInfoData::sharedMVUserInfoData()->sprtPuncSwitch(); };
    c.puncMapByPuncStr = [](const QString &text) { return text; };
    return c;
}

namespace {
WebSocketAsrEngine::Collaborators &sharedCollaboratorsStore() {
    // Built from defaults on first use, then replaced whole by setSharedCollaborators.
    static WebSocketAsrEngine::Collaborators collaborators = WebSocketAsrEngine::Collaborators::defaults();
    return collaborators;
}
} // namespace

void WebSocketAsrEngine::setSharedCollaborators(Collaborators collaborators) {
    sharedCollaboratorsStore() = std::move(collaborators);
}

const WebSocketAsrEngine::Collaborators &WebSocketAsrEngine::sharedCollaborators() {
    return sharedCollaboratorsStore();
}

// A null clock or scheduler in the collaborators selects the platform's instance; the references
// are bound once here.
WebSocketAsrEngine::WebSocketAsrEngine(Collaborators collaborators, QObject *parent)
    : QObject(parent), m_collaborators(std::move(collaborators)),
      m_clock(m_collaborators.clock ? *m_collaborators.clock : Platform::clock()),
      m_scheduler(m_collaborators.scheduler ? *m_collaborators.scheduler : Platform::scheduler()) {}

WebSocketAsrEngine::~WebSocketAsrEngine() {
    // Reset first, so every pending weak_ptr check fails and closures that run after destruction
    // do nothing.
    m_alive.reset();
    cancelTimer();
    if (m_audioQueueCapture)
        m_audioQueueCapture->stopRecord();
    // Handed to EngineThreads for release rather than destroyed on this thread.
    EngineThreads::releaseOffMainThread(std::move(m_audioQueueCapture));
}

qint64 WebSocketAsrEngine::nowMs() const {
    return m_clock.nowMs();
}

std::optional<QJsonObject> WebSocketAsrEngine::messageDictionary(const QString &message) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

qint32 WebSocketAsrEngine::intValue(const QJsonValue &value) {
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // NaN compares unequal to itself; it gives 0 instead of reaching the clamp.
        if (!(number == number)) // NaN
            return 0;
        // Clamped before the cast, so 3e10 gives 2147483647; the cast truncates toward zero, so
        // 2.9 gives 2 and -2.9 gives -2.
        return qint32(std::clamp(number, double(std::numeric_limits<qint32>::min()),
                                 double(std::numeric_limits<qint32>::max())));
    }
    case QJsonValue::String: {
        // Only an optional sign and digits after leading whitespace count: "  42abc" gives 42,
        // "+7" gives 7, "abc" gives 0.
        static const QRegularExpression leadingInteger(QStringLiteral("^\\s*([+-]?\\d+)"));
        const QRegularExpressionMatch match = leadingInteger.match(value.toString());
        if (!match.hasMatch())
            return 0;
        bool ok = false;
        const qlonglong number = match.captured(1).toLongLong(&ok);
        // The capture is all digits, so conversion fails only on overflow; the sign picks the
        // limit, so "-99999999999999999999" gives the qint32 minimum.
        if (!ok) // more digits than fit
            return match.captured(1).startsWith(QLatin1Char('-')) ? std::numeric_limits<qint32>::min()
                                                                  : std::numeric_limits<qint32>::max();
        // A value that fits qlonglong but not qint32, such as "5000000000", becomes 2147483647.
        return qint32(std::clamp<qlonglong>(number, std::numeric_limits<qint32>::min(),
                                            std::numeric_limits<qint32>::max()));
    }
    default:
        return 0;
    }
}

bool WebSocketAsrEngine::boolValue(const QJsonValue &value) {
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return false;
        const QChar first = text.at(0).toLower();
        // "True" and "yes" are true by their first letter; otherwise the leading integer decides,
        // so "no" and "0" are false and "12" is true.
        return first == QLatin1Char('t') || first == QLatin1Char('y') || intValue(value) != 0;
    }
    return intValue(value) != 0;
}

QString WebSocketAsrEngine::accentOf(const QString &language) {
    // In the order they are looked for.
    static constexpr const char *kAccents[] = {"cantonese", "shanghainese", "minnanese", "lmz"};
    // The first listed accent found anywhere in the code wins, case-sensitively, so a code
    // containing both "cantonese" and "lmz" gives "cantonese".
    for (const char *accent : kAccents) {
        if (language.contains(QLatin1String(accent)))
            return QString::fromLatin1(accent);
    }
    return QStringLiteral("mandarin");
}

QString WebSocketAsrEngine::failureText() {
    // The "(-1)" suffix is appended after translation and is the same in every language.
    return XLTLocalizedString::xltAppLocalizedString("识别失败") + QStringLiteral("(-1)");
}

QString WebSocketAsrEngine::notSetUpText() {
    return XLTLocalizedString::xltAppLocalizedString("识别未设置");
}

void WebSocketAsrEngine::beginAsrWithRecognitionLanguage(const QString &language,
                                                         AsrResultCallback callback) {
    // A session still running is abandoned without a word.
    endSession(Ending::Silently);
    // A capture left from the earlier session is released; feedFromCapture creates a fresh one.
    EngineThreads::releaseOffMainThread(std::move(m_audioQueueCapture));
    m_recognizationLanguage = language;
    m_audioResultBlock = std::move(callback);
    // Incrementing the session makes every closure that still holds the previous number fail
    // isCurrent.
    ++m_session;
    m_live = true;
    m_finished = false;
    m_endRequested = false;
    m_status = StatusDone; // nothing is sent before the open event
    if (const QStringList missing = missingCredentials(); !missing.isEmpty()) {
        // Without credentials the service could only refuse, after learning the mouse's serial number.
        ServiceConfig::logUnconfigured(QStringLiteral("recognition"), missing);
        // The not-set-up report is queued so the callback never runs inside this call. isCurrent
        // drops it if another session has begun meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this, session = m_session] {
                if (isCurrent(session)) {
                    m_live = false;
                    report({false, notSetUpText(), true, AsrConnectionFailed});
                }
            },
            Qt::QueuedConnection);
        return;
    }
    requestWebSocket();
}

void WebSocketAsrEngine::endAsr() {
    // Recorded even before the connection opens, so handleConnected and feedFromCapture can act on
    // the release later.
    m_endRequested = true;
    // The capture hands over what it still holds, then its end-of-audio buffer ends the stream.
    if (m_live && m_audioQueueCapture)
        m_audioQueueCapture->stopRecord();
    scheduleLinkEnd();
}

void WebSocketAsrEngine::scheduleLinkEnd() {
    // Only a live, connected session fed by a link, and not yet past its last frame, needs the
    // fallback.
    if (!m_live || !m_isConnected || !m_linkFeed || m_status >= StatusDone)
        return;
    // The mouse may send nothing more after the release, and then no report carries the flag.
    m_scheduler.schedule(kLinkEndWaitMs, [this, alive = std::weak_ptr<int>(m_alive), session = m_session] {
        if (alive.lock() && isCurrent(session) && m_status < StatusDone) {
            qCInfo(lcEngines) << "no last audio report after the release: the audio ends here";
            // An empty chunk flagged as the end: handleChunk sends the end frames and arms the
            // final-result time-out.
            handleChunk(session, QByteArray(), true);
        }
    });
}

void WebSocketAsrEngine::requestWebSocket() {
    // Copied so that every handler of this socket checks the session that opened it.
    const quint64 session = m_session;
    // Parented to the engine, so a socket still open is deleted along with the engine.
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket->setMaxAllowedIncomingMessageSize(kMaxIncomingMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(kMaxIncomingMessageBytes);
    // Queued, so that no report reaches the caller before beginAsrWithRecognitionLanguage returns.
    connect(
        socket, &QWebSocket::connected, this, [this, session] { handleConnected(session); },
        Qt::QueuedConnection);
    connect(
        socket, &QWebSocket::textMessageReceived, this,
        [this, session](const QString &message) { handleTextMessage(session, message); },
        Qt::QueuedConnection);
    connect(
        socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
        [this, session, socket = QPointer<QWebSocket>(socket)](QAbstractSocket::SocketError error) {
            if (!isCurrent(session))
                return;
            qCWarning(lcEngines) << "recognition connection failed:" << error
                                 << (socket ? socket->errorString() : QString());
            endSession(Ending::Failed);
        },
        Qt::QueuedConnection);
    connect(
        socket, &QWebSocket::disconnected, this,
        [this, session, socket = QPointer<QWebSocket>(socket)] {
            if (!isCurrent(session))
                return;
            qCInfo(lcEngines) << "recognition connection closed:"
                              << (socket ? socket->closeCode() : QWebSocketProtocol::CloseCodeNormal)
                              << (socket ? socket->closeReason() : QString());
            // Qt may tell of a refused connection by its close alone: a connection that never
            // opened has failed.
            endSession(m_isConnected ? Ending::Closed : Ending::Failed);
        },
        Qt::QueuedConnection);
    m_webSocket = socket;

    // The connection time-out takes the engine's single timer slot.
    cancelTimer();
    m_timer = m_scheduler.schedule(kConnectTimeoutMs, [this, alive = std::weak_ptr<int>(m_alive), session] {
        // The m_isConnected check makes it harmless if it runs after the connection opened.
        if (!alive.lock() || !isCurrent(session) || m_isConnected)
            return;
        // Cleared before endSession, so its cancelTimer does not cancel the task already running.
        m_timer = 0;
        qCWarning(lcEngines) << "recognition connection timed out";
        endSession(Ending::Failed);
    });
    // Opened last, after every handler is connected and the timer is armed.
    socket->open(QNetworkRequest(connectionUrl()));
}

void WebSocketAsrEngine::handleConnected(quint64 session) {
    if (!isCurrent(session))
        return;
    // Clears the connection time-out; the slot stays empty until the end of the audio arms the
    // final-result time-out.
    cancelTimer();
    m_isConnected = true;
    m_status = StatusOpen;
    // installFeed sets this again for a receiver or Bluetooth feed; a capture feed leaves it
    // false, so scheduleLinkEnd ignores it.
    m_linkFeed = false;
    installFeed();
    if (m_endRequested)
        scheduleLinkEnd(); // the key was released before the connection opened
}

void WebSocketAsrEngine::feedFromReceiver() {
    // Set before the feed is installed, so scheduleLinkEnd knows that a link supplies the audio.
    m_linkFeed = true;
    m_collaborators.fromRowdata(
        [this, alive = std::weak_ptr<int>(m_alive), session = m_session](const QByteArray &pcm, bool isLast) {
            if (alive.lock())
                handleChunk(session, pcm, isLast);
        });
}

void WebSocketAsrEngine::feedFromBluetooth() {
    m_linkFeed = true;
    m_collaborators.installBluetoothPcm(
        [this, alive = std::weak_ptr<int>(m_alive), session = m_session](const QByteArray &pcm, bool isLast) {
            if (alive.lock())
                handleChunk(session, pcm, isLast);
        });
}

void WebSocketAsrEngine::feedFromCapture() {
    // Any earlier capture is handed off before a new one takes its place.
    EngineThreads::releaseOffMainThread(std::move(m_audioQueueCapture));
    m_audioQueueCapture = std::make_unique<MVAudioQueueCapture>(m_collaborators.audioInputFactory());
    MVAudioQueueCapture *capture = m_audioQueueCapture.get();
    const quint64 session = m_session;
    const std::weak_ptr<int> alive = m_alive;
    capture->setLevelBlock(m_collaborators.captureLevel);
    // Both blocks run on the capture thread; the chunk travels to the socket's thread.
    capture->setFailureBlock([this, alive, session](const QString &reason) {
        EngineThreads::onMainThread(alive,
                                    [this, session, reason] { handleCaptureFailure(session, reason); });
    });
    capture->startRecordWithBlock([this, alive, session, capture](const QByteArray &buffer) {
        // Read on the capture thread as the buffer arrives: a buffer delivered after recording
        // stopped is flagged as the end of audio.
        const bool endOfAudio = !capture->isRecording();
        EngineThreads::onMainThread(
            alive, [this, session, buffer, endOfAudio] { handleChunk(session, buffer, endOfAudio); });
    });
    if (m_endRequested)
        capture->stopRecord(); // the key was released before the connection opened
}

void WebSocketAsrEngine::handleChunk(quint64 session, const QByteArray &pcm, bool endOfAudio) {
    // Drops chunks of an old session, chunks that arrive before the connection opens, and chunks
    // after the last frame.
    if (!isCurrent(session) || !m_isConnected || m_status >= StatusDone)
        return;
    QList<QByteArray> frames;
    // If the audio ends before any chunk was sent, the frames are an open frame with empty audio
    // and then the end frame; otherwise only the end frame.
    if (endOfAudio) {
        // A stream that ends before its first chunk still opens, so the service can finish it.
        if (m_status == StatusOpen)
            frames = framesFor(StatusOpen, QByteArray());
        m_status = StatusEnded;
        frames += framesFor(StatusEnded, pcm);
        // StatusEnded lasts only while the end frame is built; StatusDone drops every later chunk.
        m_status = StatusDone;
        cancelTimer();
        // The single slot now bounds the wait for the final result; expiry ends the session as
        // Closed, which still gives the caller a last report.
        m_timer =
            m_scheduler.schedule(kFinalResultTimeoutMs, [this, alive = std::weak_ptr<int>(m_alive), session] {
                if (!alive.lock() || !isCurrent(session))
                    return;
                m_timer = 0;
                qCWarning(lcEngines) << "no final result after the end of the audio";
                endSession(Ending::Closed);
            });
    } else if (m_status == StatusOpen) {
        // The first real chunk carries the opening frames and moves the stream to streaming.
        frames = framesFor(StatusOpen, pcm);
        m_status = StatusStreaming;
    } else {
        frames = framesFor(StatusStreaming, pcm);
    }
    send(frames);
}

void WebSocketAsrEngine::send(const QList<QByteArray> &frames) {
    // Frames are discarded once endSession has cleared the socket, or once the QPointer has nulled
    // itself after deletion.
    if (!m_webSocket)
        return;
    for (const QByteArray &frame : frames)
        m_webSocket->sendBinaryMessage(frame);
}

void WebSocketAsrEngine::handleTextMessage(quint64 session, const QString &message) {
    // Messages after the final result are ignored even if the service keeps sending.
    if (!isCurrent(session) || m_finished)
        return;
    const std::optional<QJsonObject> dictionary = messageDictionary(message);
    if (!dictionary) {
        qCWarning(lcEngines) << "ignored a result message that is not a JSON object";
        return;
    }
    const ResultStep step = resultStep(*dictionary);
    for (const Report &r : step.reports) {
        report(r);
        // A report may call back into begin and start a new session; this check keeps the rest of
        // the step from reaching it.
        if (!isCurrent(session))
            return; // the callback started another session
    }
    if (step.finished) {
        m_finished = true;
        // After the service's own reports, the Closed ending adds one more: no success, empty
        // text, last.
        endSession(Ending::Closed);
    }
}

void WebSocketAsrEngine::handleCaptureFailure(quint64 session, const QString &reason) {
    if (!isCurrent(session))
        return;
    qCWarning(lcEngines) << "the default audio input did not start:" << reason;
    endSession(Ending::Failed);
}

void WebSocketAsrEngine::endSession(Ending ending) {
    // At most one ending per session: a second call, or a call with no live session, does nothing.
    if (!m_live)
        return;
    m_live = false;
    m_isConnected = false;
    m_status = StatusDone;
    cancelTimer();
    if (m_audioQueueCapture)
        m_audioQueueCapture->stopRecord();
    if (QWebSocket *socket = m_webSocket) {
        m_webSocket = nullptr;
        // Cuts every signal of the socket to this engine, so its disconnected or error signals
        // cannot end a later session.
        socket->disconnect(this);
        // Only a Closed ending of a socket still connected gets a closing handshake; other endings
        // abort at once.
        if (ending == Ending::Closed && socket->state() == QAbstractSocket::ConnectedState) {
            // Our side of a normal end: a closing handshake, bounded in time.
            connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            socket->close();
            // A QPointer, because after a completed handshake the socket may already be gone when
            // the grace task runs.
            m_scheduler.schedule(kCloseGraceMs, [socket = QPointer<QWebSocket>(socket)] {
                if (socket) {
                    socket->abort();
                    socket->deleteLater();
                }
            });
        } else {
            socket->abort();
            socket->deleteLater();
        }
    }
    switch (ending) {
    // A silent ending reports nothing, so abandoning a session for a new one makes no callback.
    case Ending::Silently:
        return;
    case Ending::Closed:
        report({false, QString(), true, AsrConnectionFailed});
        return;
    case Ending::Failed:
        report({false, failureText(), true, AsrConnectionFailed});
        return;
    }
}

void WebSocketAsrEngine::report(const Report &r) {
    // The copy keeps the running callback intact even if it starts a new session that overwrites
    // m_audioResultBlock.
    const AsrResultCallback callback = m_audioResultBlock; // it may replace itself
    if (callback)
        callback(r.success, r.text, r.isLast, r.resultType);
}

void WebSocketAsrEngine::cancelTimer() {
    // Zero means no timer is pending; resetting the id makes a second call cancel nothing.
    if (m_timer)
        m_scheduler.cancel(m_timer);
    m_timer = 0;
}
