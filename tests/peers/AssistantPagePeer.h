#pragma once

// A stand-in for the partner's assistant site, in the test process: a minimal HTTP/1.1 server
// on 127.0.0.1 (port chosen by the system) that serves scripted paths and records every
// request. Its default page behaves as the partner's page does towards the application: it
// asks for the device (CefViewQuery), offers a data address and a blob for saving (PlaySound),
// and has a link to a presentation, an ordinary link and a link that opens a new window.

#include "HttpConnections.h"

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <memory>
#include <utility>

class AssistantPagePeer {
public:
    struct Request {
        QByteArray method;
        QString path;                         // with the query, as sent
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    struct Reply {
        int status = 200;
        QByteArray contentType = "text/html; charset=utf-8";
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
    };

    static constexpr const char *kPagePath = "/ai-assistant/";
    static constexpr const char *kInsidePath = "/inside.html";

    // The page. window.tarvoTest holds the device answers it received and the steps a test
    // triggers, so that the test reads outcomes back instead of sleeping.
    static QByteArray assistantPage() {
        return R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>AI 助手 · Assistant</title>
<style>
 body { font-family: sans-serif; margin: 40px; color: #222; }
 h1 { font-size: 28px; } a { display: block; margin: 12px 0; font-size: 18px; }
</style></head>
<body>
<h1>AI 助手 · Assistant</h1>
<p id="device">设备 · device: …</p>
<a id="pptx" href="/files/slides.pptx">slides.pptx</a>
<a id="inside" href="/inside.html">inside</a>
<a id="popup" href="https://outside.example/news" target="_blank">news</a>
<script>
window.tarvoTest = { replies: [] };
window.deviceAnswer = function (reply) {
    window.tarvoTest.replies.push(reply);
    document.getElementById('device').textContent = '设备 · device: ' + reply.data;
};
window.tarvoTest.ask = function () {
    window.webkit.messageHandlers.CefViewQuery.postMessage({ request: 'getSn', onSuccess: 'deviceAnswer' });
};
window.tarvoTest.askWithoutCallback = function () {
    window.webkit.messageHandlers.CefViewQuery.postMessage({ request: 'getSn' });
};
window.tarvoTest.offerGif = function () {
    window.webkit.messageHandlers.PlaySound.postMessage('data:image/gif;base64,R0lGODlhAQABAAAAACw=');
};
window.tarvoTest.offerBlob = function () {
    var blob = new Blob(['hello from a blob'], { type: 'text/plain' });
    location.href = URL.createObjectURL(blob);
};
window.tarvoTest.ask();
</script>
</body></html>
)HTML";
    }

    AssistantPagePeer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        serve(kPagePath, {200, "text/html; charset=utf-8", {}, assistantPage()});
        serve(kInsidePath,
              {200,
               "text/html; charset=utf-8",
               {},
               "<!DOCTYPE html><html><head><title>inside</title></head><body>inside</body></html>"});
        serveHttpConnections(m_server,
                             [this](QTcpSocket *socket, QByteArray &buffer) { answer(socket, buffer); });
    }

    bool isListening() const { return m_server.isListening(); }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QString pageUrl() const { return baseUrl() + QLatin1String(kPagePath); }
    void serve(const QString &path, const Reply &reply) { m_replies[path] = reply; }
    // While held, requests are recorded but answered only on release: a slow site.
    void hold() { m_holding = true; }
    void release() {
        m_holding = false;
        for (const auto &[socket, response] : std::exchange(m_held, {}))
            if (socket)
                socket->write(response);
    }
    const QList<Request> &requests() const { return m_requests; }
    QStringList paths() const {
        QStringList paths;
        for (const Request &request : m_requests)
            paths.append(request.path);
        return paths;
    }

private:
    // Answers every complete request in buffer; keeps a partial one for the next read.
    void answer(QTcpSocket *socket, QByteArray &buffer) {
        for (;;) {
            const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
            const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
            Request request;
            request.method = start.value(0);
            request.path = QString::fromUtf8(start.value(1));
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                           lines[i].mid(colon + 1).trimmed());
            }
            const qsizetype length = request.headers.value("content-length").toLongLong();
            if (buffer.size() < headEnd + 4 + length)
                return;
            request.body = buffer.mid(headEnd + 4, length);
            buffer.remove(0, headEnd + 4 + length);
            m_requests.append(request);

            const QString path = QUrl(request.path).path();
            const Reply reply = m_replies.value(path, Reply{404, "text/plain", {}, "not found"});
            QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) +
                                  (reply.status == 200 ? " OK" : " Not Found") + "\r\n";
            if (!reply.contentType.isEmpty())
                response += "Content-Type: " + reply.contentType + "\r\n";
            for (const auto &[name, value] : reply.headers)
                response += name + ": " + value + "\r\n";
            response += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body;
            if (m_holding)
                m_held.append({QPointer<QTcpSocket>(socket), response});
            else
                socket->write(response);
        }
    }

    QTcpServer m_server;
    QMap<QString, Reply> m_replies;
    QList<Request> m_requests;
    bool m_holding = false;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> m_held;
};
