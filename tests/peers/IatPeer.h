/*
 * Checks a dictation client against the rules of the streaming interface and answers with scripted
 * messages. The opening URL goes from handshakeProblem to signatureProblem, which returns the name
 * of the first check that fails, or an empty string when all pass. classify then checks each JSON
 * frame in turn, adds its decoded audio to the connection and reports it as Audio, End or Invalid.
 * Invalid frames are recorded through problem with the frame count. The first frame's business
 * object is kept in `business`, and result builds the messages the peer sends back.
 */
#pragma once

// A stand-in for the streaming dictation interface. It checks the opening URL as the service
// does (host, a date close to its own clock, the authorization naming its API key, algorithm and
// signed headers, and a signature that verifies with its API secret), then the frames: JSON with
// a first frame of status 0 carrying the application ID and the business parameters, frames of
// status 1, and a last frame of status 2. It answers with scripted result messages.

#include "WebSocketPeer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QUrlQuery>

class IatPeer final : public WebSocketPeer {
public:
    QString appId = QStringLiteral("5f3a9c21");
    QString apiKey = QStringLiteral("fedcba9876543210fedcba9876543210");
    QString apiSecret = QStringLiteral("00112233445566778899aabbccddeeff");
    QString host = QStringLiteral("127.0.0.1");
    // A test can replace this clock to pin the time that the date parameter is compared with.
    std::function<qint64()> nowSeconds = [] { return QDateTime::currentSecsSinceEpoch(); };
    // The allowed skew applies in both directions: a date 301 seconds before or after nowSeconds()
    // fails with "date", and one 300 seconds off passes.
    static constexpr qint64 kAllowedSkewSeconds = 300;

    // The business parameters of each connection's first frame.
    QList<QJsonObject> business;

    // A result message as the service sends it: one word group per word.
    static QByteArray result(const QStringList &words, bool last, int code = 0) {
        // Each word becomes its own ws entry holding a single cw candidate. `last` sets both ls
        // and the data status (2 when true, 1 when false), and a nonzero code turns the message
        // into "error".
        QJsonArray ws;
        for (const QString &word : words)
            ws.append(QJsonObject{{"bg", 0}, {"cw", QJsonArray{QJsonObject{{"sc", 0}, {"w", word}}}}});
        const QJsonObject result{{"sn", 1}, {"ls", last}, {"bg", 0}, {"ed", 0}, {"ws", ws}};
        return QJsonDocument(QJsonObject{{"code", code},
                                         {"message", code == 0 ? "success" : "error"},
                                         {"sid", "iat000e1234"},
                                         {"data", QJsonObject{{"result", result}, {"status", last ? 2 : 1}}}})
            .toJson(QJsonDocument::Compact);
    }

protected:
    QString handshakeProblem(const Connection &connection) override {
        // Only the date is read fully decoded, so the string that is parsed and signed below is
        // exactly the one the client put in the query.
        const QUrlQuery query(connection.url);
        return signatureProblem(connection.url.path(), query.queryItemValue(QStringLiteral("host")),
                                query.queryItemValue(QStringLiteral("date"), QUrl::FullyDecoded),
                                query.queryItemValue(QStringLiteral("authorization")));
    }

