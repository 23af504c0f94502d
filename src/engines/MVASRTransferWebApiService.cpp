/*
 * Supplies the relay parts of the WebSocket engine. The URL comes from configuration unchanged,
 * and the session is signed inside the first message. framesFor() turns each audio chunk into one
 * compact JSON text message chosen by status. resultStep() maps the relay's status codes to
 * reports, with spoken punctuation mapped in interim text.
 */
#include "engines/MVASRTransferWebApiService.h"

#include "app/ServiceConfig.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace {

QByteArray compact(const QJsonObject &message) {
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

} // namespace

MVASRTransferWebApiService::Service
MVASRTransferWebApiService::Service::fromConfig(const ServiceConfig &config) {
    return {config.value(QStringLiteral("relay_url"))};
}

MVASRTransferWebApiService *MVASRTransferWebApiService::sharedMVASRTransferWebApiService() {
    static MVASRTransferWebApiService *shared =
        new MVASRTransferWebApiService(Service::fromConfig(ServiceConfig::shared()), sharedCollaborators());
    return shared;
}

MVASRTransferWebApiService::MVASRTransferWebApiService(Service service, Collaborators collaborators,
                                                       QObject *parent)
    : WebSocketAsrEngine(std::move(collaborators), parent), m_service(std::move(service)) {}

QString MVASRTransferWebApiService::sign(const QString &language, const QString &serialNumber,
                                         const QString &salt) {
    // The signed text repeats the opening message's engine, status "0", language, serial number
    // and salt in this order; any change here must match openingMessage().
    const QString origin =
        QStringLiteral("engine=%1&status=%2&lang=%3&deviceMac=%4&salt=%5")
            .arg(QString::fromLatin1(kEngine), QStringLiteral("0"), language, serialNumber, salt);
    return QString::fromLatin1(QCryptographicHash::hash(origin.toUtf8(), QCryptographicHash::Md5).toHex());
}

QByteArray MVASRTransferWebApiService::openingMessage(const QString &language, const QString &serialNumber,
                                                      qint64 salt) {
    // The salt becomes text once, so the message and its signature carry the same digits: 42 gives
    // "42" in both.
    const QString saltText = QString::number(salt);
    return compact({{QStringLiteral("engine"), QString::fromLatin1(kEngine)},
                    {QStringLiteral("status"), QStringLiteral("0")},
                    {QStringLiteral("lang"), language},
                    {QStringLiteral("deviceMac"), serialNumber},
                    {QStringLiteral("salt"), saltText},
                    {QStringLiteral("sign"), sign(language, serialNumber, saltText)}});
}

QByteArray MVASRTransferWebApiService::audioMessage(const QString &language, const QString &serialNumber,
                                                    const QByteArray &pcm) {
    return compact(
        {{QStringLiteral("engine"), QString::fromLatin1(kEngine)},
         {QStringLiteral("status"), QStringLiteral("1")},
         {QStringLiteral("lang"),
          language.startsWith(QStringLiteral("zh")) ? QStringLiteral("zh_cn") : QStringLiteral("en_us")},
         {QStringLiteral("deviceMac"), serialNumber},
         {QStringLiteral("audio"), QString::fromLatin1(pcm.toBase64())},
         {QStringLiteral("accent"), accentOf(language)}});
}

QByteArray MVASRTransferWebApiService::lastAudioMessage(const QString &language, const QString &serialNumber,
                                                        const QByteArray &pcm) {
    // Status "2" with the final chunk, but no accent member.
    return compact({{QStringLiteral("engine"), QString::fromLatin1(kEngine)},
                    {QStringLiteral("status"), QStringLiteral("2")},
                    {QStringLiteral("lang"), language},
                    {QStringLiteral("deviceMac"), serialNumber},
                    {QStringLiteral("audio"), QString::fromLatin1(pcm.toBase64())}});
}

QUrl MVASRTransferWebApiService::connectionUrl() {
    // The URL is used as configured; nothing is added to it.
    return QUrl(m_service.url);
}

void MVASRTransferWebApiService::installFeed() {
    // There is no receiver feed: sessions not on Bluetooth always read the default input.
    if (byBluetooth())
        readPcmDataFromBLE();
    else
        readPcmDataFromUSB();
}

QList<QByteArray> MVASRTransferWebApiService::framesFor(Status status, const QByteArray &pcm) {
    const QString serialNumber = collaborators().serialNumber();
    switch (status) {
    case StatusOpen: // the first chunk only opens the stream
        // The opening chunk's audio is not sent; its message carries only the signed session
        // fields, salted with the current seconds.
        return {openingMessage(recognizationLanguage(), serialNumber, nowMs() / 1000)};
    case StatusStreaming:
        return {audioMessage(recognizationLanguage(), serialNumber, pcm)};
    default: // unlike the other services', the chunk that ends the audio is sent
        // Any status besides open and streaming also lands here.
        return {lastAudioMessage(recognizationLanguage(), serialNumber, pcm)};
    }
}

MVASRTransferWebApiService::ResultStep
MVASRTransferWebApiService::resultDictionary(const QJsonObject &dic,
                                             const std::function<QString(const QString &)> &mapPunctuation) {
    ResultStep step;
    const qint32 status = intValue(dic.value(QStringLiteral("status")));
    QString text = dic.value(QStringLiteral("recognizeText")).toString();
    // Punctuation mapping applies to interim text only; final text is reported as received.
    if (status == kInterimResult) {
        if (mapPunctuation)
            text = mapPunctuation(text);
        step.reports.append({true, text, false, AsrInterimText});
    } else if (status == kFinalResult) {
        // An empty final text becomes one space, so both final reports carry non-empty text.
        if (text.isEmpty())
            text = QStringLiteral(" ");
        // A final result first replaces the interim tail with the whole text, then ends the
        // session with that same text and isLast set.
        step.reports.append({true, text, false, AsrInterimText});
        step.reports.append({true, text, true, AsrRecognitionFinished});
        step.finished = true;
    }
    // Any other status gives an empty step that is not finished.
    return step;
}

MVASRTransferWebApiService::ResultStep MVASRTransferWebApiService::resultStep(const QJsonObject &message) {
    return resultDictionary(message, spokenPunctuation());
}
