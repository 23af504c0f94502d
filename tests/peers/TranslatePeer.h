#pragma once

// A stand-in for the Baidu general translation API on 127.0.0.1 (port chosen by the system):
// it takes form POSTs to /api/trans/vip/translate, checks the account and the MD5 sign the way
// the service does, and answers with the translation the test set for the text ("dst"), or with
// the service's error codes: 52003 for an unknown account, 54001 for a wrong sign, 54000 for a
// missing field. Answers can be held back and released in any order.

#include "HttpConnections.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <memory>

class TranslatePeer {
public:
    struct Request {
        QString path;
        QMap<QString, QString> form;
        // Empty when the request was well-formed and signed.
        QString problem;
    };

    TranslatePeer(QString appid, QString secret) : m_appid(std::move(appid)), m_secret(std::move(secret)) {
        m_server.listen(QHostAddress::LocalHost, 0);
        serveHttpConnections(m_server,
                             [this](QTcpSocket *socket, QByteArray &buffer) { serve(socket, buffer); });
    }

    bool isListening() const { return m_server.isListening(); }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    // The answer for a text; texts without one come back as "译:" followed by the text.
    void setTranslation(const QString &text, const QString &translation) {
        m_translations[text] = translation;
    }
    // While held, answers wait until release() sends them.
    void setHolding(bool holding) { m_holding = holding; }
    qsizetype heldCount() const { return m_held.size(); }
    // Sends the held answer at position index (in arrival order).
    void release(qsizetype index) {
        Held held = m_held.takeAt(index);
        if (held.socket)
            answer(held.socket, held.body);
    }

    const QList<Request> &requests() const { return m_requests; }

private:
    struct Held {
        QPointer<QTcpSocket> socket;
        QByteArray body;
    };

    void serve(QTcpSocket *socket, const QByteArray &data) {
        const qsizetype headerEnd = data.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        qsizetype length = 0;
        for (const QByteArray &line : data.left(headerEnd).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        if (data.size() < headerEnd + 4 + length)
            return;
        Request request;
        request.path = QString::fromLatin1(data.left(data.indexOf('\r')).split(' ').value(1));
        for (const QByteArray &pair : data.mid(headerEnd + 4, length).split('&')) {
            const qsizetype equals = pair.indexOf('=');
            if (equals > 0)
                request.form.insert(
                    QString::fromUtf8(pair.left(equals)),
                    QUrl::fromPercentEncoding(QByteArray(pair.mid(equals + 1)).replace('+', ' ')));
        }
        const QByteArray body = QJsonDocument(answerFor(request)).toJson(QJsonDocument::Compact);
        m_requests.append(request);
        if (m_holding)
            m_held.append({socket, body});
        else
            answer(socket, body);
    }

    QJsonObject answerFor(Request &request) {
        const QMap<QString, QString> &form = request.form;
        const auto error = [&request](const char *code, const char *problem) {
            request.problem = QString::fromLatin1(problem);
            return QJsonObject{{"error_code", code}, {"error_msg", problem}};
        };
        if (request.path != QLatin1String("/api/trans/vip/translate"))
            return error("52001", "path");
        for (const char *field : {"q", "from", "to", "appid", "salt", "sign"}) {
            if (form.value(QLatin1String(field)).isEmpty())
                return error("54000", field);
        }
        if (form.value("appid") != m_appid)
            return error("52003", "appid");
        const QByteArray sign =
            QCryptographicHash::hash((m_appid + form.value("q") + form.value("salt") + m_secret).toUtf8(),
                                     QCryptographicHash::Md5)
                .toHex();
        if (form.value("sign").toLatin1() != sign)
            return error("54001", "sign");
        const QString q = form.value("q");
        const QString dst = m_translations.value(q, QStringLiteral("译:") + q);
        return {{"from", "zh"},
                {"to", form.value("to")},
                {"trans_result", QJsonArray{QJsonObject{{"src", q}, {"dst", dst}}}}};
    }

    static void answer(QTcpSocket *socket, const QByteArray &body) {
        QByteArray response = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        socket->write(response);
        socket->disconnectFromHost();
    }

    QString m_appid;
    QString m_secret;
    QTcpServer m_server;
    QMap<QString, QString> m_translations;
    bool m_holding = false;
    QList<Held> m_held;
    QList<Request> m_requests;
};
