/*
 * Builds the wire protocol of a WebSocket dictation service for the engine base class.
 * connectionUrl signs a URL from the configured credentials and the current date. installFeed
 * chooses the Bluetooth feed or the default-input feed. framesFor wraps each audio chunk in one
 * JSON frame, and resultStep turns each reply into interim and committed text reports. The static
 * helpers do the work from their arguments alone; the instance adds only the Service it read once
 * from the shared config and the base class's language, punctuation and clock.
 */
#include "engines/MViFlyWebApiAsrService.h"

#include "app/ServiceConfig.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMessageAuthenticationCode>

namespace {

// Used as the accent only for languages that do not contain "zh"; Chinese languages take theirs
// from accentOf.
constexpr const char *kDefaultAccent = "mandarin";
// Codes recognised as Hong Kong Chinese.
constexpr const char *kHongKongCodes[] = {"zh-hk", "zh_cn_cantonese_traditional"};

// Declares the audio of every frame as 16 kHz 16-bit linear samples, sent raw.
const QString kAudioFormat = QStringLiteral("audio/L16;rate=16000");
const QString kEncoding = QStringLiteral("raw");

} // namespace

// The braces fill url, appId, apiKey and apiSecret in field order, so the keys must stay in that
// order.
MViFlyWebApiAsrService::Service MViFlyWebApiAsrService::Service::fromConfig(const ServiceConfig &config) {
    return {config.value(QStringLiteral("iat_url")), config.value(QStringLiteral("iat_appid")),
            config.value(QStringLiteral("iat_apikey")), config.value(QStringLiteral("iat_apisecret"))};
}

// iat_url is not checked, so a service that has all three credentials but no URL reports nothing
// missing.
QStringList MViFlyWebApiAsrService::Service::missingKeys() const {
    return ServiceConfig::unsetKeys(
        {{"iat_appid", appId}, {"iat_apikey", apiKey}, {"iat_apisecret", apiSecret}});
}

// Built on the first call from the shared config and never deleted; config changes made after that
// call do not reach it.
MViFlyWebApiAsrService *MViFlyWebApiAsrService::sharedMViFlyWebApiAsrService() {
    static MViFlyWebApiAsrService *shared =
        new MViFlyWebApiAsrService(Service::fromConfig(ServiceConfig::shared()), sharedCollaborators());
    return shared;
}

MViFlyWebApiAsrService::MViFlyWebApiAsrService(Service service, Collaborators collaborators, QObject *parent)
    : WebSocketAsrEngine(std::move(collaborators), parent), m_service(std::move(service)) {}

// QLocale::c keeps the day and month names in English whatever the user's locale; for example, 0
// ms gives "Thu, 01 Jan 1970 00:00:00 GMT".
QString MViFlyWebApiAsrService::rfc1123Date(qint64 msSinceEpoch) {
    return QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(msSinceEpoch, Qt::UTC),
                                 QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")) +
           QStringLiteral(" GMT");
}

// The signed text is three lines: "host: H", "date: D" and the request line. Its HMAC-SHA256 under
// the secret is Base64-encoded into the authorization string, which is Base64-encoded again for
// the query. The server recomputes the signature from the query's host and date, so those must be
// exactly the strings that were signed.
QUrl MViFlyWebApiAsrService::signedUrl(const Service &service, const QString &date) {
    QUrl url(service.url);
    const QString host = url.host();
    const QString origin =
        QStringLiteral("host: %1\ndate: %2\n%3").arg(host, date, QString::fromLatin1(kRequestLine));
    const QByteArray signature = QMessageAuthenticationCode::hash(origin.toUtf8(), service.apiSecret.toUtf8(),
                                                                  QCryptographicHash::Sha256)
                                     .toBase64();
    const QString authorizationOrigin =
        QStringLiteral("api_key=\"%1\", algorithm=\"%2\", headers=\"%3\", signature=\"%4\"")
            .arg(service.apiKey, QString::fromLatin1(kAlgorithm), QString::fromLatin1(kSignedHeaders),
                 QString::fromLatin1(signature));
    const QString authorization = QString::fromLatin1(authorizationOrigin.toUtf8().toBase64());
    // Replaces any path given in service.url, so only its scheme, host and port matter.
    url.setPath(QString::fromLatin1(kPath));
    // Tolerant mode writes the date's spaces as %20 and keeps Base64's "+", "/" and "=".
    url.setQuery(QStringLiteral("authorization=%1&date=%2&host=%3").arg(authorization, date, host));
    return url;
}

