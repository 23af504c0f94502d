/*
 * Sends the application's own HTTP traffic. Server scenes go through a SceneRequestExecutor that
 * is built lazily on one shared 15-second session. The feedback upload and each translation get a
 * session of their own, deleted when its reply finishes. Reachability comes from
 * QNetworkInformation when a backend can report it; otherwise the network counts as reachable, and
 * that answer gates the scenes. Usage events are only written to the log.
 */
#include "cloud/MVHttpRequestManager.h"

#include "app/LogText.h"
#include "app/MVUserInfoData.h"
#include "app/ServiceConfig.h"
#include "app/ServiceNetworkAccess.h"
#include "cloud/MVStatisticalEventModel.h"
#include "cloud/SceneRequestExecutor.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrl>
#include <algorithm>
#include <optional>

Q_LOGGING_CATEGORY(lcHttpRequest, "tarvo.cloud")

namespace {
// Covers every request on the scenes' shared session; the feedback and translation sessions set
// their own timeouts.
constexpr int kSessionTimeoutMs = 15'000;
// The platform default of a fresh session.
constexpr int kFeedbackTimeoutMs = 60'000;

namespace Translate {
const QString kPath = QStringLiteral("/api/trans/vip/translate");
// The salt is a number from kSaltLow to kSaltLow + kSaltRange - 1.
constexpr quint32 kSaltLow = 500;
// generate() % 501 yields 0 to 500, so the salt runs from 500 to 1000 and, as a decimal string,
// enters both the form and the signature.
constexpr quint32 kSaltRange = 501;
} // namespace Translate

// Each value encoded on its own, so that "&", "=", "+" and "%" inside the text stay text.
QByteArray formEncoded(const QList<std::pair<const char *, QString>> &fields) {
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        // Names are fixed ASCII literals and go in unencoded; a value "a b&c" becomes "a%20b%26c",
        // and fields are joined as "q=...&from=...".
        body += QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

// The translation in a service answer, "Error: <code>" for a service error, nothing when the
// answer holds neither.
std::optional<QString> translationFromAnswer(const QByteArray &body) {
    // A body that is not a JSON object yields an empty object, so every lookup below misses and
    // the result is nothing.
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    const QJsonValue results = answer.value(QStringLiteral("trans_result"));
    // The translation wins when an answer carries both it and an error code; an empty array gives
    // an empty string, not nothing.
    if (results.isArray()) {
        QStringList lines;
        for (const QJsonValue &result : results.toArray()) {
            const QJsonValue dst = result.toObject().value(QStringLiteral("dst"));
            // Entries without a string "dst" are skipped, so results with "dst" "Hi" and "There"
            // give "Hi\nThere".
            if (dst.isString())
                lines.append(dst.toString());
        }
        return lines.join(QLatin1Char('\n'));
    }
    const QJsonValue code = answer.value(QStringLiteral("error_code"));
    // The code may be text or a number, so a numeric 7 gives "Error: 7"; any other JSON type falls
    // through to nothing.
    if (code.isString())
        return QStringLiteral("Error: %1").arg(code.toString());
    if (code.isDouble())
        return QStringLiteral("Error: %1").arg(code.toInteger());
    return std::nullopt;
}

// Why a translation failed, as the user reads it: keys of the string tables. The technical
// details go to the log only.
const char *const kTranslateNoAddress = QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译服务地址未设置");
const char *const kTranslateNoAccount = QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译服务账号未设置");
const char *const kTranslateUnreachable = QT_TRANSLATE_NOOP("XLTLocalizedString", "无法连接翻译服务");
const char *const kTranslateServerError = QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译服务出错");
const char *const kTranslateAnswerTooLarge = QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译服务的回答过大");
const char *const kTranslateNoTranslation =
    QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译服务的回答中没有译文");

// Events whose details are what the user typed, said or selected.
constexpr const char *kEventsWithUserWords[] = {"5", "25", "31"};

QString replyError(QNetworkReply *reply) {
    // Checked first, so an oversized answer is named as such whatever status came with it.
    if (SceneRequestExecutor::answerTooLarge(reply))
        return QStringLiteral("the answer exceeds the maximum size");
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // With a status the text reads "HTTP 500 <error text>"; with none, as after a refused
    // connection or a timeout, it is only Qt's error text.
    return status > 0 ? QStringLiteral("HTTP %1 %2").arg(status).arg(reply->errorString())
                      : reply->errorString();
}
} // namespace

MVHttpRequestManager *MVHttpRequestManager::sharedMVHttpRequestManager() {
    // Built once, thread-safely by the static-local rule, and parented to the application object
    // so Qt deletes it with the application; the configuration is applied before any caller sees
    // the pointer.
    static MVHttpRequestManager *manager = [] {
        const ServiceConfig &config = ServiceConfig::shared();
        // The log path is asked for at each feedback upload, so a path set after startup is still
        // used.
        auto *created = new MVHttpRequestManager(
            config.apiServer(), [] { return MVUserInfoData::sharedMVUserInfoData()->logFilepath(); },
            QCoreApplication::instance());
        created->setSemanticServer(config.semanticServer());
        created->setTranslateService({config.value(QStringLiteral("translate_url")),
                                      config.value(QStringLiteral("translate_appid")),
                                      config.value(QStringLiteral("translate_secret"))});
        return created;
    }();
    return manager;
}

MVHttpRequestManager::MVHttpRequestManager(QString apiServer, LogFilepathProvider logFilepath,
                                           QObject *parent)
    : QObject(parent), m_apiServer(std::move(apiServer)), m_logFilepath(std::move(logFilepath)) {}

MVHttpRequestManager::~MVHttpRequestManager() = default;

QNetworkAccessManager *MVHttpRequestManager::urlSessionManager() {
    // Parented to this, the session lives as long as the manager, and the timeout set here covers
    // each request started on it.
    if (!m_urlSessionManager) {
        m_urlSessionManager = new ServiceNetworkAccess(this);
        m_urlSessionManager->setTransferTimeout(kSessionTimeoutMs);
    }
    return m_urlSessionManager;
}

void MVHttpRequestManager::httpRequestWithScene(const MVNetSceneInterface &scene, SceneCallback callback) {
    // The executor is made on the first scene and reads both server addresses at that moment, so
    // setSemanticServer has to come before it. Its reachability check calls isReachable on each
    // request, so it follows the monitor's latest state.
    if (!m_sceneExecutor) {
        m_sceneExecutor = new SceneRequestExecutor(
            urlSessionManager(), [this] { return isReachable(); },
            SceneServers{m_apiServer, m_semanticServer}, this);
    }
    m_sceneExecutor->httpRequestWithScene(scene, std::move(callback));
}

void MVHttpRequestManager::networkReachabilityManager() {
    // After an unsuccessful attempt m_monitoring stays false, so a later call tries again;
    // meanwhile isReachable keeps answering true.
    if (m_monitoring)
        return;
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) {
        qCInfo(lcHttpRequest) << "no network monitor available; the network counts as reachable";
        return;
    }
    QNetworkInformation *info = QNetworkInformation::instance();
    if (!info->supports(QNetworkInformation::Feature::Reachability)) {
        qCInfo(lcHttpRequest) << "network monitor" << info->backendName()
                              << "cannot tell reachability; the network counts as reachable";
        return;
    }
    m_monitoring = true;
    // Seeded now because the signal reports only later changes; without this, a network that is
    // already down would count as reachable.
    m_reachability = info->reachability();
    connect(info, &QNetworkInformation::reachabilityChanged, this,
            &MVHttpRequestManager::reachabilityChanged);
    qCInfo(lcHttpRequest) << "watching the network through" << info->backendName();
}

