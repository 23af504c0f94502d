/*
 * Drives the web window from messages on an AssistantChannel and answers over the same channel.
 * The constructor fills the start-address, toast and device-query slots of the window's
 * collaborators before building the controller, so those controller calls come back here and go
 * out on the channel. Device queries wait in an ordered map under increasing ids until a matching
 * answer arrives. A show stops the idle timer and is reported once the window gets focus or the
 * focus wait runs out. Closing the window restarts the idle timer; its expiry or the channel
 * closing runs quit, guarded so it runs only once.
 */
#include "assistant/AssistantHelper.h"

#include "assistant/AssistantLog.h"
#include "assistant/client/AssistantChannel.h"

#include <QGuiApplication>
#include <QJsonValue>
#include <QWidget>
#include <QWindow>

namespace {
using namespace AssistantOp;

bool sameOrigin(const QUrl &a, const QUrl &b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port();
}
} // namespace

AssistantHelper::AssistantHelper(AssistantChannel *channel, MVWebViewWindowController::Collaborators window,
                                 std::function<void()> quit, QObject *parent)
    : QObject(parent), m_channel(channel), m_scheduler(window.scheduler), m_quit(std::move(quit)),
      m_assistant(window.baseUrl) {
    // Lets the controller load the address of the last accepted show; it is empty until then.
    window.startAddress = [this] { return m_startAddress; };
    window.toast = [this](const QString &text) {
        if (m_channel)
            m_channel->send(QString::fromLatin1(kToast), {{QStringLiteral("text"), text}});
    };
    window.deviceQuery = [this](const QUrl &origin, const QJsonValue &request,
                                std::function<void(const QJsonObject &)> answer) {
        // Ids only grow and the map is ordered, so begin() is the oldest: with 16 pending under
        // ids 1 to 16, a 17th query erases id 1, and that answer is never called.
        if (m_queries.size() >= kMostPendingQueries)
            m_queries.erase(m_queries.begin());
        const qint64 id = ++m_nextQuery;
        m_queries.emplace(id, std::move(answer));
        if (m_channel)
            m_channel->send(QString::fromLatin1(kDeviceQuery),
                            {{QStringLiteral("id"), id},
                             {QStringLiteral("origin"), origin.toString(QUrl::FullyEncoded)},
                             {QStringLiteral("request"), request}});
    };
    // Built only after the three slots above are filled, because the collaborators are moved into
    // it.
    m_controller = std::make_unique<MVWebViewWindowController>(std::move(window));
    connect(m_controller.get(), &MVWebViewWindowController::windowClosed, this,
            &AssistantHelper::startIdleTimer);
    connect(channel, &AssistantChannel::messageReceived, this, &AssistantHelper::handleMessage);
    connect(channel, &AssistantChannel::closed, this, [this](const QString &reason) {
        if (!reason.isEmpty())
            qCWarning(lcAssistantHelper).noquote() << "the channel to tarvo was closed:" << reason;
        else
            qCInfo(lcAssistantHelper) << "tarvo closed the channel; ending";
        // m_quitting keeps quit from running a second time when the idle exit already ran it.
        if (!m_quitting && m_quit) {
            m_quitting = true;
            m_quit();
        }
    });
    // Started for a showing; if none comes, it is not kept.
    startIdleTimer();
}

// The timers and the focus watch capture this, so they are cancelled first; the channel is
// disconnected so that no message reaches a half-destroyed object.
AssistantHelper::~AssistantHelper() {
    m_scheduler.cancel(m_idleTimer);
    m_scheduler.cancel(m_focusTimer);
    disconnect(m_focusWatch);
    if (m_channel)
        m_channel->disconnect(this);
}