    Kind classify(Connection &connection, const QByteArray &message) override {
        const QJsonObject frame = QJsonDocument::fromJson(message).object();
        const QJsonObject data = frame.value("data").toObject();
        const QJsonValue status = data.value("status");
        // A frame count of one is taken to mean that this message is the connection's first frame.
        const bool first = connection.frames.size() == 1;
        // Records a problem that names the current frame count, for example "frame 3: data
        // members", and marks the frame Invalid.
        const auto invalid = [&](const QString &what) {
            problem(QStringLiteral("frame %1: %2").arg(connection.frames.size()).arg(what));
            return Kind::Invalid;
        };
        // Every frame, the last one included, must carry a numeric status, this exact format and
        // encoding, and a string audio member, even an empty one.
        if (!status.isDouble() || data.value("format") != "audio/L16;rate=16000" ||
            data.value("encoding") != "raw" || !data.value("audio").isString())
            return invalid(QStringLiteral("data members"));
        // Status 0 is allowed only on the first frame and required there. A second frame with
        // status 0 and a first frame with status 1 both fail here.
        if (first != (status.toInt() == 0))
            return invalid(QStringLiteral("status %1 out of order").arg(status.toInt()));
        if (first) {
            const QJsonObject business = frame.value("business").toObject();
            // The application ID goes in common.app_id and is checked only on the first frame.
            if (frame.value("common").toObject().value("app_id") != appId)
                return invalid(QStringLiteral("app_id"));
            if (!business.value("language").isString() || business.value("domain") != "iat" ||
                !business.value("accent").isString() || !business.value("vad_eos").isDouble() ||
                !business.value("ptt").isDouble() || !business.value("rlang").isString())
                return invalid(QStringLiteral("business members"));
            // The business object is stored only after all of its members pass the checks.
            this->business.append(business);
        } else if (frame.contains("common") || frame.contains("business")) {
            return invalid(QStringLiteral("parameters after the first frame"));
        }
        // Invalid characters make the decode fail instead of being skipped. An empty audio string
        // decodes to an empty array and is accepted.
        const auto audio = QByteArray::fromBase64Encoding(data.value("audio").toString().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
        if (!audio)
            return invalid(QStringLiteral("audio is not Base64"));
        // Audio accumulates over all frames of the connection, the last one included.
        connection.audio += *audio;
        // A status above 2, such as 3 on a later frame, passes the order check and is rejected
        // here, after its audio has already been added.
        switch (status.toInt()) {
        case 0:
        case 1:
            return Kind::Audio;
        case 2:
            return Kind::End;
        default:
            return invalid(QStringLiteral("status %1").arg(status.toInt()));
        }
    }

private:
    QString signatureProblem(const QString &path, const QString &queryHost, const QString &date,
                             const QString &authorizationBase64) const {
        // The checks run in a fixed order and the first failure is the one reported.
        if (path != QLatin1String("/v2/iat"))
            return QStringLiteral("path");
        if (queryHost != host)
            return QStringLiteral("host");
        // The C locale makes the English day and month names parse whatever the system locale is,
        // for example "Tue, 04 Jun 2024 08:15:30 GMT".
        const QDateTime when =
            QLocale::c().toDateTime(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
        if (!when.isValid())
            return QStringLiteral("date format");
        QDateTime utc = when;
        // setTimeSpec relabels the parsed wall-clock time as UTC without shifting it, so the GMT
        // time given in the string is taken as it stands.
        utc.setTimeSpec(Qt::UTC);
        if (qAbs(utc.toSecsSinceEpoch() - nowSeconds()) > kAllowedSkewSeconds)
            return QStringLiteral("date");
        // The decoded authorization must hold exactly these four quoted fields, in this order,
        // separated by comma and space.
        const QString authorization =
            QString::fromUtf8(QByteArray::fromBase64(authorizationBase64.toLatin1()));
        static const QRegularExpression pattern(QString::fromLatin1(
            R"re(^api_key="([^"]*)", algorithm="([^"]*)", headers="([^"]*)", signature="([^"]*)"$)re"));
        const QRegularExpressionMatch match = pattern.match(authorization);
        if (!match.hasMatch())
            return QStringLiteral("authorization format");
        if (match.captured(1) != apiKey)
            return QStringLiteral("api_key");
        if (match.captured(2) != QLatin1String("hmac-sha256") ||
            match.captured(3) != QLatin1String("host date request-line"))
            return QStringLiteral("algorithm or headers");
        // The signed text is host, date and request line joined by newlines, built from the peer's
        // own host and the date as received. It is HMAC-SHA256 with the API secret, Base64-encoded
        // and compared byte for byte with the signature field.
        const QString origin = QStringLiteral("host: %1\ndate: %2\nGET /v2/iat HTTP/1.1").arg(host, date);
        const QByteArray expected =
            QMessageAuthenticationCode::hash(origin.toUtf8(), apiSecret.toUtf8(), QCryptographicHash::Sha256)
                .toBase64();
        if (match.captured(4).toLatin1() != expected)
            return QStringLiteral("signature");
        return QString();
    }
};
