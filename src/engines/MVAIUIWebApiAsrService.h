#pragma once

#include "engines/WebSocketAsrEngine.h"

class ServiceConfig;

// Recognition through the AIUI WebSocket interface of the public speech service: the URL
// carries the session parameters and a SHA-256 checksum, the audio goes as raw PCM binary
// messages ending with "--end--", and the service's incremental results ("rpl" replaces the
// sentence being spoken, "apd" commits it) become interim and complete reports.
class MVAIUIWebApiAsrService final : public WebSocketAsrEngine {
public:
    struct Service {
        QString url; // ws:// or wss:// endpoint, path included
        QString appId;
        QString apiKey;
        static Service fromConfig(const ServiceConfig &config);
        // The services.ini keys of the credentials it lacks.
        QStringList missingKeys() const;
    };

    static constexpr const char *kSignType = "sha256";
    static constexpr const char *kEndMarker = "--end--";
    static constexpr const char *kUserIdPrefix = "0000000000000000";
    static constexpr const char *kEnglishScene = "english";

    static MVAIUIWebApiAsrService *sharedMVAIUIWebApiAsrService();

    MVAIUIWebApiAsrService(Service service, Collaborators collaborators, QObject *parent = nullptr);

    // The three feeds: receiver PCM, the default input, Bluetooth PCM.
    void fromRowdata() { feedFromReceiver(); }
    void fromUSB() { feedFromCapture(); }
    void fromBLE() { feedFromBluetooth(); }

    // The session parameter record, pretty-printed as the service receives it Base64-coded.
    static QByteArray paramRecord(const QString &language, const QString &serialNumber, bool punctuation);
    // The signed connection URL for a session starting at curtime (seconds since 1970).
    static QUrl signedUrl(const Service &service, qint64 curtime, const QByteArray &paramRecord);
    // The result step for one message of a session in this language.
    static ResultStep getCompleteResultFromDic(const QJsonObject &dic, const QString &language);

protected:
    QUrl connectionUrl() override;
    void installFeed() override;
    QList<QByteArray> framesFor(Status status, const QByteArray &pcm) override;
    ResultStep resultStep(const QJsonObject &message) override;
    QStringList missingCredentials() const override { return m_service.missingKeys(); }

private:
    Service m_service;
};
