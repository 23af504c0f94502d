/*
 * Supplies the AIUI parts of the WebSocket engine. connectionUrl() signs the session parameters
 * into the URL, and installFeed() picks one audio feed. framesFor() turns each audio chunk into
 * binary messages, and resultStep() turns each received JSON message into reports. The static
 * helpers take every input as an argument.
 */
#include "engines/MVAIUIWebApiAsrService.h"

#include "app/ServiceConfig.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Result members.
const QString kCode = QStringLiteral("code");
const QString kAction = QStringLiteral("action");
const QString kResultAction = QStringLiteral("result");
const QString kData = QStringLiteral("data");
const QString kIsFinish = QStringLiteral("is_finish");
const QString kText = QStringLiteral("text");
const QString kPgs = QStringLiteral("pgs");
const QString kReplace = QStringLiteral("rpl");
const QString kAppend = QStringLiteral("apd");
const QString kWs = QStringLiteral("ws");
const QString kCw = QStringLiteral("cw");
const QString kW = QStringLiteral("w");

} // namespace

MVAIUIWebApiAsrService::Service MVAIUIWebApiAsrService::Service::fromConfig(const ServiceConfig &config) {
    return {config.value(QStringLiteral("aiui_url")), config.value(QStringLiteral("aiui_appid")),
            config.value(QStringLiteral("aiui_apikey"))};
}

// Only the two credentials are checked; an unset URL is not listed.
QStringList MVAIUIWebApiAsrService::Service::missingKeys() const {
    return ServiceConfig::unsetKeys({{"aiui_appid", appId}, {"aiui_apikey", apiKey}});
}

MVAIUIWebApiAsrService *MVAIUIWebApiAsrService::sharedMVAIUIWebApiAsrService() {
    static MVAIUIWebApiAsrService *shared =
        new MVAIUIWebApiAsrService(Service::fromConfig(ServiceConfig::shared()), sharedCollaborators());
    return shared;
}

MVAIUIWebApiAsrService::MVAIUIWebApiAsrService(Service service, Collaborators collaborators, QObject *parent)
    : WebSocketAsrEngine(std::move(collaborators), parent), m_service(std::move(service)) {}

QByteArray MVAIUIWebApiAsrService::paramRecord(const QString &language, const QString &serialNumber,
                                               bool punctuation) {
    const QJsonObject record{
        {QStringLiteral("scene"), language},
        {QStringLiteral("auth_id"), QString::fromLatin1(kUserIdPrefix) + serialNumber},
        {QStringLiteral("data_type"), QStringLiteral("audio")},
        {QStringLiteral("result_level"), QStringLiteral("complete")},
        {QStringLiteral("dwa"), QStringLiteral("wpgs")},
        {QStringLiteral("ptt"), punctuation ? QStringLiteral("1") : QStringLiteral("0")},
    };
    // These indented bytes are what gets Base64-coded, and the checksum covers that same Base64,
    // so a change in formatting changes both together.
    return QJsonDocument(record).toJson(QJsonDocument::Indented);
}

QUrl MVAIUIWebApiAsrService::signedUrl(const Service &service, qint64 curtime,
                                       const QByteArray &paramRecord) {
    const QString time = QString::number(curtime);
    const QString param = QString::fromLatin1(paramRecord.toBase64());
    // Lower-case hex SHA-256 of apiKey, then the time digits, then the Base64 record; for curtime
    // 42 the hashed text is apiKey + "42" + param.
    const QString checksum = QString::fromLatin1(
        QCryptographicHash::hash((service.apiKey + time + param).toUtf8(), QCryptographicHash::Sha256)
            .toHex());
    QUrl url(service.url);
    // Tolerant mode keeps Base64's "+", "/" and "=" as they are.
    url.setQuery(QStringLiteral("appid=%1&checksum=%2&curtime=%3&param=%4&signtype=%5")
                     .arg(service.appId, checksum, time, param, QString::fromLatin1(kSignType)));
    return url;
}

QUrl MVAIUIWebApiAsrService::connectionUrl() {
    // Integer division truncates, so 1999 gives curtime 1.
    return signedUrl(m_service, nowMs() / 1000,
                     paramRecord(recognizationLanguage(), collaborators().serialNumber(), punctuationOn()));
}

void MVAIUIWebApiAsrService::installFeed() {
    // Bluetooth wins over the receiver, and the receiver over the default input.
    if (byBluetooth())
        fromBLE();
    else if (collaborators().receiverCarriesAudio())
        fromRowdata();
    else
        fromUSB();
}

QList<QByteArray> MVAIUIWebApiAsrService::framesFor(Status status, const QByteArray &pcm) {
    if (status == StatusEnded)
        return {QByteArray(kEndMarker)}; // the chunk that ended the audio is not sent
    // An empty chunk sends nothing; any other chunk, the first one included, goes as a single raw
    // binary message.
    if (pcm.isEmpty())
        return {};
    return {pcm};
}

MVAIUIWebApiAsrService::ResultStep MVAIUIWebApiAsrService::getCompleteResultFromDic(const QJsonObject &dic,
                                                                                    const QString &language) {
    ResultStep step;
    // A non-zero code or an action other than "result" gives a step with no reports that is not
    // finished, so the message is skipped.
    if (intValue(dic.value(kCode)) != 0 || dic.value(kAction).toString() != kResultAction)
        return step;
    const QJsonObject data = dic.value(kData).toObject();
    const QJsonObject textObject = data.value(kText).toObject();
    const bool finished = boolValue(data.value(kIsFinish));
    const QString pgs = textObject.value(kPgs).toString();
    QString text;
    // Takes the first candidate word of each group: for ws [{cw:[{w:"hel"}]},{cw:[{w:"lo"}]}] the
    // text is "hello".
    for (const QJsonValue &group : textObject.value(kWs).toArray())
        text += group.toObject().value(kCw).toArray().at(0).toObject().value(kW).toString();

    // Outside the English scene, "rpl" replaces the interim tail and "apd" commits it; any other
    // pgs value reports no text.
    if (language != QLatin1String(kEnglishScene)) {
        if (pgs == kReplace)
            step.reports.append({true, text, finished, AsrInterimText});
        else if (pgs == kAppend)
            step.reports.append({true, text, finished, AsrSentenceComplete});
    } else if (pgs == kAppend) {
        // In the English scene only "apd" reports, first as interim text and then as a commit of
        // the same text; "rpl" messages are dropped.
        step.reports.append({true, text, finished, AsrInterimText});
        step.reports.append({true, text, finished, AsrSentenceComplete});
    }
    if (finished) {
        // The text reports above also carry finished as isLast; this closing report has empty text
        // and marks the step finished.
        step.reports.append({true, QString(), true, AsrRecognitionFinished});
        step.finished = true;
    }
    return step;
}

MVAIUIWebApiAsrService::ResultStep MVAIUIWebApiAsrService::resultStep(const QJsonObject &message) {
    return getCompleteResultFromDic(message, recognizationLanguage());
}
