#pragma once

#include "PrivateWaylandCompositor.h"
#include "Wait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// A headless sway reachable through an absolute socket path, and a native window in it that
// records the keys it receives (tarvo-key-recorder), focused: the user's document.
class SwayKeyRecorder {
public:
    // Empty when it is ready; else why not, for a skip.
    QString start(const QString &recorder) {
        if (QStandardPaths::findExecutable(QStringLiteral("sway")).isEmpty())
            return QStringLiteral("sway is missing");
        if (!m_base.isValid() || !m_own.isValid())
            return QStringLiteral("no temporary folder");
        // sway may run as another user, who must reach its folder and configuration.
        QFile::setPermissions(m_base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ExeGroup | QFile::ExeOther);
        const QString runtime = m_base.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString config = m_base.filePath(QStringLiteral("sway.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the configuration");
        file.write("output * resolution 800x600\n");
        file.close();
        QFile::setPermissions(config,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        if (!m_sway.startSway(runtime, config))
            return QStringLiteral("sway did not start headless: ") + QString::fromUtf8(m_sway.output());
        m_socket = QDir(runtime).filePath(m_sway.socketName()).toUtf8();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromUtf8(m_socket));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_own.path());
        env.remove(QStringLiteral("DISPLAY"));
        m_recorder.setProcessEnvironment(env);
        m_recorder.start(recorder, {});
        if (!waitUntil([&] { return received().contains("focused"); }, 20000))
            return QStringLiteral("the recorder window got no focus: ") + QString::fromUtf8(received()) +
                   QString::fromUtf8(m_recorder.readAllStandardError());
        return {};
    }

    ~SwayKeyRecorder() {
        m_recorder.kill();
        m_recorder.waitForFinished();
    }

    // The compositor's socket, as an absolute path: WAYLAND_DISPLAY for clients.
    QByteArray socket() const { return m_socket; }

    // Everything the window printed: "focused", then a "key <keys>" line per key press.
    QByteArray received() {
        m_output += m_recorder.readAllStandardOutput();
        return m_output;
    }

private:
    QTemporaryDir m_base;
    QTemporaryDir m_own;
    PrivateWaylandCompositor m_sway;
    QByteArray m_socket;
    QProcess m_recorder;
    QByteArray m_output;
};
