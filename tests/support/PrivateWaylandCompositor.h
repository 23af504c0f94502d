#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <sys/types.h>
#include <unistd.h>

// A headless Wayland compositor of the test's own: its socket lives in runtimeDir, which must be
// private (mode 0700) as XDG_RUNTIME_DIR is. Ended with the test.
class PrivateWaylandCompositor {
public:
    // Weston's headless back-end.
    bool startWeston(const QString &runtimeDir) {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty())
            return false;
        return start(weston,
                     {QStringLiteral("--backend=headless-backend.so"),
                      QStringLiteral("--socket=") + socketName(), QStringLiteral("--idle-time=0"),
                      QStringLiteral("--no-config")},
                     runtimeDir, {});
    }

    // sway on wlroots' headless back-end with the given configuration file. sway refuses to run
    // as root, so under root it runs as nobody: runtimeDir and config must be reachable for it.
    bool startSway(const QString &runtimeDir, const QString &config) {
        const QString sway = QStandardPaths::findExecutable(QStringLiteral("sway"));
        if (sway.isEmpty())
            return false;
        QString program = sway;
        QStringList arguments{QStringLiteral("--config"), config};
        if (::geteuid() == 0) {
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty() ||
                ::chown(QFile::encodeName(runtimeDir).constData(), kNobody, kNobody) != 0)
                return false;
            arguments = QStringList{QStringLiteral("--reuid=%1").arg(kNobody),
                                    QStringLiteral("--regid=%1").arg(kNobody),
                                    QStringLiteral("--clear-groups"), sway} +
                        arguments;
            program = setpriv;
        }
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        extra.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        extra.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        extra.insert(QStringLiteral("HOME"), runtimeDir);
        // sway names its socket itself; the folder is empty, so the first one is "wayland-1".
        m_socket = QStringLiteral("wayland-1");
        return start(program, arguments, runtimeDir, extra);
    }

    ~PrivateWaylandCompositor() {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

    QString socketName() const { return m_socket; }
    QByteArray output() { return m_process.readAll(); }
    QProcess &process() { return m_process; }

private:
    bool start(const QString &program, const QStringList &arguments, const QString &runtimeDir,
               const QProcessEnvironment &extra) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(extra);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, arguments);
        if (!m_process.waitForStarted(10000))
            return false;
        // The socket appears once the compositor accepts clients; polled without an event loop,
        // so a program may start it before its application.
        const QString socket = QDir(runtimeDir).filePath(m_socket);
        QDeadlineTimer deadline(20000);
        while (!QFileInfo(socket).exists()) {
            if (deadline.hasExpired() || m_process.state() != QProcess::Running)
                return false;
            m_process.waitForReadyRead(50);
        }
        return true;
    }

    static constexpr uid_t kNobody = 65534;
    QProcess m_process;
    QString m_socket = QStringLiteral("wayland-tarvo");
};
