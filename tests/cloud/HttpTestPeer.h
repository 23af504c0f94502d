/*
 * Serves canned HTTP answers from a loopback TCP server and records each parsed request; the
 * header also holds a parser for multipart/form-data bodies. Each accepted socket gets a heap
 * buffer that grows on every readyRead until tryAnswer finds the header terminator and a body as
 * long as content-length. At that point the request is stored, the single configured response is
 * written and the connection is closed. parseMultipart walks a body from delimiter to delimiter
 * and indexes each part by the name in its Content-Disposition.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

// An HTTP server on 127.0.0.1 with a free port that answers every request with one canned
// response and keeps what it received.
class HttpTestPeer : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    HttpTestPeer(int status, QByteArray contentType, QByteArray body)
        : m_status(status), m_contentType(std::move(contentType)), m_body(std::move(body)) {
        // Port 0 lets the system choose a free port; baseUrl reads back the one chosen.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, since one signal can stand for several.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                auto *buffer = new QByteArray;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    // Incomplete data stays in the buffer until more arrives; once a request is
                    // answered the buffer is emptied for whatever follows.
                    if (tryAnswer(socket, *buffer))
                        buffer->clear();
                });
                // The buffer has no other owner, so it is freed together with its socket.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                    delete buffer;
                    socket->deleteLater();
                });
            }
        });
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    const QList<Request> &requests() const { return m_requests; }

private:
    bool tryAnswer(QTcpSocket *socket, const QByteArray &data) {
        const qsizetype headerEnd = data.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return false;
        Request request;
        const QList<QByteArray> lines = data.left(headerEnd).split('\n');
        // The second word of the request line is the whole target, query included.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.path = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
        }
        // Without a content-length header the body is taken as empty.
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // For example, with the header ending at offset 100 and a content-length of 20, data must
        // hold at least 124 bytes before the request is answered.
        if (data.size() < headerEnd + 4 + length)
            return false;
        request.body = data.mid(headerEnd + 4, length);
        m_requests.append(request);

        QByteArray response = "HTTP/1.1 " + QByteArray::number(m_status) + " Status\r\n";
        response += "Content-Type: " + m_contentType + "\r\n";
        response += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
        // Together with the disconnect below, this makes each connection carry exactly one request
        // and one answer.
        response += "Connection: close\r\n\r\n" + m_body;
        socket->write(response);
        socket->disconnectFromHost();
        return true;
    }

    QTcpServer m_server;
    int m_status;
    QByteArray m_contentType;
    QByteArray m_body;
    QList<Request> m_requests;
};

// The parts of a multipart/form-data body, by the name in their Content-Disposition.
struct MultipartPart {
    QByteArray disposition;
    QByteArray contentType;
    QByteArray body;
};

inline QMap<QByteArray, MultipartPart> parseMultipart(const QByteArray &contentType, const QByteArray &body) {
    QMap<QByteArray, MultipartPart> parts;
    const qsizetype at = contentType.indexOf("boundary=");
    if (at < 0)
        return parts;
    // Nine is the length of "boundary="; a quoted boundary such as "xyz" in quotes is cut down to
    // xyz.
    QByteArray boundary = contentType.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        const qsizetype start = pos + delimiter.size();
        // Two dashes right after a delimiter mark the closing delimiter.
        if (body.mid(start, 2) == "--")
            break;
        const qsizetype next = body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        // The offset of 2 skips the CRLF that ends the delimiter line.
        const QByteArray chunk = body.mid(start + 2, next - start - 2);
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        MultipartPart part;
        for (const QByteArray &line : chunk.left(split).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toLower().startsWith("content-disposition:"))
                part.disposition = trimmed.mid(20).trimmed();
            else if (trimmed.toLower().startsWith("content-type:"))
                part.contentType = trimmed.mid(13).trimmed();
        }
        // The offset of 4 skips the blank line between the part's headers and its body.
        part.body = chunk.mid(split + 4);
        const qsizetype nameAt = part.disposition.indexOf("name=\"");
        const QByteArray name =
            part.disposition.mid(nameAt + 6, part.disposition.indexOf('"', nameAt + 6) - nameAt - 6);
        // A repeated name keeps the later part.
        parts.insert(name, part);
        // Steps past the CRLF so that pos points at the next delimiter.
        pos = next + 2;
    }
    return parts;
}