// A language containing "zh" becomes zh_cn with the accent from accentOf and rlang zh-cn, and the
// two Hong Kong codes switch rlang to zh-hk. Any other language passes through unchanged; for
// example, "en_us" gets accent mandarin and an empty rlang.
MViFlyWebApiAsrService::LanguageMembers MViFlyWebApiAsrService::languageMembers(const QString &language) {
    if (!language.contains(QStringLiteral("zh")))
        return {language, QString::fromLatin1(kDefaultAccent), QString()};
    LanguageMembers members{QStringLiteral("zh_cn"), accentOf(language), QStringLiteral("zh-cn")};
    for (const char *code : kHongKongCodes) {
        if (language == QLatin1String(code))
            members.rlang = QStringLiteral("zh-hk");
    }
    return members;
}

QByteArray MViFlyWebApiAsrService::frame(qint64 status, const QByteArray &pcm, const QString &appId,
                                         const QString &language, bool punctuation) {
    QJsonObject message{{QStringLiteral("data"),
                         QJsonObject{{QStringLiteral("status"), status},
                                     {QStringLiteral("format"), kAudioFormat},
                                     {QStringLiteral("encoding"), kEncoding},
                                     {QStringLiteral("audio"), QString::fromLatin1(pcm.toBase64())}}}};
    // Only the opening frame carries the app id and the business parameters; continuation and last
    // frames carry just the data object.
    if (status == StatusOpen) {
        const LanguageMembers members = languageMembers(language);
        message.insert(QStringLiteral("common"), QJsonObject{{QStringLiteral("app_id"), appId}});
        message.insert(QStringLiteral("business"),
                       QJsonObject{{QStringLiteral("language"), members.language},
                                   {QStringLiteral("domain"), QStringLiteral("iat")},
                                   {QStringLiteral("accent"), members.accent},
                                   {QStringLiteral("vad_eos"), kVadEosMs},
                                   {QStringLiteral("ptt"), punctuation ? 1 : 0},
                                   {QStringLiteral("rlang"), members.rlang}});
    }
    return QJsonDocument(message).toJson(QJsonDocument::Indented);
}

QUrl MViFlyWebApiAsrService::connectionUrl() {
    // The date is taken when the connection is made, so the signed date is current at the
    // handshake.
    return signedUrl(m_service, rfc1123Date(nowMs()));
}

void MViFlyWebApiAsrService::installFeed() {
    // Bluetooth PCM is read only when the link is Bluetooth and the mouse is not set to use the
    // default input; every other case captures from the default input.
    if (byBluetooth() && !collaborators().bluetoothMouseUsesDefaultInput())
        readPcmDataFromBLE();
    else
        readPcmDataFromUSB();
}

QList<QByteArray> MViFlyWebApiAsrService::framesFor(Status status, const QByteArray &pcm) {
    // The chunk that ended the audio is not sent: the last frame carries no audio.
    return {frame(status, status == StatusEnded ? QByteArray() : pcm, m_service.appId,
                  recognizationLanguage(), punctuationOn())};
}

// A reply with a nonzero code, or without a data object, gives an empty step: no reports and not
// finished. The text joins the first candidate of each ws group; for example, ws
// [{cw:[{w:"你"}]},{cw:[{w:"好"},{w:"号"}]}] gives "你好".
MViFlyWebApiAsrService::ResultStep
MViFlyWebApiAsrService::resultDictionary(const QJsonObject &dic,
                                         const std::function<QString(const QString &)> &mapPunctuation) {
    ResultStep step;
    if (intValue(dic.value(QStringLiteral("code"))) != 0 || !dic.value(QStringLiteral("data")).isObject())
        return step;
    const QJsonObject result =
        dic.value(QStringLiteral("data")).toObject().value(QStringLiteral("result")).toObject();
    QString text;
    for (const QJsonValue &group : result.value(QStringLiteral("ws")).toArray()) {
        const QJsonArray candidates = group.toObject().value(QStringLiteral("cw")).toArray();
        if (!candidates.isEmpty())
            text += candidates.first().toObject().value(QStringLiteral("w")).toString();
    }
    if (mapPunctuation)
        text = mapPunctuation(text);
    // ls is true on the session's final result, which then finishes the step.
    const bool last = boolValue(result.value(QStringLiteral("ls")));
    // Shown first, then committed or, on the last result, finished.
    step.reports.append({true, text, false, AsrInterimText});
    step.reports.append({true, text, last, last ? AsrRecognitionFinished : AsrSentenceComplete});
    step.finished = last;
    return step;
}

MViFlyWebApiAsrService::ResultStep MViFlyWebApiAsrService::resultStep(const QJsonObject &message) {
    // Passes the base class's spoken-punctuation mapping, so words such as a spoken comma arrive
    // as marks.
    return resultDictionary(message, spokenPunctuation());
}
