#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// The application next to the test programs in the build tree.
inline QString tarvoPath() {
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../../src/tarvo"));
}

// What a running process has mapped (/proc/<pid>/maps); empty when it cannot be read.
inline QByteArray processMappings(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/maps").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The launch's log file in a session made by isolatedSession, once there is exactly one.
inline QByteArray launchLog(const QTemporaryDir &dir) {
    const QDir logDir(dir.filePath(QStringLiteral("xdg_data_home/Tarvo/Documents/Log")));
    const QStringList logs = logDir.entryList({QStringLiteral("*.log")}, QDir::Files);
    QFile file(logs.size() == 1 ? logDir.filePath(logs.first()) : QString());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A session of its own for a tarvo child process: XDG folders in dir, no session bus, no display.
inline QProcessEnvironment isolatedSession(const QTemporaryDir &dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString path = dir.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QString::fromLatin1(name), path);
    }
    env.insert(QStringLiteral("HOME"), dir.path());
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}
