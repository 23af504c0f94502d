#pragma once

// The common part of the recognition services' stand-ins: a QWebSocketServer on 127.0.0.1 (port
// chosen by the system) that records every connection and message, lets the protocol subclass
// check them the way the real service does, and answers with scripted actions when the
// connection opens, when the first audio arrives and when the audio ends.

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>
#include <functional>
#include <memory>

class WebSocketPeer {
public:
    // What the peer does at a trigger.
    struct Action {
        enum Kind { Text, Binary, Close, Abort };
        Kind kind = Text;
        QByteArray payload;

        static Action text(const QByteArray &message) { return {Text, message}; }
        static Action binary(const QByteArray &message) { return {Binary, message}; }
        static Action close() { return {Close, {}}; }
        static Action abort() { return {Abort, {}}; }
    };
    enum Trigger { OnOpen, OnFirstAudio, OnEnd, TriggerCount };

    // What a client sent on one connection.
    struct Connection {
        QUrl url;
        QList<QByteArray> frames; // every binary message, in order
        QByteArray audio;         // the PCM they carried
        int audioMessages = 0;
        bool ended = false;        // the end of audio came
        bool disconnected = false; // the connection is gone, whoever closed it
        QPointer<QWebSocket> socket;
    };

    WebSocketPeer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QWebSocketServer::newConnection, &m_server, [this] {
            while (QWebSocket *socket = m_server.nextPendingConnection())
                accept(socket);
        });
    }
    virtual ~WebSocketPeer() = default;

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path = QString()) const {
        return QStringLiteral("ws://127.0.0.1:%1%2").arg(port()).arg(path);
    }

    // Replaces what the peer does at a trigger (every connection from now on).
    void script(Trigger trigger, QList<Action> actions) { m_scripts[trigger] = std::move(actions); }

    const QList<std::shared_ptr<Connection>> &connections() const { return m_connections; }
    Connection &last() { return *m_connections.last(); }
    // What the peer found wrong with what clients sent; empty for a well-behaved client.
    const QStringList &problems() const { return m_problems; }
    // Told of connections, ends of audio and problems as they happen (the developer tool prints them).
    std::function<void(const QString &event)> log;

protected:
    enum class Kind { Audio, End, Invalid };
    // What is wrong with the opening request; empty when the session may go on.
    virtual QString handshakeProblem(const Connection &connection) = 0;
    // Classifies one binary message, appending its PCM to connection.audio.
    virtual Kind classify(Connection &connection, const QByteArray &message) = 0;
    // The service's answer to a refused session or a broken message.
    virtual void refuse(QWebSocket &socket, const QString &why) {
        socket.close(QWebSocketProtocol::CloseCodePolicyViolated, why);
    }

    void problem(const QString &what) {
        m_problems.append(what);
        if (log)
            log(QStringLiteral("problem: ") + what);
    }

private:
    void accept(QWebSocket *socket) {
        auto connection = std::make_shared<Connection>();
        connection->url = socket->requestUrl();
        connection->socket = socket;
        m_connections.append(connection);
        if (log)
            log(QStringLiteral("connection %1: %2")
                    .arg(m_connections.size())
                    .arg(connection->url.toString()));
        QObject::connect(socket, &QWebSocket::disconnected, socket, [socket, connection] {
            connection->disconnected = true;
            socket->deleteLater();
        });
        QObject::connect(socket, &QWebSocket::textMessageReceived, socket, [this](const QString &) {
            problem(QStringLiteral("text message from the client"));
        });
        QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket,
                         [this, socket, connection](const QByteArray &message) {
                             if (connection->ended) {
                                 problem(QStringLiteral("message after the end of the audio"));
                                 return;
                             }
                             connection->frames.append(message);
                             switch (classify(*connection, message)) {
                             case Kind::Audio:
                                 if (++connection->audioMessages == 1)
                                     run(OnFirstAudio, *socket);
                                 return;
                             case Kind::End:
                                 connection->ended = true;
                                 if (log)
                                     log(QStringLiteral("end of audio after %1 bytes of PCM")
                                             .arg(connection->audio.size()));
                                 run(OnEnd, *socket);
                                 return;
                             case Kind::Invalid:
                                 refuse(*socket, QStringLiteral("invalid message"));
                                 return;
                             }
                         });
        const QString why = handshakeProblem(*connection);
        if (!why.isEmpty()) {
            problem(QStringLiteral("refused the session: ") + why);
            refuse(*socket, why);
            return;
        }
        run(OnOpen, *socket);
    }

    void run(Trigger trigger, QWebSocket &socket) {
        for (const Action &action : m_scripts[trigger]) {
            switch (action.kind) {
            case Action::Text:
                socket.sendTextMessage(QString::fromUtf8(action.payload));
                break;
            case Action::Binary:
                socket.sendBinaryMessage(action.payload);
                break;
            case Action::Close:
                socket.close();
                return;
            case Action::Abort:
                socket.abort();
                return;
            }
        }
    }

    QWebSocketServer m_server{QStringLiteral("peer"), QWebSocketServer::NonSecureMode};
    QList<Action> m_scripts[TriggerCount];
    QList<std::shared_ptr<Connection>> m_connections;
    QStringList m_problems;
};
