/*
 * Acts as the relay service for a WebSocketPeer test. The base class checks the path of each new
 * connection with handshakeProblem, then passes every binary message to classify. classify decodes
 * the message, records it in messages and reports Audio, End or Invalid, adding decoded audio to
 * the connection as it goes. The opening message is stored so that later messages on the session
 * can be compared with it. Tests build their scripted replies with result().
 */
#pragma once

// A stand-in for the maker's relay server. It checks the opening message as the relay does
// (engine, status, a salt close to its own clock, the MD5 sign over the members), then audio
// messages of status "1" and the last audio message of status "2", all compact JSON objects of
// strings, and answers with scripted 1002 / 1003 results.

#include "WebSocketPeer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

class RelayPeer final : public WebSocketPeer {
public:
    static constexpr const char *kPath = "/webSocket/szMivo";
    // A test can replace this clock. If it returns 1000, salts from 700 to 1300 pass and 1301
    // fails.
    std::function<qint64()> nowSeconds = [] { return QDateTime::currentSecsSinceEpoch(); };
    static constexpr qint64 kAllowedSkewSeconds = 300;

    // Every message of each connection, decoded.
    QList<QJsonObject> messages;

    // Builds a scripted reply frame. Here status is a JSON number, although every member a client
    // sends must be a string.
    static QByteArray result(int status, const QString &text) {
        return QJsonDocument(QJsonObject{{"status", status}, {"recognizeText", text}, {"engine", "xfyun"}})
            .toJson(QJsonDocument::Compact);
    }

protected:
    QString handshakeProblem(const Connection &connection) override {
        return connection.url.path() == QLatin1String(kPath) ? QString() : QStringLiteral("path");
    }

    Kind classify(Connection &connection, const QByteArray &message) override {
        const QJsonDocument document = QJsonDocument::fromJson(message);
        const QJsonObject m = document.object();
        // Prefixes the problem with the message's position in its connection. The position counts
        // from 1 because the base class appends the frame before it calls classify.
        const auto invalid = [&](const QString &what) {
            problem(QStringLiteral("message %1: %2").arg(connection.frames.size()).arg(what));
            return Kind::Invalid;
        };
        if (!document.isObject() || message.contains('\n'))
            return invalid(QStringLiteral("not compact JSON"));
        // A numeric status or salt fails here, before the message is recorded.
        for (auto it = m.begin(); it != m.end(); ++it) {
            if (!it.value().isString())
                return invalid(QStringLiteral("%1 is not a string").arg(it.key()));
        }
        // The message is recorded once its members pass the string check, even if a later check
        // refuses it.
        messages.append(m);
        const bool first = connection.frames.size() == 1;
        const QString status = m.value("status").toString();
        if (m.value("engine") != "xfyun")
            return invalid(QStringLiteral("engine"));
        // Only the first message may have status "0". A first message with status "1" is refused,
        // and so is a second message with status "0".
        if (first != (status == QLatin1String("0")))
            return invalid(QStringLiteral("status %1 out of order").arg(status));
        if (first) {
            // The signed text has a fixed member order and writes engine and status as literals,
            // so only lang, deviceMac and salt vary it. The sign is compared as lowercase hex.
            const QString origin = QStringLiteral("engine=xfyun&status=0&lang=%1&deviceMac=%2&salt=%3")
                                       .arg(m.value("lang").toString(), m.value("deviceMac").toString(),
                                            m.value("salt").toString());
            if (m.value("sign").toString().toLatin1() !=
                QCryptographicHash::hash(origin.toUtf8(), QCryptographicHash::Md5).toHex())
                return invalid(QStringLiteral("sign"));
            // The salt string is read as seconds. A salt that is not a number reads as 0.
            if (qAbs(m.value("salt").toString().toLongLong() - nowSeconds()) > kAllowedSkewSeconds)
                return invalid(QStringLiteral("salt"));
            // Later messages must match this deviceMac. The next connection's opening replaces it.
            m_opening = m;
            return Kind::Audio;
        }
        if (m.value("deviceMac") != m_opening.value("deviceMac"))
            return invalid(QStringLiteral("deviceMac"));
        // This flag turns any character outside Base64 into a failure instead of skipping it.
        const auto audio = QByteArray::fromBase64Encoding(m.value("audio").toString().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
        if (!audio)
            return invalid(QStringLiteral("audio is not Base64"));
        connection.audio += *audio;
        if (status == QLatin1String("1")) {
            // lang is checked only on status "1" messages, and the last message may leave it out.
            if (m.value("lang") != "zh_cn" && m.value("lang") != "en_us")
                return invalid(QStringLiteral("lang"));
            return Kind::Audio;
        }
        if (status == QLatin1String("2"))
            return Kind::End;
        // Any other status after the opening, such as "3", is refused.
        return invalid(QStringLiteral("status %1").arg(status));
    }

private:
    QJsonObject m_opening;
};
