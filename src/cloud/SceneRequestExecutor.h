#pragma once

#include "cloud/MVNetSceneInterface.h"
#include "cloud/SceneAnswerReader.h"
#include "cloud/SceneResult.h"
#include "cloud/SceneServers.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Turns a scene into an HTTP request on the given session and reads the answer the way the
// scene prescribes. Every request ends in exactly one callback on the main thread, also when
// the network is down, the request cannot be built, or the executor goes away first.
class SceneRequestExecutor : public QObject {
    Q_OBJECT
public:
    // False only when the network is known to be unreachable; unknown counts as reachable.
    using ReachabilityTest = std::function<bool()>;

    // Answers above this size are cut off; command lists are a few kilobytes.
    static constexpr qint64 kDefaultMaximumAnswerSize = 32 * 1024 * 1024;

    // `session` must live on the main thread and outlive the requests sent through it.
    SceneRequestExecutor(QNetworkAccessManager *session, ReachabilityTest isReachable, SceneServers servers,
                         QObject *parent = nullptr);
    ~SceneRequestExecutor() override;

    const SceneServers &servers() const { return m_servers; }
    void setMaximumAnswerSize(qint64 bytes) { m_maximumAnswerSize = bytes; }

    // Everything the request needs is read from the scene before this returns.
    void httpRequestWithScene(const MVNetSceneInterface &scene, SceneCallback callback);

    // Aborts the reply as soon as its answer is announced or found to be larger than maximum;
    // answerTooLarge() then says so. Also for the other requests that read whole answers.
    static void limitAnswerSize(QNetworkReply *reply, qint64 maximum);
    static bool answerTooLarge(const QNetworkReply *reply);

    // Percent-encodes every character outside the set allowed in a URL query.
    static QByteArray percentEncodeForQuery(const QString &text);
    // "key=value" pairs sorted by key, joined with "&"; nested lists and maps as key[] and key[sub].
    static QByteArray queryStringFromParameters(const QVariantMap &parameters);

private:
    struct Pending;

    void watch(QNetworkReply *reply, std::shared_ptr<Pending> pending);
    void finish(QNetworkReply *reply, Pending &pending);

    QPointer<QNetworkAccessManager> m_session;
    ReachabilityTest m_isReachable;
    SceneServers m_servers;
    qint64 m_maximumAnswerSize = kDefaultMaximumAnswerSize;
};
