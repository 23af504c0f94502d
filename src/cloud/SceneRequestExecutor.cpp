/*
 * Sends a scene's request and hands its outcome to a callback on the main thread.
 * httpRequestWithScene checks reachability and builds the request: the URL, a percent-encoded
 * query for GET, HEAD and DELETE, the raw header fields, the time-out and the body. It then starts
 * the request on the session. watch ties the reply to a Pending that holds the scene's Rules and
 * the callback, and finish turns the reply into a result through SceneAnswerReader. Pending
 * delivers a request's callback at most once, whichever path ends the request, and the executor's
 * destructor aborts the replies of its own that are still running.
 */
#include "cloud/SceneRequestExecutor.h"

#include "app/XLTLocalizedString.h"
#include "cloud/CloudLog.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <variant>

namespace {

// Set on a reply cut off for its size.
constexpr char kTooLargeProperty[] = "tarvoAnswerTooLarge";

// Characters a URL query may hold unescaped, and the subset a query value may hold.
constexpr char kQueryAllowed[] = "-._~!$&'()*+,;=:@/?";
// Value encoding also escapes '&', '=' and '+', so "a&b=c" becomes "a%26b%3Dc" and cannot split a
// pair.
constexpr char kQueryValueAllowed[] = "-._~/?";

// Methods whose parameters travel in the query string.
const char *const kQueryMethods[] = {"GET", "HEAD", "DELETE"};

// Works byte by byte over the UTF-8 form. ASCII letters, digits and the listed characters stay as
// they are; every other byte becomes %XX in upper-case hex. A space gives "%20" and "é" gives
// "%C3%A9". The c != 0 test is needed because strchr also finds the terminating NUL, which would
// let a zero byte through unescaped.
QByteArray percentEncode(const QString &text, const char *allowed) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray encoded;
    encoded.reserve(utf8.size());
    for (const char byte : utf8) {
        const auto c = static_cast<unsigned char>(byte);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           (c != 0 && std::strchr(allowed, c) != nullptr);
        if (plain) {
            encoded.append(byte);
        } else {
            encoded.append('%');
            encoded.append(QByteArray::number(c >> 4, 16).toUpper());
            encoded.append(QByteArray::number(c & 0xF, 16).toUpper());
        }
    }
    return encoded;
}

// Booleans become "1" or "0" and floating numbers their shortest text, so 0.1 gives "0.1".
// Everything else uses QVariant's own text conversion.
QString valueText(const QVariant &value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

// Maps nest as key[sub], lists repeat key[] once per element, and an invalid or null value writes
// the key alone. For example, {"a":{"b":1},"c":[2,3],"d":null} gives
// a%5Bb%5D=1&c%5B%5D=2&c%5B%5D=3&d. Keys follow the map's sorted order.
void appendQueryPairs(QByteArrayList &pairs, const QString &key, const QVariant &value) {
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            appendQueryPairs(pairs, key.isEmpty() ? it.key() : key + u'[' + it.key() + u']', it.value());
    } else if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        for (const QVariant &element : value.toList())
            appendQueryPairs(pairs, key + QStringLiteral("[]"), element);
    } else if (!value.isValid() || value.isNull()) {
        pairs.append(percentEncode(key, kQueryValueAllowed));
    } else {
        pairs.append(percentEncode(key, kQueryValueAllowed) + '=' +
                     percentEncode(valueText(value), kQueryValueAllowed));
    }
}

// True when every value has a JSON form, as the JSON request serializer demands.
bool jsonSerializable(const QVariant &value) {
    // fromVariant gives null for a type without a JSON form, so such a value fails unless it was
    // null to begin with.
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        return std::all_of(map.cbegin(), map.cend(), jsonSerializable);
    }
    if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        return std::all_of(list.cbegin(), list.cend(), jsonSerializable);
    }
    return value.isNull() || !QJsonValue::fromVariant(value).isNull();
}

