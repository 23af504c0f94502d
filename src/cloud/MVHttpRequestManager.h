#pragma once

#include "cloud/SceneResult.h"

#include <QJsonValue>
#include <QMap>
#include <QNetworkInformation>
#include <QObject>
#include <QString>
#include <functional>

class MVNetSceneInterface;
class MVStatisticalEventModel;
class QNetworkAccessManager;
class SceneRequestExecutor;

// The one place where the application's own HTTP traffic starts: the session of the server
// scenes, the reachability monitor, the feedback upload and the usage-event hand-off.
class MVHttpRequestManager : public QObject {
    Q_OBJECT
public:
    using NetworkStatusCallback = std::function<void(bool reachable)>;
    // The parsed answer; undefined when the answer was not JSON.
    using SuccessCallback = std::function<void(const QJsonValue &answer)>;
    using FailureCallback = std::function<void(const QString &error)>;
    using LogFilepathProvider = std::function<QString()>;
    using TranslateSuccessCallback = std::function<void(const QString &result)>;

    // The account of the Baidu general translation API.
    struct TranslateService {
        // The endpoint; an address without a path gets the API's standard one.
        QString url;
        QString appid;
        QString secret;
        // Without an answer for this long the request fails.
        int timeoutMs = 15'000;
        // Without an account nothing can be signed, so no text is sent.
        bool isSetUp() const { return !appid.isEmpty() && !secret.isEmpty(); }
    };

    // Translations and the feedback answer are short; a bigger answer is cut off and fails.
    static constexpr qint64 kMaximumAnswerSize = 1024 * 1024;

    // The application's instance, on the configured API server, created on first use.
    static MVHttpRequestManager *sharedMVHttpRequestManager();

    // apiServer: base address without trailing slash; logFilepath: the launch's log file.
    MVHttpRequestManager(QString apiServer, LogFilepathProvider logFilepath, QObject *parent = nullptr);
    ~MVHttpRequestManager() override;

    QString apiServer() const { return m_apiServer; }
    // Base address of the semantic-analysis service, set before the first scene; the shared
    // instance takes it from the service configuration.
    QString semanticServer() const { return m_semanticServer; }
    void setSemanticServer(QString server) { m_semanticServer = std::move(server); }

    // The session of the server scenes, created on first use and kept.
    QNetworkAccessManager *urlSessionManager();

    // Sends a server scene on the scenes' session, gated by reachability; the callback runs
    // exactly once, on the main thread.
    void httpRequestWithScene(const MVNetSceneInterface &scene, SceneCallback callback);

    // Starts watching reachability; a missing or unknown monitor counts as reachable.
    void networkReachabilityManager();
    void networkStatusChangeCallBack(NetworkStatusCallback callback);
    // False only when the running monitor says the network is gone.
    bool isReachable() const;
    // A status change of the monitor.
    void reachabilityChanged(QNetworkInformation::Reachability reachability);

    // Multipart POST of the feedback form with the launch's log file to <api>/api/addUserFeedback.
    // Callbacks run on the main thread.
    void httpSendFeedbackWithParameters(const QMap<QString, QString> &parameters, SuccessCallback success,
                                        FailureCallback failure);

    // Unset until set: the shared instance takes it from the service configuration.
    const TranslateService &translateService() const { return m_translateService; }
    void setTranslateService(TranslateService service) { m_translateService = std::move(service); }

    // Form POST of the text to the translation API, signed with the account. success receives
    // the translation (the "dst" texts joined by "\n") or, for a service error, "Error: <code>";
    // failure a transport error, an HTTP error status or an answer that holds neither. Exactly
    // one of them is called, on the main thread, and never before this returns. Without an
    // account nothing is sent and failure is called. failure receives the reason as a key of
    // the string tables (XLTLocalizedString); the details are in the log.
    void httpBaiduTranslateRequestWithQ(const QString &q, const QString &from, const QString &to,
                                        TranslateSuccessCallback success, FailureCallback failure);

    // Usage events are not transmitted: each is written as one JSON line to the diagnostic
    // output, and so into the launch's log file, the user's own words only as their length
    // (see loggedText). Neither callback is called.
    void sendPostRequestWithStatisticalModel(const MVStatisticalEventModel &event, SuccessCallback success,
                                             FailureCallback failure);

    // A usage event of the given kind and detail, about this computer and the mouse record.
    void reportUsageEvent(const QString &typeId, const QString &name, const QString &info);

private:
    QString m_apiServer;
    QString m_semanticServer;
    SceneRequestExecutor *m_sceneExecutor = nullptr;
    LogFilepathProvider m_logFilepath;
    TranslateService m_translateService;
    QNetworkAccessManager *m_urlSessionManager = nullptr;
    NetworkStatusCallback m_networkStatusCallback;
    bool m_monitoring = false;
    QNetworkInformation::Reachability m_reachability = QNetworkInformation::Reachability::Unknown;
};
