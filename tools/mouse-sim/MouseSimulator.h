#pragma once

#include "SimCommand.h"

#include <QElapsedTimer>
#include <QList>
#include <QLocalSocket>
#include <QObject>
#include <QQueue>
#include <QTimer>
#include <functional>

// Plays a voice mouse's receiver on the virtual device socket: runs commands one after another
// and prints every frame the application sends, by name.
class MouseSimulator : public QObject {
    Q_OBJECT
public:
    enum ExitCode { Ok = 0, UsageError = 1, ConnectionError = 2, WaitTimedOut = 3, StreamError = 4 };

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
    int m_kind = 0;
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
