/*
 * Plays the maker's HTTP API and semantic service on loopback, recording each request and keeping
 * command lists that requests change. serve turns the bytes buffered per connection into Request
 * values (request line, decoded query, lower-case headers, a body sized by Content-Length or
 * chunked encoding), and parseForm splits multipart bodies. respond answers with a scripted Reply
 * when the path has one, otherwise with answer, which routes by path, checks the method and
 * parameters, updates the public state and logs anything amiss in problems. Tests set the public
 * state and scripts before the client calls, then read requests() and problems().
 */
#pragma once

// A stand-in for the maker's API server and semantic-analysis service, in the test process:
// a minimal HTTP/1.1 server on 127.0.0.1 (port chosen by the system). It keeps command lists
// per serial number, checks each request the way the real server does (method, path,
// parameters, engine id) and records every request. A test may script the answer of a path
// (status, content type, body, delay, no answer at all) to play a misbehaving server.

#include "HttpConnections.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class MakerServerPeer {
public:
    // One parsed request. rawQuery keeps the query exactly as sent, while query holds the decoded
    // pairs.
    struct Request {
        QByteArray method;
        QString path;
        QByteArray rawQuery;
        QMap<QString, QString> query;         // decoded
        // When a header name repeats, insert replaces the earlier value, so only the last one is
        // kept.
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        // Parts of a multipart/form-data body by name.
        QMap<QString, QByteArray> formParts;
        // Holds entries only for parts that have a filename attribute, keyed by part name like
        // formParts.
        QMap<QString, QString> formFileNames;

        // Lowercases the asked-for name so the lookup ignores case, since the stored names are
        // already lower case.
        QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    };

    struct Reply {
        int status = 200;
        // Any other value, including one set by a script, is sent as it stands.
        QByteArray contentType = "application/json;charset=utf-8"; // empty: no Content-Type field
        QByteArray body;
        // A positive delay sends the answer later through a timer. If the socket is gone by then,
        // nothing is sent.
        int delayMs = 0;
        bool neverAnswer = false; // keep the connection open and say nothing
        // Aborts the connection instead of writing a response.
        bool closeWithoutAnswer = false;

        // Builds a reply with the given status line, content type and body, and leaves the
        // no-answer flags off.
        static Reply with(int status, const QByteArray &contentType, const QByteArray &body,
                          int delayMs = 0) {
            Reply reply;
            reply.status = status;
            reply.contentType = contentType;
            reply.body = body;
            reply.delayMs = delayMs;
            return reply;
        }
        // The request is recorded but the connection stays open with no response.
        static Reply silence() {
            Reply reply;
            reply.neverAnswer = true;
            return reply;
        }
        // The request is recorded, then the connection is aborted.
        static Reply hangUp() {
            Reply reply;
            reply.closeWithoutAnswer = true;
            return reply;
        }
    };

    // The semantic path requires this value in its engineid parameter; any other value gets rc
    // 4003.
    static constexpr const char *kEngineId = "5b20c7f4e8a31d69f0c2b7e4a91d5c08";
    // Checked in this order on the device command paths, and only the first missing key is
    // reported.
    static inline const QStringList kIdentityKeys = {"vid",         "pid",     "sn",
                                                     "channelName", "macAddr", "clientversion"};

    // Port 0 lets the system pick a free port, which port() and baseUrl() then report.
    MakerServerPeer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        serveHttpConnections(m_server,
                             [this](QTcpSocket *socket, QByteArray &buffer) { serve(socket, buffer); });
    }

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    // From now on `path` answers with `reply` instead of the server's own answer.
    void script(const QString &path, const Reply &reply) { m_scripts[path] = reply; }
    // Removing the script brings back the server's own answer, which answer() builds from the
    // current state.
    void unscript(const QString &path) { m_scripts.remove(path); }

    // Server state.
    QJsonArray commonCommands;
    // A missing serial number reads as an empty array, so listing an unknown device succeeds with
    // no data.
    QMap<QString, QJsonArray> deviceCommands;  // by serial number
    // Each answer becomes the value of the single par in the single semantic entry of the reply.
    QMap<QString, QJsonValue> semanticAnswers; // question -> value of the first parse
    // Returned unchanged as "model" by getDeploy.
    QJsonObject deployModel{{"searchAddress", "https://search.example/mouse"},
                            {"logoAddress", "https://cdn.example/logo.png"},
                            {"afterSaleAddress", "https://service.example/after-sale"}};
    // Sent back as the msg of getClientIpAddress.
    QString clientRegion = QStringLiteral("中国 上海");

    const QList<Request> &requests() const { return m_requests; }
    // Keeps arrival order and matches the decoded path exactly; the query string plays no part in
    // the match.
    QList<Request> requests(const QString &path) const {
        QList<Request> matching;
        for (const Request &request : m_requests)
            if (request.path == path)
                matching.append(request);
        return matching;
    }
    // What the server found wrong with the requests it got; empty for a well-behaved client.
    const QStringList &problems() const { return m_problems; }

    // Builds an entry in the shape the command lists use. cmdWord and cmdExecute default to empty
    // strings.
    static QJsonObject command(const QString &cmdType, const QString &customCmd, const QString &customName,
                               const QString &cmdWord = {}, const QString &cmdExecute = {}) {
        return {{"cmdType", cmdType},
                {"customCmd", customCmd},
                {"customName", customName},
                {"cmdWord", cmdWord},
                {"cmdExecute", cmdExecute}};
    }

