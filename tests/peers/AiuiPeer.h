#pragma once

// A stand-in for the AIUI WebSocket interface. It checks the opening URL as the service does
// (application ID, signature type, a curtime close to its own clock, the SHA-256 checksum over
// API key + curtime + param, param decoding to the six session members), takes binary messages
// of raw PCM until "--end--", and answers with scripted result messages. A refused session gets
// the service's error message and a close.

#include "WebSocketPeer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrlQuery>

class AiuiPeer final : public WebSocketPeer {
public:
    QString appId = QStringLiteral("5f3a9c21");
    QString apiKey = QStringLiteral("0123456789abcdef0123456789abcdef");
    // The service's clock, in seconds since 1970.
    std::function<qint64()> nowSeconds = [] { return QDateTime::currentSecsSinceEpoch(); };
    static constexpr qint64 kAllowedSkewSeconds = 300;

    // The session parameters each connection carried, decoded.
    QList<QJsonObject> params;

    // A result message as the service sends it.
    static QByteArray result(const QString &pgs, const QStringList &words, bool isFinish) {
        QJsonArray ws;
        for (const QString &word : words)
            ws.append(QJsonObject{{"cw", QJsonArray{QJsonObject{{"w", word}, {"sc", 0}}}}, {"bg", 0}});
        const QJsonObject text{{"pgs", pgs}, {"ws", ws}, {"sn", 1}, {"ls", isFinish}};
        const QJsonObject data{{"sub", "iat"}, {"is_finish", isFinish}, {"text", text}};
        return QJsonDocument(
                   QJsonObject{{"action", "result"}, {"code", "0"}, {"data", data}, {"sid", "ara0001"}})
            .toJson(QJsonDocument::Compact);
    }

protected:
    QString handshakeProblem(const Connection &connection) override {
        const QUrlQuery query(connection.url);
        const QString curtime = query.queryItemValue(QStringLiteral("curtime"), QUrl::FullyDecoded);
        const QString param = query.queryItemValue(QStringLiteral("param"), QUrl::FullyDecoded);
        const QString checksum = QString::fromLatin1(
            QCryptographicHash::hash((apiKey + curtime + param).toUtf8(), QCryptographicHash::Sha256)
                .toHex());
        if (connection.url.path() != QLatin1String("/v1/aiui"))
            return QStringLiteral("path");
        if (query.queryItemValue(QStringLiteral("appid")) != appId)
            return QStringLiteral("appid");
        if (query.queryItemValue(QStringLiteral("signtype")) != QLatin1String("sha256"))
            return QStringLiteral("signtype");
        if (qAbs(curtime.toLongLong() - nowSeconds()) > kAllowedSkewSeconds)
            return QStringLiteral("curtime");
        if (query.queryItemValue(QStringLiteral("checksum")) != checksum)
            return QStringLiteral("checksum");
        if (!checkParam(param.toLatin1()))
            return QStringLiteral("param");
        return QString();
    }

    Kind classify(Connection &connection, const QByteArray &message) override {
        if (message == "--end--")
            return Kind::End;
        if (message.isEmpty() || message.size() % 2 != 0) {
            problem(QStringLiteral("audio message of %1 bytes").arg(message.size()));
            return Kind::Invalid;
        }
        connection.audio += message;
        return Kind::Audio;
    }

    void refuse(QWebSocket &socket, const QString &why) override {
        socket.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"action", "error"}, {"code", "10105"}, {"desc", why}, {"sid", ""}})
                .toJson(QJsonDocument::Compact)));
        socket.close(QWebSocketProtocol::CloseCodeNormal, why);
    }

private:
    bool checkParam(const QByteArray &base64) {
        const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return false;
        const QJsonDocument document = QJsonDocument::fromJson(*decoded);
        const QJsonObject record = document.object();
        const QSet<QString> keys{"scene", "auth_id", "data_type", "result_level", "dwa", "ptt"};
        const QStringList names = record.keys();
        if (QSet<QString>(names.begin(), names.end()) != keys)
            return false;
        for (const QString &key : keys)
            if (!record.value(key).isString())
                return false;
        params.append(record);
        return record.value("data_type") == "audio" && record.value("result_level") == "complete" &&
               record.value("dwa") == "wpgs" && (record.value("ptt") == "1" || record.value("ptt") == "0");
    }
};
