#pragma once

#include <QJsonValue>
#include <QMap>
#include <QNetworkInformation>
#include <QObject>
#include <QString>
#include <functional>

class MVStatisticalEventModel;
class QNetworkAccessManager;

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

    // The application's instance, on the configured API server, created on first use.
    static MVHttpRequestManager *sharedMVHttpRequestManager();

    // apiServer: base address without trailing slash; logFilepath: the launch's log file.
    MVHttpRequestManager(QString apiServer, LogFilepathProvider logFilepath, QObject *parent = nullptr);
    ~MVHttpRequestManager() override;

    QString apiServer() const { return m_apiServer; }

    // The session of the server scenes, created on first use and kept.
    QNetworkAccessManager *urlSessionManager();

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

    // Usage events are not transmitted: each is written as one JSON line to the diagnostic
    // output, and so into the launch's log file. Neither callback is called.
    void sendPostRequestWithStatisticalModel(const MVStatisticalEventModel &event, SuccessCallback success,
                                             FailureCallback failure);

    // A usage event of the given kind and detail, about this computer and the mouse record.
    void reportUsageEvent(const QString &typeId, const QString &name, const QString &info);

private:
    QString m_apiServer;
    LogFilepathProvider m_logFilepath;
    QNetworkAccessManager *m_urlSessionManager = nullptr;
    NetworkStatusCallback m_networkStatusCallback;
    bool m_monitoring = false;
    QNetworkInformation::Reachability m_reachability = QNetworkInformation::Reachability::Unknown;
};
