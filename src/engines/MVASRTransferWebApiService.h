#pragma once

#include "engines/WebSocketAsrEngine.h"

class ServiceConfig;

// Recognition through the maker's relay server, which passes the audio on to a recognition
// service: a signed opening message, audio messages with Base64 PCM, a last audio message, and
// interim (1002) and final (1003) results carrying the text so far.
class MVASRTransferWebApiService final : public WebSocketAsrEngine {
public:
    struct Service {
        QString url; // ws:// endpoint, port and path included
        static Service fromConfig(const ServiceConfig &config);
    };

    static constexpr const char *kEngine = "xfyun";
    static constexpr qint32 kInterimResult = 1002;
    static constexpr qint32 kFinalResult = 1003;

    static MVASRTransferWebApiService *sharedMVASRTransferWebApiService();

    MVASRTransferWebApiService(Service service, Collaborators collaborators, QObject *parent = nullptr);

    // The two feeds: the default input, Bluetooth PCM.
    void readPcmDataFromUSB() { feedFromCapture(); }
    void readPcmDataFromBLE() { feedFromBluetooth(); }

    // The messages as sent (compact JSON, all values strings). salt: seconds since 1970.
    static QByteArray openingMessage(const QString &language, const QString &serialNumber, qint64 salt);
    static QByteArray audioMessage(const QString &language, const QString &serialNumber,
                                   const QByteArray &pcm);
    static QByteArray lastAudioMessage(const QString &language, const QString &serialNumber,
                                       const QByteArray &pcm);
    // Lower-case hex MD5 over the opening message's members in their fixed order.
    static QString sign(const QString &language, const QString &serialNumber, const QString &salt);
    // The result step; mapPunctuation, when set, turns a spoken punctuation word into its mark.
    static ResultStep resultDictionary(const QJsonObject &dic,
                                       const std::function<QString(const QString &)> &mapPunctuation);

protected:
    QUrl connectionUrl() override;
    void installFeed() override;
    QList<QByteArray> framesFor(Status status, const QByteArray &pcm) override;
    ResultStep resultStep(const QJsonObject &message) override;

private:
    Service m_service;
};
