#pragma once

#include <QByteArray>
#include <QObject>

class QLocalSocket;

// One device's connection to the virtual device socket: cuts the byte stream into lines.
// A line longer than maxLineLength is dropped up to its newline instead of growing the buffer
// without bound; the connection itself stays open.
class VirtualDeviceConnection : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kMaxLineLength = 1 << 20;

    // Takes ownership of socket.
    explicit VirtualDeviceConnection(QLocalSocket *socket, QObject *parent = nullptr);

    // Queues bytes for the device; false when the connection is gone.
    bool send(const QByteArray &bytes);
    bool isConnected() const;

signals:
    void lineReceived(const QByteArray &line);
    void lineTooLong(qsizetype length);
    // The peer closed the connection or it failed; any unfinished line is dropped.
    void closed();

private:
    void readAvailable();
    void handleDisconnect();

    QLocalSocket *m_socket;
    QByteArray m_buffer;
    bool m_discarding = false; // inside an over-long line, dropping bytes until its newline
    qsizetype m_discarded = 0;
    bool m_closed = false;
};
