#pragma once

// A stand-in for the maker's file storage that serves firmware feed documents and images: a
// minimal HTTP/1.1 server on 127.0.0.1 (port chosen by the system). Each path answers with what
// the test published there (status, headers, body), or stays silent; everything else is 404.
// It records every path it was asked for.

#include "HttpConnections.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

class FirmwareFeedPeer {
public:
    struct Reply {
        int status = 200;
        QByteArray contentType = "application/octet-stream";
        QByteArray body;
        QMap<QByteArray, QByteArray> headers; // extra ones, e.g. Location
        bool neverAnswer = false;             // keep the connection open and say nothing
        bool withoutLength = false;           // no Content-Length: the body ends with the connection
    };

    FirmwareFeedPeer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        serveHttpConnections(m_server,
                             [this](QTcpSocket *socket, QByteArray &buffer) { serve(socket, buffer); });
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QString url(const QString &path) const { return baseUrl() + path; }

    void publish(const QString &path, const Reply &reply) { m_replies[path] = reply; }
    void publish(const QString &path, const QByteArray &body,
                 const QByteArray &contentType = "application/xml") {
        Reply reply;
        reply.body = body;
        reply.contentType = contentType;
        m_replies[path] = reply;
    }
    void redirect(const QString &path, int status, const QString &location) {
        Reply reply;
        reply.status = status;
        reply.headers.insert("Location", location.toUtf8());
        m_replies[path] = reply;
    }

    // A feed document with the three elements.
    static QByteArray feed(const QString &version, const QString &url, const QString &md5) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ota>\n  <version>%1</version>\n"
                              "  <url>%2</url>\n  <md5>%3</md5>\n</ota>\n")
            .arg(version, url.toHtmlEscaped(), md5)
            .toUtf8();
    }

    const QList<QString> &requested() const { return m_requested; }
    int requests(const QString &path) const { return int(m_requested.count(path)); }

private:
    void serve(QTcpSocket *socket, QByteArray &buffer) {
        for (qsizetype end = buffer.indexOf("\r\n\r\n"); end >= 0; end = buffer.indexOf("\r\n\r\n")) {
            const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
            buffer.remove(0, end + 4); // GET requests carry no body
            const QString path = QString::fromUtf8(requestLine.value(1));
            m_requested.append(path);
            Reply reply;
            if (m_replies.contains(path)) {
                reply = m_replies.value(path);
            } else {
                reply.status = 404;
                reply.contentType = "text/html";
                reply.body = "<html><body>Not Found</body></html>";
            }
            if (reply.neverAnswer)
                continue;
            QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
            head += "Content-Type: " + reply.contentType + "\r\n";
            for (auto it = reply.headers.cbegin(); it != reply.headers.cend(); ++it)
                head += it.key() + ": " + it.value() + "\r\n";
            if (reply.withoutLength) {
                socket->write(head + "Connection: close\r\n\r\n" + reply.body);
                socket->disconnectFromHost();
                return;
            }
            head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
            socket->write(head + reply.body);
        }
    }

    QTcpServer m_server;
    QMap<QString, Reply> m_replies;
    QList<QString> m_requested;
};