// A carriage return, line feed or NUL in a name or value would break the header line, so such a
// field refuses the request.
bool headerSafe(const QString &text) {
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')) && !text.contains(QChar(0));
}

struct BuiltRequest {
    QNetworkRequest request;
    QByteArray method;
    QByteArray body;
};

// Logs the reason and returns an error with code BadRequest (-1000); nothing is sent.
SceneResult badRequest(const QString &why) {
    qCWarning(lcCloud) << "scene request not sent:" << why;
    return SceneResult::error(QStringLiteral("Request failed: %1").arg(why), SceneAnswerReader::BadRequest);
}

// Returns either the built request or the error to deliver. The method keeps its case for sending
// but is compared in upper case, so "get" also puts the parameters in the query. For other methods
// the parameters are only checked for a JSON form and are never sent; the body is always the
// scene's requestBody.
std::variant<BuiltRequest, SceneResult> buildRequest(const MVNetSceneInterface &scene,
                                                     const SceneServers &servers) {
    BuiltRequest built;
    built.method = scene.httpMethod().toLatin1();
    const QByteArray upperMethod = built.method.toUpper();
    if (built.method.isEmpty())
        return badRequest(QStringLiteral("no method"));

    // The wider query set keeps the URL's own path and query separators intact. A '%' already
    // present is encoded again, as %25.
    QByteArray address = SceneRequestExecutor::percentEncodeForQuery(scene.requestURL(servers));
    const QVariantMap parameters = scene.requestParameters();
    const bool inQuery = std::any_of(std::begin(kQueryMethods), std::end(kQueryMethods),
                                     [&](const char *m) { return upperMethod == m; });
    if (inQuery) {
        const QByteArray query = SceneRequestExecutor::queryStringFromParameters(parameters);
        // Appends with '&' when the URL already has a query, so .../a?x=1 plus y=2 gives
        // .../a?x=1&y=2. An empty map adds nothing.
        if (!query.isEmpty())
            address += (QUrl::fromEncoded(address).hasQuery() ? '&' : '?') + query;
    } else if (!jsonSerializable(parameters)) {
        // The body the serializer would write is replaced by the scene's own, but a value
        // without a JSON form still fails the request, as it always has.
        return badRequest(QStringLiteral("parameters have no JSON form"));
    }

    // Strict parsing refuses a malformed address instead of repairing it. Only http or https with
    // a host passes, and the logged address is cut to 200 bytes.
    const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return badRequest(QStringLiteral("bad URL %1").arg(QString::fromUtf8(address.left(200))));
    built.request.setUrl(url);

    // The scene's header replaces every field the serializer would have set.
    const QVariantMap header = scene.requestHeader();
    for (auto it = header.cbegin(); it != header.cend(); ++it) {
        // Values go through QVariant's toString. A field is refused when its key is empty or when
        // its key or value holds a line break or NUL.
        const QString value = it.value().toString();
        if (it.key().isEmpty() || !headerSafe(it.key()) || !headerSafe(value))
            return badRequest(QStringLiteral("bad header field %1").arg(it.key().left(100)));
        built.request.setRawHeader(it.key().toUtf8(), value.toUtf8());
    }

    // The interval is in seconds, and zero or below means 10 s. A value of 30 gives a transfer
    // time-out of 30000 ms.
    const int seconds = scene.timeOutInterval();
    built.request.setTransferTimeout(seconds > 0 ? seconds * 1000 : 10000);
    built.body = scene.requestBody();
    return built;
}

// Runs the callback on the main thread: directly when already there, otherwise queued.
void deliver(const SceneCallback &callback, bool success, const SceneResult &result, bool queued) {
    // With no callback or no application instance, nothing is delivered. The queued flag forces
    // the queued path even on the main thread, so the callback cannot run before the sending call
    // returns. The lambda holds its own copies of callback and result.
    if (!callback)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (!queued && QThread::currentThread() == app->thread()) {
        callback(success, result);
        return;
    }
    QMetaObject::invokeMethod(
        app, [callback, success, result] { callback(success, result); }, Qt::QueuedConnection);
}

} // namespace