void MVHttpRequestManager::networkStatusChangeCallBack(NetworkStatusCallback callback) {
    m_networkStatusCallback = std::move(callback);
}

bool MVHttpRequestManager::isReachable() const {
    // Every state but Disconnected counts as reachable, Unknown, Local and Site included, and so
    // does any state while not monitoring.
    return !(m_monitoring && m_reachability == QNetworkInformation::Reachability::Disconnected);
}

void MVHttpRequestManager::reachabilityChanged(QNetworkInformation::Reachability reachability) {
    // Stored even when Unknown, which makes isReachable answer true again, but Unknown is never
    // passed to the callback.
    m_reachability = reachability;
    if (reachability == QNetworkInformation::Reachability::Unknown)
        return;
    const bool reachable = reachability != QNetworkInformation::Reachability::Disconnected;
    qCInfo(lcHttpRequest) << "network" << (reachable ? "reachable" : "not reachable");
    if (m_networkStatusCallback)
        m_networkStatusCallback(reachable);
}

void MVHttpRequestManager::httpSendFeedbackWithParameters(const QMap<QString, QString> &parameters,
                                                          SuccessCallback success, FailureCallback failure) {
    const QUrl url(m_apiServer + QStringLiteral("/api/addUserFeedback"));
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
        part.setBody(it.value().toUtf8());
        multiPart->append(part);
    }

    // The log is attached as it stands now: this very upload keeps appending to it, and a
    // streamed file that grows under way would outrun the declared length.
    const QString logPath = m_logFilepath ? m_logFilepath() : QString();
    QFile log(logPath);
    if (!logPath.isEmpty() && log.open(QIODevice::ReadOnly)) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("log"));
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"log\"; filename=\"name.log\""));
        part.setBody(log.readAll());
        multiPart->append(part);
    } else {
        qCWarning(lcHttpRequest) << "feedback goes without the log file" << logPath;
    }

    // A session of its own for this one upload.
    auto *session = new ServiceNetworkAccess(this);
    session->setTransferTimeout(kFeedbackTimeoutMs);
    QNetworkRequest request(url);
    QNetworkReply *reply = session->post(request, multiPart);
    // From here the reply owns the multipart, so the parts and the log bytes are freed with the
    // reply.
    multiPart->setParent(reply);
    // Caps the answer at kMaximumAnswerSize; a larger answer ends the reply with an error that
    // replyError names.
    SceneRequestExecutor::limitAnswerSize(reply, kMaximumAnswerSize);
    qCInfo(lcHttpRequest) << "sending feedback to" << url.toString();

    // With this as the context, the handler never runs once the manager is gone, and the session
    // and its reply are deleted with it as its children.
    connect(reply, &QNetworkReply::finished, this,
            [reply, session, success = std::move(success), failure = std::move(failure)] {
                reply->deleteLater();
                session->deleteLater();
                // An HTTP error status is a failure too, not only a broken transport.
                if (reply->error() != QNetworkReply::NoError) {
                    const QString message = replyError(reply);
                    qCWarning(lcHttpRequest) << "feedback upload failed:" << message;
                    if (failure)
                        failure(message);
                    return;
                }
                const QByteArray body = reply->readAll();
                QJsonParseError error{};
                const QJsonDocument document = QJsonDocument::fromJson(body, &error);
                QJsonValue answer(QJsonValue::Undefined);
                // Malformed JSON and bare scalars both reach success as an undefined value; the
                // server's own result code inside the answer is not checked here.
                if (error.error == QJsonParseError::NoError) {
                    if (document.isObject())
                        answer = document.object();
                    else if (document.isArray())
                        answer = document.array();
                }
                if (success)
                    success(answer);
            });
}

