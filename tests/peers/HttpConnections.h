#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>

// The loopback HTTP peers' accept loop: each connection's bytes so far are handed to `serve`,
// which answers once the request is whole. The socket is freed when the client goes away.
inline void serveHttpConnections(QTcpServer &server, std::function<void(QTcpSocket *, QByteArray &)> serve) {
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, serve = std::move(serve)] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer, serve] {
                buffer->append(socket->readAll());
                serve(socket, *buffer);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}