// One request in flight. Whatever ends it first (answer, abort, the executor or the session
// going away) delivers the callback; the destructor covers the ways that skip the signals.
struct SceneRequestExecutor::Pending {
    // Copied from the scene when the request is sent, so finish reads the rules without the scene.
    SceneAnswerReader::Rules rules;
    SceneCallback callback;
    // The URL without its query is used only in log lines, so parameter values stay out of the
    // log.
    QString address;
    bool delivered = false;

    // Delivers directly when already on the main thread. The delivered flag makes later calls and
    // the destructor do nothing.
    void complete(bool success, const SceneResult &result) {
        if (delivered)
            return;
        delivered = true;
        deliver(callback, success, result, false);
    }

    // Runs when the last shared pointer goes without completion, for example when the reply or the
    // executor is destroyed before finished fires. It reports cancellation with
    // OperationCanceledError, always queued.
    ~Pending() {
        if (!delivered) {
            delivered = true;
            deliver(callback, false,
                    SceneResult::error(QStringLiteral("Request cancelled"),
                                       QNetworkReply::OperationCanceledError),
                    true);
        }
    }
};

// An empty reachability test counts as reachable.
SceneRequestExecutor::SceneRequestExecutor(QNetworkAccessManager *session, ReachabilityTest isReachable,
                                           SceneServers servers, QObject *parent)
    : QObject(parent), m_session(session), m_isReachable(std::move(isReachable)),
      m_servers(std::move(servers)) {}

// Finds its replies among the session's children by the property set at sending. Each reply is
// disconnected first so that its finished signal no longer reaches finish, then aborted and
// deleted later; its Pending then reports cancellation when released.
SceneRequestExecutor::~SceneRequestExecutor() {
    // Requests still running lose their handlers here; abort them so that they stop too.
    if (m_session) {
        for (QNetworkReply *reply : m_session->findChildren<QNetworkReply *>()) {
            if (reply->property("tarvoSceneExecutor").value<QObject *>() == this) {
                disconnect(reply, nullptr, this, nullptr);
                reply->abort();
                reply->deleteLater();
            }
        }
    }
}

QByteArray SceneRequestExecutor::percentEncodeForQuery(const QString &text) {
    return percentEncode(text, kQueryAllowed);
}

// An empty map gives an empty result, and the request builder then adds no '?'.
QByteArray SceneRequestExecutor::queryStringFromParameters(const QVariantMap &parameters) {
    QByteArrayList pairs;
    appendQueryPairs(pairs, QString(), parameters);
    return pairs.join('&');
}

// Each early failure (unreachable network, request that cannot be built, no session) is delivered
// queued, so the callback always runs after this call returns. The network failure carries the
// localized hint to check the network.
void SceneRequestExecutor::httpRequestWithScene(const MVNetSceneInterface &scene, SceneCallback callback) {
    if (m_isReachable && !m_isReachable()) {
        deliver(callback, false, SceneResult::text(XLTLocalizedString::xltAppLocalizedString("请检查网络")),
                true);
        return;
    }
    auto built = buildRequest(scene, m_servers);
    if (auto *failure = std::get_if<SceneResult>(&built)) {
        deliver(callback, false, *failure, true);
        return;
    }
    if (!m_session) {
        deliver(callback, false, badRequest(QStringLiteral("no session")), true);
        return;
    }
    BuiltRequest &request = std::get<BuiltRequest>(built);
    auto pending = std::make_shared<Pending>();
    pending->rules = SceneAnswerReader::Rules::fromScene(scene);
    pending->callback = std::move(callback);
    pending->address = request.request.url().toString(QUrl::RemoveQuery);

    // GET and HEAD without a body use the plain calls. Every other case, including a GET with a
    // non-null body, goes through sendCustomRequest with the method as the scene wrote it.
    QNetworkReply *reply = nullptr;
    const QByteArray method = request.method.toUpper();
    if (method == "GET" && request.body.isNull())
        reply = m_session->get(request.request);
    else if (method == "HEAD" && request.body.isNull())
        reply = m_session->head(request.request);
    else
        reply = m_session->sendCustomRequest(request.request, request.method, request.body);
    // Marks the reply as this executor's so that the destructor can find it among the session's
    // children.
    reply->setProperty("tarvoSceneExecutor", QVariant::fromValue<QObject *>(this));
    watch(reply, std::move(pending));
}