void MVHttpRequestManager::httpBaiduTranslateRequestWithQ(const QString &q, const QString &from,
                                                          const QString &to, TranslateSuccessCallback success,
                                                          FailureCallback failure) {
    QUrl url(m_translateService.url);
    // Each refusal is queued, so failure runs only after this call returns, just as on the network
    // path. Because failure is moved into the queued call, every use of refuse returns at once.
    const auto refuse = [this, &failure](const char *reason) {
        QMetaObject::invokeMethod(
            this,
            [failure = std::move(failure), reason] {
                qCWarning(lcHttpRequest).noquote() << "no translation:" << QString::fromUtf8(reason);
                if (failure)
                    failure(QString::fromUtf8(reason));
            },
            Qt::QueuedConnection);
    };
    // The address is checked before the account, so with neither set the reason given is the
    // missing address.
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return refuse(kTranslateNoAddress);
    if (!m_translateService.isSetUp())
        return refuse(kTranslateNoAccount);
    if (url.path().isEmpty() || url.path() == QLatin1String("/"))
        url.setPath(Translate::kPath);

    const QString salt =
        QString::number(Translate::kSaltLow + QRandomGenerator::global()->generate() % Translate::kSaltRange);
    const QString &appid = m_translateService.appid;
    // The hex MD5 of appid, text, salt and secret joined in that order: appid "a", text "hi", salt
    // "700" and secret "s" hash "ahi700s".
    const QByteArray sign = QCryptographicHash::hash((appid + q + salt + m_translateService.secret).toUtf8(),
                                                     QCryptographicHash::Md5)
                                .toHex();
    const QByteArray body = formEncoded({{"q", q},
                                         {"from", from},
                                         {"to", to},
                                         {"appid", appid},
                                         {"salt", salt},
                                         {"sign", QString::fromLatin1(sign)}});

    // A session of its own for each request.
    auto *session = new ServiceNetworkAccess(this);
    session->setTransferTimeout(m_translateService.timeoutMs);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = session->post(request, body);
    SceneRequestExecutor::limitAnswerSize(reply, kMaximumAnswerSize);
    connect(reply, &QNetworkReply::finished, this,
            [reply, session, success = std::move(success), failure = std::move(failure)] {
                reply->deleteLater();
                session->deleteLater();
                if (reply->error() != QNetworkReply::NoError) {
                    qCWarning(lcHttpRequest) << "translation failed:" << replyError(reply);
                    // Without an HTTP status the reason is unreachable; a size cut-off takes
                    // precedence over a status, and any status above zero means the server
                    // answered with an error.
                    const char *reason = kTranslateUnreachable;
                    if (SceneRequestExecutor::answerTooLarge(reply))
                        reason = kTranslateAnswerTooLarge;
                    else if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() > 0)
                        reason = kTranslateServerError;
                    if (failure)
                        failure(QString::fromUtf8(reason));
                    return;
                }
                // A service error code in an HTTP 200 answer still reaches success as "Error:
                // <code>"; only an answer with neither goes to failure.
                const std::optional<QString> result = translationFromAnswer(reply->readAll());
                if (!result) {
                    qCWarning(lcHttpRequest) << "translation failed: the answer holds no translation";
                    if (failure)
                        failure(QString::fromUtf8(kTranslateNoTranslation));
                    return;
                }
                if (success)
                    success(*result);
            });
}

void MVHttpRequestManager::sendPostRequestWithStatisticalModel(const MVStatisticalEventModel &event,
                                                               SuccessCallback, FailureCallback) {
    QJsonObject fields = event.toJson();
    // Only events "5", "25" and "31" are rewritten, and in them only non-empty eventInfo and
    // eventInfo1; every other field is logged as it is.
    if (std::ranges::find(kEventsWithUserWords, event.eventTypeId()) != std::end(kEventsWithUserWords)) {
        for (const char *key : {"eventInfo", "eventInfo1"}) {
            const QString text = fields.value(QLatin1String(key)).toString();
            if (!text.isEmpty())
                fields.insert(QLatin1String(key), loggedText(text));
        }
    }
    // One compact JSON line per event, left unquoted by noquote; neither callback is ever invoked.
    qCInfo(lcHttpRequest).noquote() << "usage event"
                                    << QString::fromUtf8(
                                           QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

void MVHttpRequestManager::reportUsageEvent(const QString &typeId, const QString &name, const QString &info) {
    MVStatisticalEventModel event;
    event.setEventTypeId(typeId);
    event.setEventTypeName(name);
    event.setEventInfo(info);
    sendPostRequestWithStatisticalModel(event, {}, {});
}
