/*
 * Gives a test a WebSocket URL whose server accepts TCP connections and never writes anything
 * back. The test can then count accepted connections and those still open. The server listens on a
 * port the system chooses, which url reads back.
 */
#pragma once

// A service that accepts the connection and never says a word: no handshake answer, nothing.

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class SilentPeer {
public:
    SilentPeer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                m_sockets.append(socket);
                // Each read is drained, so incoming bytes do not pile up while the peer stays
                // silent.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
            }
        });
    }

    QString url(const QString &path = QString()) const {
        return QStringLiteral("ws://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    int accepted() const { return int(m_sockets.size()); }
    // Connections the client still holds open.
    int open() const {
        int count = 0;
        // A destroyed socket has a null QPointer and counts as closed.
        for (const QPointer<QTcpSocket> &socket : m_sockets)
            count += socket && socket->state() == QAbstractSocket::ConnectedState;
        return count;
    }

private:
    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_sockets;
};
