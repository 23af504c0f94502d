/*
 * Runs the assistant window in a separate helper process and talks to it over an AssistantChannel.
 * showWebView starts the helper on demand. startHelper listens on a per-process local socket and
 * launches the program with that path. acceptConnection turns the first connection into the
 * channel and sends any pending show. The state moves Stopped → Starting → Connected and back to
 * Stopped, and m_launch numbers each start so that late timers and end callbacks of an earlier
 * helper are ignored.
 */
#include "assistant/client/AssistantClient.h"

#include "app/MVMouseInfoItem.h"
#include "app/MVToastManager.h"
#include "app/MVUserInfoData.h"
#include "app/ServiceConfig.h"
#include "app/XLTLocalizedString.h"
#include "assistant/client/AssistantChannel.h"
#include "assistant/client/AssistantClientLog.h"
#include "platform/InstallLayout.h"
#include "platform/Platform.h"
#include "platform/net/PrimaryInterface.h"
#include "platform/time/Clock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <memory>

namespace {
using namespace AssistantOp;

// The longest text a toast of the helper may show.
constexpr qsizetype kMostToastCharacters = 200;

// Scheme and host compare case-insensitively and ports exactly; an empty host fails. port() is -1
// when absent, so an address with an explicit default port does not match one without.
bool sameOrigin(const QUrl &a, const QUrl &b) {
    return a.isValid() && b.isValid() && !a.host().isEmpty() &&
           a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port();
}

// Starts program with --channel and the socket path and returns a stop function that kills it if
// still running. The shared once holder makes ended run at most once, even if both finished and
// errorOccurred fire.
AssistantClient::Stop startProcess(const QString &program, const QString &channelPath,
                                   std::function<void()> ended) {
    auto *process = new QProcess;
    // Its diagnostics land where ours do: the launch's log.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto once = std::make_shared<std::function<void()>>(std::move(ended));
    const auto finish = [process, once] {
        if (*once)
            std::exchange(*once, nullptr)();
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::finished, process, finish);
    QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
        // Other errors, such as a crash, are followed by finished, so only FailedToStart needs to
        // finish here.
        if (error == QProcess::FailedToStart)
            finish();
    });
    // With no program, ended still runs, but queued, so the caller has stored the returned stop
    // first and treats this as a failed start.
    if (program.isEmpty()) {
        QMetaObject::invokeMethod(process, finish, Qt::QueuedConnection);
        return [] {};
    }
    process->start(program, {QStringLiteral("--channel"), channelPath});
    // The guard turns the stop function into a no-op once the finished process object has been
    // deleted.
    const QPointer<QProcess> guard(process);
    return [guard] {
        if (guard && guard->state() != QProcess::NotRunning)
            guard->kill();
    };
}
} // namespace

AssistantClient *AssistantClient::sharedAssistantClient() {
    // Lives until the process ends, like the helper it starts.
    static auto *client = new AssistantClient(defaultCollaborators());
    return client;
}

AssistantClient::Collaborators AssistantClient::defaultCollaborators() {
    const ServiceConfig &config = ServiceConfig::shared();
    return Collaborators{
        .baseUrl = config.value(QStringLiteral("assistant_url")),
        .pageKey = config.value(QStringLiteral("assistant_key")),
        .serialNumber = [] { return MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem()->sn(); },
        .mouseType = [] { return MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem()->type(); },
        .hardwareAddress = [] { return PrimaryInterface::current().hardwareAddress(); },
        .clock = Platform::clock(),
        .scheduler = Platform::scheduler(),
        .toast = [](const QString &text) { MVToastManager::sharedMVToastManager()->showText(text); },
        .channelFolder =
            QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/tarvo"),
        .startHelper =
            [](const QString &channelPath, std::function<void()> ended) {
                const QString program =
                    InstallLayout::installedOrBuilt(TARVO_INSTALLED_ASSISTANT, TARVO_BUILT_ASSISTANT);
                if (program.isEmpty())
                    qCWarning(lcAssistantClient) << "the assistant helper tarvo-assistant is not installed";
                return startProcess(program, channelPath, std::move(ended));
            },
    };
}

AssistantClient::AssistantClient(Collaborators collaborators, QObject *parent)
    : QObject(parent), m_c(std::move(collaborators)) {}

// Detaching from the channel first keeps its closed signal during teardown out of channelClosed.
// After that the helper is killed, the socket file is removed and both timers are cancelled.
AssistantClient::~AssistantClient() {
    if (m_channel)
        m_channel->disconnect(this);
    if (m_stop)
        std::exchange(m_stop, nullptr)();
    stopServer();
    m_c.scheduler.cancel(m_connectTimer);
    m_c.scheduler.cancel(m_shownTimer);
}

