#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <optional>

class QLocalSocket;

// The operations of the channel's messages, one table for both ends.
namespace AssistantOp {
// tarvo to the helper.
constexpr auto kShow = "show";
constexpr auto kAiPress = "aiPress";
constexpr auto kInject = "inject";
constexpr auto kClose = "close";
constexpr auto kDeviceAnswer = "deviceAnswer";
// The helper to tarvo.
constexpr auto kShown = "shown";
constexpr auto kDeviceQuery = "deviceQuery";
constexpr auto kToast = "toast";
constexpr auto kExiting = "exiting";
} // namespace AssistantOp

// The private line between tarvo and the assistant helper: each message is a JSON object with the
// format's version ("v") and its operation ("op"), sent as a 4-byte big-endian length and the
// compact JSON text. Whatever does not fit that shape, or is longer than kMaxMessageBytes, ends
// the line: the other side is then not the program it should be.
class AssistantChannel : public QObject {
    Q_OBJECT
public:
    static constexpr int kVersion = 1;
    static constexpr qint64 kMaxMessageBytes = 256 * 1024;
    static constexpr int kHeaderBytes = 4;

    // Takes the connected socket over.
    explicit AssistantChannel(QLocalSocket *socket, QObject *parent = nullptr);
    ~AssistantChannel() override;

    // False when the channel is closed or the message would be too long; nothing is sent then.
    bool send(const QString &op, QJsonObject fields = {});
    bool isOpen() const;
    // Writes what is buffered without waiting, before the program ends.
    void flush();
    // Ends the line; closed() follows with the reason, unless it was already closed.
    void close(const QString &reason = {});

    // One framed message, or nothing when it is longer than allowed.
    static std::optional<QByteArray> encode(const QString &op, QJsonObject fields);
    // The message of one frame's body; an empty object and a reason when it is malformed.
    static QJsonObject decode(const QByteArray &body, QString *error);

    enum class Take { Incomplete, Message, Malformed };
    // Takes the first whole frame off buffer into message; on Malformed, error says why.
    static Take takeMessage(QByteArray &buffer, QJsonObject *message, QString *error);

signals:
    void messageReceived(const QString &op, const QJsonObject &message);
    // reason is empty when the other side closed the line.
    void closed(const QString &reason);

private:
    void readFrames();

    QPointer<QLocalSocket> m_socket;
    QByteArray m_buffer;
    bool m_closed = false;
};