// Checks on each header update and each arrived chunk. A declared Content-Length or the bytes
// buffered so far above the maximum set the marker and abort, so with a 1 MiB maximum a 2 MiB
// Content-Length stops the reply before its body arrives. The reply is the connection context, so
// the checks go with it, and the marker check prevents a second abort.
void SceneRequestExecutor::limitAnswerSize(QNetworkReply *reply, qint64 maximum) {
    auto checkSize = [reply, maximum] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (answerTooLarge(reply) || reply->isFinished())
            return;
        if (reply->bytesAvailable() > maximum || (length.isValid() && length.toLongLong() > maximum)) {
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, checkSize);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, checkSize);
}

bool SceneRequestExecutor::answerTooLarge(const QNetworkReply *reply) {
    return reply->property(kTooLargeProperty).toBool();
}

// The finished lambda holds the shared pointer to pending. deleteLater only takes effect back in
// the event loop, so the reply stays usable inside finish.
void SceneRequestExecutor::watch(QNetworkReply *reply, std::shared_ptr<Pending> pending) {
    limitAnswerSize(reply, m_maximumAnswerSize);
    connect(reply, &QNetworkReply::finished, this, [this, reply, pending] {
        reply->deleteLater();
        finish(reply, *pending);
    });
}

// The order matters. The size marker is checked first because the size abort also reports
// OperationCanceledError. A network error without any HTTP status ends at the reply's error text.
// An error that came with a status waits until decode has judged status and body, so a 404 reports
// its HTTP status, and only a 2xx answer reaches the broken-off case.
void SceneRequestExecutor::finish(QNetworkReply *reply, Pending &pending) {
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (answerTooLarge(reply)) {
        qCWarning(lcCloud) << "answer of" << pending.address << "too large";
        pending.complete(false, SceneResult::error(QStringLiteral("The answer exceeds the maximum size"),
                                                   SceneAnswerReader::AnswerTooLarge));
        return;
    }
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        // Only the transfer time-out aborts a reply that was not cut off for its size.
        qCWarning(lcCloud) << "request to" << pending.address << "timed out";
        pending.complete(
            false, SceneResult::error(QStringLiteral("The request timed out."), QNetworkReply::TimeoutError));
        return;
    }
    if (error != QNetworkReply::NoError && !status.isValid()) {
        qCWarning(lcCloud) << "request to" << pending.address << "failed:" << reply->errorString();
        pending.complete(false, SceneResult::error(reply->errorString(), error));
        return;
    }
    const QByteArray body = reply->readAll();
    const SceneAnswerReader::Decoded decoded = SceneAnswerReader::decode(
        status.toInt(), QString::fromLatin1(reply->rawHeader("Content-Type")), body);
    if (decoded.transportError) {
        qCWarning(lcCloud) << "answer of" << pending.address
                           << "refused:" << decoded.transportError->domain();
        pending.complete(false, *decoded.transportError);
        return;
    }
    if (error != QNetworkReply::NoError) {
        // A 2xx status whose body broke off.
        qCWarning(lcCloud) << "answer of" << pending.address << "broke off:" << reply->errorString();
        pending.complete(false, SceneResult::error(reply->errorString(), error));
        return;
    }
    // Failures of read are logged at info level, since they are the server's own answers and not
    // transport faults.
    const auto [success, result] = SceneAnswerReader::read(decoded.answer, pending.rules);
    if (!success)
        qCInfo(lcCloud) << "request to" << pending.address << "failed:" << result.message() << result.code();
    pending.complete(success, result);
}