void AssistantClient::setIsAiPress(bool isAiPress) {
    // The flag is kept, so a helper that connects later still gets it from acceptConnection.
    m_isAiPress = isAiPress;
    if (m_state == State::Connected)
        m_channel->send(QString::fromLatin1(kAiPress), {{QStringLiteral("value"), isAiPress}});
}

void AssistantClient::showWebView() {
    if (m_c.baseUrl.isEmpty()) {
        qCWarning(lcAssistantClient)
            << "no assistant address configured (assistant_url, TARVO_ASSISTANT_URL)";
        if (m_c.toast)
            m_c.toast(XLTLocalizedString::xltAppLocalizedString("未设置AI助手地址"));
        return;
    }
    // m_showPending makes a later connection send show, and m_awaitingShown makes whenShown wait
    // for the helper's shown report.
    m_showPending = true;
    m_awaitingShown = true;
    switch (m_state) {
    case State::Connected:
        sendShow();
        break;
    case State::Starting:
        break; // shown once it connects
    case State::Stopped:
        startHelper();
        break;
    }
}

void AssistantClient::closeWebView() {
    // Drops a pending show so a helper still starting opens no window, and releases the whenShown
    // waiters at once.
    m_showPending = false;
    if (m_state == State::Connected)
        m_channel->send(QString::fromLatin1(kClose));
    runShownWaiters();
}

void AssistantClient::injectJsCode(const QString &payload, const QString &callbackName) {
    if (m_state != State::Connected || payload.isEmpty() || callbackName.isEmpty())
        return;
    if (!m_channel->send(QString::fromLatin1(kInject),
                         {{QStringLiteral("payload"), payload}, {QStringLiteral("callback"), callbackName}}))
        qCWarning(lcAssistantClient) << "script for the page not sent:" << payload.size()
                                     << "characters is too long";
}

// Runs then at once unless a show is awaited. Otherwise it queues it, and one timer of
// kShownWaitMs serves all queued callbacks, so typing still happens if the helper never reports.
void AssistantClient::whenShown(std::function<void()> then) {
    if (!then)
        return;
    if (!m_awaitingShown) {
        then();
        return;
    }
    m_shownWaiters.push_back(std::move(then));
    if (!m_shownTimer) {
        m_shownTimer = m_c.scheduler.schedule(kShownWaitMs, [this] {
            m_shownTimer = 0;
            qCWarning(lcAssistantClient)
                << "the assistant window did not report focus within" << kShownWaitMs << "ms; typing anyway";
            runShownWaiters();
        });
    }
}

void AssistantClient::runShownWaiters() {
    m_awaitingShown = false;
    m_c.scheduler.cancel(m_shownTimer);
    m_shownTimer = 0;
    // The list is taken out before the calls, so a callback that reaches whenShown or
    // runShownWaiters again does not change the list being walked.
    for (auto &then : std::exchange(m_shownWaiters, {}))
        then();
}

QUrl AssistantClient::getUrl() const {
    UrlFields fields;
    fields.sn = m_c.serialNumber ? m_c.serialNumber() : QString();
    fields.type = m_c.mouseType ? m_c.mouseType() : 0;
    fields.pcid = m_c.hardwareAddress ? m_c.hardwareAddress() : QString();
    // Whole seconds by integer division: 5999 ms gives 5.
    fields.nowSeconds = m_c.clock.nowMs() / 1000;
    return QUrl(getUrl(m_c.baseUrl, m_c.pageKey, fields));
}

// The identity fields form a query string whose UTF-8 is Base64-encoded. cc is the hex MD5 of that
// Base64 text followed by the page key, and both go into the fragment after baseUrl.
QString AssistantClient::getUrl(const QString &baseUrl, const QString &pageKey, const UrlFields &fields) {
    const QString plain =
        QStringLiteral("channel_id=01&device_id=%1&model=%2&pcid=%3&timestramp=%4&action=%5")
            .arg(fields.sn, QString::number(fields.type), fields.pcid, QString::number(fields.nowSeconds),
                 QStringLiteral("click"));
    const QByteArray data = plain.toUtf8().toBase64();
    const QByteArray cc = QCryptographicHash::hash(data + pageKey.toUtf8(), QCryptographicHash::Md5).toHex();
    return QStringLiteral("%1#/?key=AI&data=%2&cc=%3")
        .arg(baseUrl, QString::fromLatin1(data), QString::fromLatin1(cc));
}

