#pragma once

#include "PrivateWaylandCompositor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <unistd.h>

// A headless sway with XWayland started with it: a Wayland desktop whose X display the
// application runs on, as it does on a user's Wayland session. Both displays are private to
// the test; the screen is one 800x600 output at the origin, so X and screen coordinates agree.
class SwayXWayland {
public:
    // Empty when both displays are up; else why not, for a skip.
    QString start() {
        for (const char *program : {"sway", "Xwayland", "xhost"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                return QString::fromLatin1(program) + QStringLiteral(" is missing");
        }
        if (!m_base.isValid())
            return QStringLiteral("no temporary folder");
        // sway may run as another user, who must reach its folder and configuration.
        QFile::setPermissions(m_base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ExeGroup | QFile::ExeOther);
        m_runtime = m_base.filePath(QStringLiteral("runtime"));
        QDir().mkpath(m_runtime);
        QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString config = m_base.filePath(QStringLiteral("sway.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the configuration");
        // XWayland admits only its own user: a test running as root while sway runs as nobody
        // is let in by name. The display is written once it accepts clients.
        const QByteArray admit =
            ::geteuid() == 0 ? QByteArrayLiteral("xhost +si:localuser:root >/dev/null 2>&1; ") : QByteArray();
        file.write("output * resolution 800x600 position 0 0\n"
                   "xwayland force\n"
                   "exec sh -c '" +
                   admit +
                   "echo \"$DISPLAY\" >\"$XDG_RUNTIME_DIR/display.new\" && mv "
                   "\"$XDG_RUNTIME_DIR/display.new\" \"$XDG_RUNTIME_DIR/display\"'\n");
        file.close();
        QFile::setPermissions(config,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        if (!m_sway.startSway(m_runtime, config))
            return QStringLiteral("sway did not start headless: ") + QString::fromUtf8(m_sway.output());
        m_socket = QDir(m_runtime).filePath(m_sway.socketName()).toUtf8();

        QFile display(QDir(m_runtime).filePath(QStringLiteral("display")));
        QDeadlineTimer deadline(20000);
        while (!display.open(QIODevice::ReadOnly)) {
            if (deadline.hasExpired() || m_sway.process().state() != QProcess::Running)
                return QStringLiteral("XWayland did not start: ") + QString::fromUtf8(m_sway.output());
            m_sway.process().waitForReadyRead(50);
        }
        m_display = display.readAll().trimmed();
        if (m_display.isEmpty())
            return QStringLiteral("sway named no X display");
        return {};
    }

    // DISPLAY for X clients of XWayland.
    QByteArray display() const { return m_display; }
    // WAYLAND_DISPLAY for native clients: the compositor's socket as an absolute path.
    QByteArray socket() const { return m_socket; }

    // The environment of a client of this desktop on both displays, Tarvo's own on a
    // Wayland session; runtimeDir is the client's private XDG_RUNTIME_DIR.
    QProcessEnvironment clientEnvironment(const QString &runtimeDir) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(m_display));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromUtf8(m_socket));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return env;
    }

    // What the screen shows, as the compositor composed it (grim); null when grim is missing
    // or fails.
    QImage screenshot() const {
        const QString grim = QStandardPaths::findExecutable(QStringLiteral("grim"));
        if (grim.isEmpty())
            return {};
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromUtf8(m_socket));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        process.setProcessEnvironment(env);
        process.start(grim, {QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-")});
        if (!process.waitForFinished(20000) || process.exitCode() != 0)
            return {};
        return QImage::fromData(process.readAllStandardOutput(), "PPM");
    }

private:
    QTemporaryDir m_base;
    QString m_runtime;
    PrivateWaylandCompositor m_sway;
    QByteArray m_socket;
    QByteArray m_display;
};
