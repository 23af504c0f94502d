#pragma once

#include "FirmwareUpdateDevice.h"
#include "SimCommand.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QLocalSocket>
#include <QObject>
#include <QQueue>
#include <QTimer>
#include <functional>

// Plays a voice mouse on the virtual device socket, behind a receiver or over Bluetooth: runs
// commands one after another and prints every frame the application sends, by name.
class MouseSimulator : public QObject {
    Q_OBJECT
public:
    enum ExitCode { Ok = 0, UsageError = 1, ConnectionError = 2, WaitTimedOut = 3, StreamError = 4 };

    // How long attach ble waits for the application to subscribe.
    static constexpr int kBleSubscribeWaitMs = 15000;
    // A base address the update must not use, so that it asks again.
    static constexpr quint32 kUnusableBaseAddress = 0x12345678;

    explicit MouseSimulator(QObject *parent = nullptr);

    bool connectTo(const QString &socketPath, QString *error);
    // Script mode stops at the first failing command; interactive mode reports it and goes on
    // (a timed-out wait still makes the exit code non-zero).
    void setStopOnError(bool stop) { m_stopOnError = stop; }
    void setPrinter(std::function<void(const QString &)> print) { m_print = std::move(print); }
    void enqueue(const SimCommand &command);

signals:
    void finished(int exitCode);

private:
    void runNext();
    void commandDone();
    void reportError(ExitCode code, const QString &message);
    // Reports the error and ends the running command.
    void fail(ExitCode code, const QString &message);
    void finish(int exitCode);
    bool send(const QJsonObject &object);
    bool requireAttached();

    void attach(const SimCommand &command);
    void detach();
    void sendReport(const QByteArray &report);
    // A device report or, over Bluetooth, a notification of the data characteristic.
    void sendPacket(const QByteArray &packet);
    void sendKey(const SimCommand &command);
    void receivedFrame(const QString &name, const QString &text);
    void handleWrite(const QJsonObject &object);
    void handleSubscribe(const QJsonObject &object);
    void handleUpdateCommand(const QByteArray &command);
    void startStream(const SimCommand &command);
    void streamNext();
    void startWait(const SimCommand &command);
    bool takeOutput(const QString &name);

    void readAvailable();
    void handleLine(const QByteArray &line);
    void handleDisconnected();

    QLocalSocket m_socket;
    QByteArray m_buffer;
    QQueue<SimCommand> m_queue;
    bool m_busy = false;
    bool m_quitting = false;
    bool m_finished = false;
    bool m_stopOnError = true;
    int m_exitCode = Ok;
    std::function<void(const QString &)> m_print;

    bool m_attached = false;
    bool m_ble = false;
    int m_kind = 0;
    // What the mouse does with a write, by characteristic; others are printed as bytes.
    QHash<QString, std::function<void(const QByteArray &value, bool withResponse)>> m_writeHandlers;
    FirmwareUpdateDevice m_update;
    QStringList m_outputs; // names of frames received and not yet waited for

    QString m_waitName;
    QTimer m_waitTimer;
    QTimer m_sleepTimer;

    QList<QByteArray> m_streamReports;
    qsizetype m_streamIndex = 0;
    int m_streamReportMs = 0;
    QElapsedTimer m_streamClock;
    QTimer m_streamTimer;
};