// The page's reply shape: code 0, the serial number in data, and the page's own request echoed
// back.
QJsonObject AssistantClient::deviceReply(const QString &serialNumber, const QJsonValue &request) {
    return QJsonObject{
        {QStringLiteral("message"), QStringLiteral("获取成功")},
        {QStringLiteral("code"), 0},
        {QStringLiteral("data"), serialNumber},
        {QStringLiteral("request"), request},
    };
}

bool AssistantClient::connected() const {
    return m_state == State::Connected;
}

// Makes the owner-only channel folder and opens a server at a path named by this process's id.
// Then it starts the connect timeout and the helper, whose end is reported back through the ended
// callback.
void AssistantClient::startHelper() {
    if (!m_c.startHelper)
        return;
    QDir().mkpath(m_c.channelFolder);
    QFile::setPermissions(m_c.channelFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString path =
        QDir(m_c.channelFolder)
            .filePath(QStringLiteral("assistant-%1.sock").arg(QCoreApplication::applicationPid()));
    // A server left from an earlier launch is dropped, and removeServer deletes a stale socket
    // file at the path so listen can bind.
    stopServer();
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        qCWarning(lcAssistantClient) << "cannot open the assistant's channel:" << m_server->errorString();
        stopServer();
        helperEndedBeforeConnecting();
        return;
    }
    // Read and write for the user alone, like the folder it is in.
    QFile::setPermissions(m_server->fullServerName(), QFile::ReadOwner | QFile::WriteOwner);
    connect(m_server, &QLocalServer::newConnection, this, &AssistantClient::acceptConnection);
    m_state = State::Starting;
    m_helperExiting = false;
    // The timeout and end callbacks compare this number, so those of a replaced launch do nothing.
    const quint64 launch = ++m_launch;
    qCInfo(lcAssistantClient) << "starting the assistant helper";
    const QPointer<AssistantClient> self(this);
    m_connectTimer = m_c.scheduler.schedule(kConnectTimeoutMs, [this, launch] {
        m_connectTimer = 0;
        if (launch != m_launch || m_state != State::Starting)
            return;
        qCWarning(lcAssistantClient) << "the assistant helper did not connect within" << kConnectTimeoutMs
                                     << "ms";
        if (m_stop)
            std::exchange(m_stop, nullptr)();
        helperEndedBeforeConnecting();
    });
    // The process object is not this client's child, so its end callback can outlive the client;
    // the QPointer is checked first.
    m_stop = m_c.startHelper(path, [self, launch] {
        if (!self || launch != self->m_launch)
            return;
        if (self->m_state == State::Starting)
            self->helperEndedBeforeConnecting();
        else if (self->m_state == State::Connected && self->m_channel) {
            // Its line may not have dropped yet; what follows on it belongs to no helper.
            self->m_channel->disconnect(self);
            self->channelClosed(QString());
        }
    });
}

void AssistantClient::acceptConnection() {
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket *socket = m_server->nextPendingConnection();
        // Connections that arrive when not Starting are aborted, and so is any after the first one
        // in the same batch, because the first sets Connected.
        if (m_state != State::Starting) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_c.scheduler.cancel(m_connectTimer);
        m_connectTimer = 0;
        m_state = State::Connected;
        // A successful connect resets the count, so kMostFailedStarts counts only failures in a
        // row.
        m_failedStarts = 0;
        m_channel = new AssistantChannel(socket, this);
        connect(m_channel, &AssistantChannel::messageReceived, this, &AssistantClient::handleMessage);
        connect(m_channel, &AssistantChannel::closed, this, &AssistantClient::channelClosed);
        qCInfo(lcAssistantClient) << "the assistant helper connected";
        emit helperConnected();
        // Receivers of helperConnected may end the helper; if so, nothing more is sent on the old
        // channel.
        if (m_state != State::Connected)
            return;
        if (m_isAiPress)
            m_channel->send(QString::fromLatin1(kAiPress), {{QStringLiteral("value"), m_isAiPress}});
        if (m_showPending)
            sendShow();
    }
    // One helper per launch: nobody else gets in once it is there.
    if (m_state == State::Connected)
        stopServer();
}