// Each malformed message goes to refuse; an unknown op is quoted in the log cut to 40 characters.
void AssistantHelper::handleMessage(const QString &op, const QJsonObject &message) {
    if (op == QLatin1String(kShow)) {
        show(message);
    } else if (op == QLatin1String(kAiPress)) {
        const QJsonValue value = message.value(QLatin1String("value"));
        if (!value.isBool())
            return refuse(QStringLiteral("an assistant-key state that is not a truth value"));
        m_controller->setIsAiPress(value.toBool());
    } else if (op == QLatin1String(kInject)) {
        const QJsonValue payload = message.value(QLatin1String("payload"));
        const QJsonValue callback = message.value(QLatin1String("callback"));
        if (!payload.isString() || !callback.isString())
            return refuse(QStringLiteral("a script without its payload and callback"));
        m_controller->injectJsCode(payload.toString(), callback.toString());
    } else if (op == QLatin1String(kClose)) {
        if (QWidget *window = m_controller->window())
            window->close();
        // close() has already hidden the window, so the visibility check in startIdleTimer lets
        // the timer start.
        startIdleTimer();
    } else if (op == QLatin1String(kDeviceAnswer)) {
        const QJsonValue id = message.value(QLatin1String("id"));
        const QJsonValue reply = message.value(QLatin1String("reply"));
        if (!id.isDouble() || !reply.isObject())
            return refuse(QStringLiteral("a device answer without its number and reply"));
        // The id travels as a JSON number; an unknown or already evicted id is ignored rather than
        // refused.
        const auto query = m_queries.find(qint64(id.toDouble()));
        if (query == m_queries.end())
            return; // dropped meanwhile
        // The callback is moved out and its entry erased before it runs, so a callback that starts
        // a new query cannot disturb this entry.
        const auto answer = std::move(query->second);
        m_queries.erase(query);
        answer(reply.toObject());
    } else {
        refuse(QStringLiteral("an unknown message \"%1\"").arg(op.left(40)));
    }
}

void AssistantHelper::show(const QJsonObject &message) {
    const QUrl url(message.value(QLatin1String("url")).toString(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return refuse(QStringLiteral("a start address that is not a web address"));
    // tarvo signs the configured assistant's address; the window shows no other site first.
    if (!m_assistant.isEmpty() && !sameOrigin(url, m_assistant))
        return refuse(QStringLiteral("a start address of another site than the configured assistant"));
    // Only a show that passed both checks stops the pending idle exit and replaces the start
    // address.
    m_scheduler.cancel(m_idleTimer);
    m_idleTimer = 0;
    m_startAddress = url;
    const QJsonValue aiPress = message.value(QLatin1String("aiPress"));
    if (aiPress.isBool())
        m_controller->setIsAiPress(aiPress.toBool());
    m_controller->showWebView();
    reportShownWhenFocused();
}

// showWebView builds no window when no base address is set, so that case is reported unfocused at
// once.
void AssistantHelper::reportShownWhenFocused() {
    QWidget *window = m_controller->window();
    if (!window) {
        reportShown(false);
        return;
    }
    if (window->isActiveWindow()) {
        reportShown(true);
        return;
    }
    // A second show during the wait adds no watch and no timer; the pending wait sends the single
    // report.
    if (m_awaitingFocus)
        return;
    m_awaitingFocus = true;
    const QPointer<QWidget> watched(window);
    m_focusWatch =
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this, watched](QWindow *focus) {
            if (watched && focus && focus == watched->windowHandle())
                reportShown(true);
        });
    // If the window has not taken focus after kFocusWaitMs (1500 ms), it is reported shown but
    // unfocused.
    m_focusTimer = m_scheduler.schedule(kFocusWaitMs, [this] {
        m_focusTimer = 0;
        qCInfo(lcAssistantHelper) << "the window was shown without getting the focus";
        reportShown(false);
    });
}

// Whichever comes first, focus or the timeout, ends the wait and clears both, so the other cannot
// send a second report.
void AssistantHelper::reportShown(bool focused) {
    m_awaitingFocus = false;
    disconnect(m_focusWatch);
    m_scheduler.cancel(m_focusTimer);
    m_focusTimer = 0;
    if (m_channel)
        m_channel->send(QString::fromLatin1(kShown), {{QStringLiteral("focused"), focused}});
}

// A visible window keeps the program alive; otherwise any earlier timer is replaced, so the five
// minutes count from the latest close.
void AssistantHelper::startIdleTimer() {
    if (QWidget *window = m_controller->window(); window && window->isVisible())
        return;
    m_scheduler.cancel(m_idleTimer);
    m_idleTimer = m_scheduler.schedule(kIdleExitMs, [this] {
        m_idleTimer = 0;
        exitIdle();
    });
}

void AssistantHelper::exitIdle() {
    if (m_quitting)
        return;
    qCInfo(lcAssistantHelper) << "the window stayed closed for" << kIdleExitMs / 1000 << "s; ending";
    m_quitting = true;
    if (m_channel) {
        // The exit notice is sent and flushed before m_quit is called.
        m_channel->send(QString::fromLatin1(kExiting));
        m_channel->flush();
    }
    if (m_quit)
        m_quit();
}

// Logs the reason and closes the channel with it, so a single bad message ends the exchange.
void AssistantHelper::refuse(const QString &reason) {
    qCWarning(lcAssistantHelper).noquote() << "refused from tarvo:" << reason;
    if (m_channel)
        m_channel->close(reason);
}
