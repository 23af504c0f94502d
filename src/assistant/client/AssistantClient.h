#pragma once

#include "platform/time/Scheduler.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

class AssistantChannel;
class Clock;
class QLocalServer;

// tarvo's side of the assistant window, which lives in the helper program tarvo-assistant so that
// the tray application maps no web engine. Starts the helper on the first showing, restarts it
// after it ended, and answers its device query for the configured assistant only, so that the
// serial number stays here.
class AssistantClient : public QObject {
    Q_OBJECT
public:
    // Ends the helper it was returned for.
    using Stop = std::function<void()>;
    // Starts the helper, which connects to channelPath; ended runs once when it has ended or could
    // not start.
    using StartHelper = std::function<Stop(const QString &channelPath, std::function<void()> ended)>;

    struct Collaborators {
        QString baseUrl; // the assistant page; empty: not configured
        QString pageKey; // signs the start address
        std::function<QString()> serialNumber;
        std::function<qint64()> mouseType;
        std::function<QString()> hardwareAddress;
        Clock &clock;
        Scheduler &scheduler;
        std::function<void(const QString &text)> toast;
        QString channelFolder; // only the user can enter it
        StartHelper startHelper;
    };

    struct UrlFields {
        QString sn;
        qint64 type = 0;
        QString pcid;
        qint64 nowSeconds = 0;
    };

    // Failed starts in a row after which the user is told instead.
    static constexpr int kMostFailedStarts = 3;
    // A helper that has not connected by then counts as failed.
    static constexpr qint64 kConnectTimeoutMs = 30000;
    // The longest wait for the window to be shown and focused before typing into it.
    static constexpr qint64 kShownWaitMs = 2000;
    // Device queries of the page waiting for their answer at once; more are dropped.
    static constexpr int kMostPendingQueries = 16;

    static AssistantClient *sharedAssistantClient();
    static Collaborators defaultCollaborators();

    explicit AssistantClient(Collaborators collaborators, QObject *parent = nullptr);
    ~AssistantClient() override;

    // Every mouse gets the assistant: its command key opens it and types into it.
    bool isGPTModelDevice() const { return true; }
    void setIsAiPress(bool isAiPress);
    bool isAiPress() const { return m_isAiPress; }
    // Brings the window to the front, starting the helper when it is not running.
    void showWebView();
    void closeWebView();
    // Evaluates "callback(payload);" in the page when callback is a JavaScript name.
    void injectJsCode(const QString &payload, const QString &callbackName);
    // Runs then once the helper reported its window shown and focused after the last showWebView,
    // or once kShownWaitMs passed, or at once when nothing is being shown.
    void whenShown(std::function<void()> then);

    // The start address: the identity as Base64 in the fragment, signed with the page key.
    QUrl getUrl() const;
    static QString getUrl(const QString &baseUrl, const QString &pageKey, const UrlFields &fields);
    // The answer to the page's device query, as the page expects it.
    static QJsonObject deviceReply(const QString &serialNumber, const QJsonValue &request);

    // The helper is connected.
    bool connected() const;
    int failedStarts() const { return m_failedStarts; }

signals:
    void helperConnected();
    // The helper ended or its channel was closed.
    void helperEnded();

private:
    enum class State { Stopped, Starting, Connected };

    void startHelper();
    void acceptConnection();
    void helperEndedBeforeConnecting();
    void channelClosed(const QString &reason);
    void handleMessage(const QString &op, const QJsonObject &message);
    void answerDeviceQuery(const QJsonObject &message);
    void sendShow();
    void runShownWaiters();
    void stopServer();
    void forgetHelper();

    Collaborators m_c;
    State m_state = State::Stopped;
    bool m_isAiPress = false;
    bool m_showPending = false;
    bool m_awaitingShown = false;
    bool m_helperExiting = false;
    int m_failedStarts = 0;
    quint64 m_launch = 0;
    QPointer<QLocalServer> m_server;
    QPointer<AssistantChannel> m_channel;
    Stop m_stop;
    Scheduler::TaskId m_connectTimer = 0;
    Scheduler::TaskId m_shownTimer = 0;
    std::vector<std::function<void()>> m_shownWaiters;
};