void AssistantClient::helperEndedBeforeConnecting() {
    m_c.scheduler.cancel(m_connectTimer);
    m_connectTimer = 0;
    // forgetHelper raises m_launch, so this launch's later end callback is ignored.
    forgetHelper();
    ++m_failedStarts;
    qCWarning(lcAssistantClient) << "the assistant helper could not start (" << m_failedStarts << "in a row)";
    // After kMostFailedStarts failures in a row the attempt is given up: waiters run, a toast
    // shows, and the count starts from zero for the next request. Below that, a pending show
    // starts the helper again at once.
    if (m_failedStarts >= kMostFailedStarts) {
        // Not again until the user asks again.
        m_failedStarts = 0;
        m_showPending = false;
        runShownWaiters();
        if (m_c.toast)
            m_c.toast(XLTLocalizedString::xltAppLocalizedString("打开失败"));
        return;
    }
    if (m_showPending)
        startHelper();
}

// Reached from the channel's closed signal or directly when the process ends. An empty reason
// means the peer hung up, and m_helperExiting tells an announced exit from an unexpected one.
void AssistantClient::channelClosed(const QString &reason) {
    if (!reason.isEmpty())
        qCWarning(lcAssistantClient).noquote() << "the assistant's channel was closed:" << reason;
    else if (m_helperExiting)
        qCInfo(lcAssistantClient) << "the assistant helper exited after its window stayed closed";
    else
        qCWarning(lcAssistantClient)
            << "the assistant helper ended unexpectedly; it starts again when the window "
               "is next opened";
    if (m_stop)
        std::exchange(m_stop, nullptr)();
    // deleteLater, because this can run inside the channel's own signal emission.
    if (m_channel)
        m_channel->deleteLater();
    forgetHelper();
    // No window will report shown any more, so the pending show is dropped and waiters run instead
    // of waiting for the timeout.
    m_showPending = false;
    runShownWaiters();
    emit helperEnded();
}

void AssistantClient::forgetHelper() {
    stopServer();
    // m_stop is cleared without being called; paths that need the process killed call it
    // beforehand.
    m_channel = nullptr;
    m_stop = nullptr;
    m_state = State::Stopped;
    // Whatever that helper still reports belongs to no helper now.
    ++m_launch;
}

void AssistantClient::stopServer() {
    if (!m_server)
        return;
    // The path is read before close so the socket file can still be removed afterwards.
    const QString path = m_server->fullServerName();
    m_server->close();
    m_server->deleteLater();
    m_server = nullptr;
    QLocalServer::removeServer(path);
}

// Called only while Connected. The address is signed at send time, so each show carries a current
// timestamp.
void AssistantClient::sendShow() {
    m_showPending = false;
    m_channel->send(QString::fromLatin1(kShow),
                    {{QStringLiteral("url"), getUrl().toString(QUrl::FullyEncoded)},
                     {QStringLiteral("aiPress"), m_isAiPress}});
}

void AssistantClient::handleMessage(const QString &op, const QJsonObject &message) {
    if (op == QLatin1String(kShown)) {
        qCInfo(lcAssistantClient) << "the assistant window is shown, focused:"
                                  << message.value(QLatin1String("focused")).toBool();
        runShownWaiters();
    } else if (op == QLatin1String(kDeviceQuery)) {
        answerDeviceQuery(message);
    } else if (op == QLatin1String(kToast)) {
        const QString text = message.value(QLatin1String("text")).toString();
        // Text is shown only when non-empty and at most kMostToastCharacters long; longer text is
        // dropped whole.
        if (!text.isEmpty() && text.size() <= kMostToastCharacters && m_c.toast)
            m_c.toast(text);
    } else if (op == QLatin1String(kExiting)) {
        // Only marks the coming close as announced, for the log line in channelClosed.
        m_helperExiting = true;
    } else {
        // Any other operation closes the channel, and through channelClosed the helper is
        // forgotten.
        m_channel->close(QStringLiteral("an unknown message from the helper"));
    }
}

// A query without a numeric id closes the channel. One from another origin gets no answer at all,
// and the channel stays open.
void AssistantClient::answerDeviceQuery(const QJsonObject &message) {
    const QJsonValue id = message.value(QLatin1String("id"));
    const QUrl origin(message.value(QLatin1String("origin")).toString());
    if (!id.isDouble()) {
        m_channel->close(QStringLiteral("a device query without its number"));
        return;
    }
    // The serial number goes to the configured assistant's own page only.
    if (!sameOrigin(origin, QUrl(m_c.baseUrl))) {
        qCWarning(lcAssistantClient) << "device query refused: the page is not the configured assistant";
        return;
    }
    const QString sn = m_c.serialNumber ? m_c.serialNumber() : QString();
    m_channel->send(QString::fromLatin1(kDeviceAnswer),
                    {{QStringLiteral("id"), id},
                     {QStringLiteral("reply"), deviceReply(sn, message.value(QLatin1String("request")))}});
}