private:
    // Compact output keeps each body on one line with no spaces.
    static QByteArray json(const QJsonObject &object) {
        return QJsonDocument(object).toJson(QJsonDocument::Compact);
    }

    // Any status not listed gets the generic phrase "Status".
    static QByteArray reasonPhrase(int status) {
        switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
        }
    }

    // Parses as many complete requests as the buffer holds and answers each.
    void serve(QTcpSocket *socket, QByteArray &buffer) {
        // Loops so that several pipelined requests in one buffer are each answered. It returns as
        // soon as a request is incomplete, leaving its bytes for the next readyRead.
        for (;;) {
            const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            // Lines are split on LF alone, so each keeps its trailing CR until trimmed.
            const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
            Request request;
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            request.method = requestLine.value(0);
            const QByteArray target = requestLine.value(1);
            const qsizetype questionMark = target.indexOf('?');
            // Only the path is percent-decoded as a whole. The query is split on & and = first, so
            // an encoded & inside a value stays part of that value.
            request.path = QUrl::fromPercentEncoding(questionMark < 0 ? target : target.left(questionMark));
            request.rawQuery = questionMark < 0 ? QByteArray() : target.mid(questionMark + 1);
            // Empty pairs are skipped, and a key without = maps to an empty value. A repeated key
            // keeps its last value: "a=1&a=2" gives a=2.
            for (const QByteArray &pair : request.rawQuery.split('&')) {
                if (pair.isEmpty())
                    continue;
                const qsizetype equals = pair.indexOf('=');
                const QByteArray key = equals < 0 ? pair : pair.left(equals);
                const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
                request.query.insert(QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value));
            }
            // Header lines whose first colon is at position 0, or that have no colon, are ignored.
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                           lines[i].mid(colon + 1).trimmed());
            }
            // Counts the header block together with its blank line.
            qsizetype consumed = headerEnd + 4;
            // Each chunk size is hex, and anything after ';' is ignored. For example "1a\r\n"
            // announces 26 bytes, followed by CRLF. A zero-size chunk ends the body, and its own
            // CRLF is consumed.
            if (request.header("transfer-encoding").toLower() == "chunked") {
                QByteArray body;
                qsizetype at = consumed;
                for (;;) {
                    const qsizetype lineEnd = buffer.indexOf("\r\n", at);
                    if (lineEnd < 0)
                        return;
                    bool ok = false;
                    const qsizetype size =
                        buffer.mid(at, lineEnd - at).split(';').value(0).trimmed().toLongLong(&ok, 16);
                    // A size that isn't hex drops everything buffered and closes the connection
                    // without an answer.
                    if (!ok)
                        return reject(socket, buffer);
                    // Waits until the whole chunk and its closing CRLF have arrived. Nothing is
                    // consumed yet, so parsing starts again from the headers next time.
                    if (buffer.size() < lineEnd + 2 + size + 2)
                        return;
                    body.append(buffer.mid(lineEnd + 2, size));
                    at = lineEnd + 2 + size + 2;
                    if (size == 0)
                        break;
                }
                request.body = body;
                consumed = at;
            } else {
                // A missing or unparsable Content-Length reads as 0, giving an empty body.
                const qsizetype length = request.header("content-length").toLongLong();
                if (buffer.size() < consumed + length)
                    return;
                request.body = buffer.mid(consumed, length);
                consumed += length;
            }
            // The request is removed from the buffer only once it is complete, so a partial
            // request is never lost.
            buffer.remove(0, consumed);
            parseForm(request);
            // Recorded before respond runs, so scripted paths and silent replies still show up in
            // requests().
            m_requests.append(request);
            respond(socket, request);
        }
    }

    // Clearing the buffer stops any further parsing of the bytes that are already buffered.
    void reject(QTcpSocket *socket, QByteArray &buffer) {
        buffer.clear();
        socket->disconnectFromHost();
    }

    // Only multipart/form-data with a boundary is split. Quotes around the boundary are stripped.
    static void parseForm(Request &request) {
        const QByteArray type = request.header("content-type");
        const qsizetype at = type.indexOf("boundary=");
        if (!type.startsWith("multipart/form-data") || at < 0)
            return;
        QByteArray boundary = type.mid(at + 9).split(';').value(0).trimmed();
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.size() - 2);
        const QByteArray delimiter = "--" + boundary;
        // Each part starts after the delimiter and its CRLF and ends before the CRLF of the next
        // delimiter. The closing "--boundary--" has no delimiter after it, so the loop stops
        // there.
        qsizetype position = request.body.indexOf(delimiter);
        while (position >= 0) {
            const qsizetype partStart = position + delimiter.size() + 2;
            const qsizetype next = request.body.indexOf("\r\n" + delimiter, partStart);
            if (next < 0)
                break;
            const QByteArray part = request.body.mid(partStart, next - partStart);
            const qsizetype split = part.indexOf("\r\n\r\n");
            if (split >= 0) {
                const QByteArray head = part.left(split);
                // Reads a quoted attribute from the part head. " name" starts with a space so it
                // doesn't match inside filename: `form-data; name="log"; filename="a.txt"` gives
                // part log with file name a.txt. Parts without a name are skipped.
                const auto attribute = [&](const QByteArray &name) -> std::optional<QString> {
                    const QByteArray marker = name + "=\"";
                    const qsizetype from = head.indexOf(marker);
                    if (from < 0)
                        return std::nullopt;
                    const qsizetype to = head.indexOf('"', from + marker.size());
                    return QString::fromUtf8(head.mid(from + marker.size(), to - from - marker.size()));
                };
                if (const auto name = attribute(" name")) {
                    request.formParts.insert(*name, part.mid(split + 4));
                    if (const auto fileName = attribute("filename"))
                        request.formFileNames.insert(*name, *fileName);
                }
            }
            // Moves past the CRLF to the start of the next delimiter.
            position = next + 2;
        }
    }

    // Entries read like "GET /api/getSiDeviceCmdList: missing parameter sn".
    void problem(const Request &request, const QString &what) {
        m_problems.append(
            QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(request.method), request.path, what));
    }

    // Missing identity parameters, as the server reports them.
    std::optional<QByteArray> checkIdentity(const Request &request) {
        // The first missing key produces an rc 1001 body that is sent with status 200. A
        // channelName other than MIVO is only logged, and the request is still served.
        for (const QString &key : kIdentityKeys) {
            if (!request.query.contains(key)) {
                problem(request, QStringLiteral("missing parameter %1").arg(key));
                return json({{"rc", 1001}, {"msg", QStringLiteral("缺少参数%1").arg(key)}});
            }
        }
        if (request.query.value("channelName") != QLatin1String("MIVO"))
            problem(request, QStringLiteral("channelName is %1").arg(request.query.value("channelName")));
        return std::nullopt;
    }

    // Routes by exact decoded path. The HTTP status stays 200 except for a wrong method (405) or
    // an unknown path (404). Errors from the application come back as rc values in a 200 body.
    Reply answer(const Request &request) {
        Reply reply;
        // On a mismatch, logs the problem and turns the reply into a 405 with a JSON body. The
        // caller must then return this reply unchanged.
        const auto expectMethod = [&](const char *method) {
            if (request.method == method)
                return true;
            problem(
                request,
                QStringLiteral("method %1 instead of %2").arg(QString::fromLatin1(request.method), method));
            reply.status = 405;
            reply.body = json({{"rc", 405}, {"msg", "method not allowed"}});
            return false;
        };
        // A GET with a body is only logged; routing goes on as usual.
        if (request.method == "GET" && !request.body.isEmpty())
            problem(request, QStringLiteral("GET with a body"));
        // An absent sn reads as an empty string, which the command maps treat like any other key.
        const QString sn = request.query.value("sn");
        if (request.path == QLatin1String("/api/getSiDeviceCmdList")) {
            if (!expectMethod("GET"))
                return reply;
            if (auto refused = checkIdentity(request))
                reply.body = *refused;
            else
                reply.body = json({{"rc", 0}, {"msg", "success"}, {"data", deviceCommands.value(sn)}});
        } else if (request.path == QLatin1String("/api/getCommonCmdList")) {
            // The common list requires POST and no identity parameters.
            if (!expectMethod("POST"))
                return reply;
            reply.body = json({{"rc", 0}, {"msg", "success"}, {"data", commonCommands}});
        } else if (request.path == QLatin1String("/api/editiorAddSiDeviceCmd")) {
            if (!expectMethod("GET"))
                return reply;
            if (auto refused = checkIdentity(request)) {
                reply.body = *refused;
                return reply;
            }
            // Adding a command needs these three parameters besides the identity ones. The stored
            // entry leaves cmdWord and cmdExecute empty.
            for (const char *key : {"customName", "customCmd", "cmdType"}) {
                if (!request.query.contains(key)) {
                    problem(request, QStringLiteral("missing parameter %1").arg(key));
                    reply.body = json({{"rc", 1001}, {"msg", QStringLiteral("缺少参数%1").arg(key)}});
                    return reply;
                }
            }
            const QJsonObject added =
                command(request.query.value("cmdType"), request.query.value("customCmd"),
                        request.query.value("customName"));
            // Appends to the serial number's list without checking for duplicates.
            QJsonArray list = deviceCommands.value(sn);
            list.append(added);
            deviceCommands[sn] = list;
            reply.body = json({{"rc", 0}, {"msg", "success"}, {"data", added}});
        } else if (request.path == QLatin1String("/api/deleteSiDeviceCmd")) {
            if (!expectMethod("GET"))
                return reply;
            if (auto refused = checkIdentity(request)) {
                reply.body = *refused;
                return reply;
            }
            if (!request.query.contains("customCmd")) {
                problem(request, QStringLiteral("missing parameter customCmd"));
                reply.body = json({{"rc", 1001}, {"msg", "缺少参数customCmd"}});
                return reply;
            }
            // Removes every entry whose customCmd matches. If none matches, the reply still
            // reports success.
            QJsonArray kept;
            for (const QJsonValue &entry : deviceCommands.value(sn))
                if (entry.toObject().value("customCmd").toString() != request.query.value("customCmd"))
                    kept.append(entry);
            deviceCommands[sn] = kept;
            reply.body = json({{"rc", 0}, {"msg", "success"}, {"data", QJsonValue::Null}});
        } else if (request.path == QLatin1String("/mouse/v1/getDeploy")) {
            if (!expectMethod("GET"))
                return reply;
            // QMap keys come back sorted, so this requires the single parameter sn. Extra or
            // missing parameters are only logged.
            if (request.query.keys() != QStringList{"sn"})
                problem(request, QStringLiteral("parameters %1").arg(request.query.keys().join(',')));
            reply.body = json({{"rc", 0}, {"msg", "success"}, {"model", deployModel}});
        } else if (request.path == QLatin1String("/api/getClientIpAddress")) {
            if (!expectMethod("GET"))
                return reply;
            reply.body = json({{"rc", 0}, {"msg", clientRegion}});
        } else if (request.path == QLatin1String("/dbzy/saapi.json")) {
            if (!expectMethod("GET"))
                return reply;
            // A wrong engine id is logged and refused before the question is looked at.
            if (request.query.value("engineid") != QLatin1String(kEngineId)) {
                problem(request, QStringLiteral("engine id %1").arg(request.query.value("engineid")));
                reply.body = json({{"rc", 4003}, {"msg", "engine not found"}});
                return reply;
            }
            const QString question = request.query.value("question");
            // An unknown question still succeeds, with an empty semantic array.
            if (!semanticAnswers.contains(question)) {
                reply.body = json({{"rc", 0}, {"msg", "success"}, {"semantic", QJsonArray()}});
                return reply;
            }
            const QJsonObject parse{
                {"pars", QJsonArray{QJsonObject{{"value", semanticAnswers.value(question)}}}}};
            reply.body = json({{"rc", 0}, {"msg", "success"}, {"semantic", QJsonArray{parse}}});
        } else if (request.path == QLatin1String("/api/addUserFeedback")) {
            if (!expectMethod("POST"))
                return reply;
            // The feedback fields are looked for among the multipart parts. Missing ones are
            // logged, and the reply still reports success.
            for (const char *key : {"devType", "name", "sex", "content", "phone", "vid", "pid", "sn",
                                    "channelName", "macAddr", "clientversion", "feedbackTime"}) {
                if (!request.formParts.contains(key))
                    problem(request, QStringLiteral("missing form field %1").arg(key));
            }
            reply.body = json({{"rc", 0}, {"msg", "success"}});
        } else {
            // Unknown paths get an HTML 404, which is not JSON.
            reply.status = 404;
            reply.contentType = "text/html";
            reply.body = "<html><body>Not Found</body></html>";
        }
        return reply;
    }

    void respond(QTcpSocket *socket, const Request &request) {
        // A script replaces answer entirely, so a scripted path neither changes the server state
        // nor logs problems about the request.
        const Reply reply =
            m_scripts.contains(request.path) ? m_scripts.value(request.path) : answer(request);
        if (reply.neverAnswer)
            return;
        // The QPointer turns into null if the socket is deleted after a disconnect, so a delayed
        // send then does nothing.
        QPointer<QTcpSocket> target(socket);
        // The reply is captured by value, so a later script change doesn't affect an answer
        // already scheduled.
        const auto send = [target, reply] {
            if (!target)
                return;
            if (reply.closeWithoutAnswer) {
                target->abort();
                return;
            }
            QByteArray head =
                "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
            if (!reply.contentType.isEmpty())
                head += "Content-Type: " + reply.contentType + "\r\n";
            head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
            // keep-alive lets the client send further requests over the same connection.
            head += "Connection: keep-alive\r\n\r\n";
            target->write(head);
            target->write(reply.body);
        };
        // The timer has the socket as its context, so the send is dropped if the socket is
        // destroyed first.
        if (reply.delayMs > 0)
            QTimer::singleShot(reply.delayMs, socket, send);
        else
            send();
    }

    QTcpServer m_server;
    // Keyed by decoded path, the same key that respond looks up.
    QMap<QString, Reply> m_scripts;
    QList<Request> m_requests;
    // Only grows. Each entry comes from problem, in the order the requests were handled.
    QStringList m_problems;
};
