#pragma once

#include "engines/WebSocketAsrEngine.h"

class ServiceConfig;

// Recognition through the streaming dictation interface ("iat", version 2) of the public speech
// service: the URL carries an HMAC-SHA256 signature over host, date and request line, the audio
// goes as Base64 inside pretty-printed JSON frames (first, continuation, last), and each result
// message's words become a sentence of the running text.
class MViFlyWebApiAsrService final : public WebSocketAsrEngine {
public:
    struct Service {
        QString url; // scheme and host (ws:// or wss://); the signature uses its host
        QString appId;
        QString apiKey;
        QString apiSecret;
        static Service fromConfig(const ServiceConfig &config);
        // The services.ini keys of the credentials it lacks.
        QStringList missingKeys() const;
    };
    // The language members of the first frame.
    struct LanguageMembers {
        QString language;
        QString accent;
        QString rlang;
        friend bool operator==(const LanguageMembers &, const LanguageMembers &) = default;
    };

    static constexpr const char *kPath = "/v2/iat";
    static constexpr const char *kRequestLine = "GET /v2/iat HTTP/1.1";
    static constexpr const char *kAlgorithm = "hmac-sha256";
    static constexpr const char *kSignedHeaders = "host date request-line";
    static constexpr int kVadEosMs = 60000;

    static MViFlyWebApiAsrService *sharedMViFlyWebApiAsrService();

    MViFlyWebApiAsrService(Service service, Collaborators collaborators, QObject *parent = nullptr);

    // The two feeds: the default input, Bluetooth PCM.
    void readPcmDataFromUSB() { feedFromCapture(); }
    void readPcmDataFromBLE() { feedFromBluetooth(); }

    // The date as the signature and the URL carry it: RFC 1123 in GMT, English names.
    static QString rfc1123Date(qint64 msSinceEpoch);
    static QUrl signedUrl(const Service &service, const QString &date);
    static LanguageMembers languageMembers(const QString &language);
    // One frame as sent: status 0 first (with the session's parameters), 1 continuation,
    // 2 last (without audio).
    static QByteArray frame(qint64 status, const QByteArray &pcm, const QString &appId,
                            const QString &language, bool punctuation);
    // The result step; mapPunctuation, when set, turns a spoken punctuation word into its mark.
    static ResultStep resultDictionary(const QJsonObject &dic,
                                       const std::function<QString(const QString &)> &mapPunctuation);

protected:
    QUrl connectionUrl() override;
    void installFeed() override;
    QList<QByteArray> framesFor(Status status, const QByteArray &pcm) override;
    ResultStep resultStep(const QJsonObject &message) override;
    QStringList missingCredentials() const override { return m_service.missingKeys(); }

private:
    Service m_service;
};
