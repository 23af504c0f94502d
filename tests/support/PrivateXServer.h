#pragma once

#include "Wait.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

// An Xvfb of the test's own on a free display, stopped with the object.
class PrivateXServer {
public:
    // size: the screen as WIDTHxHEIGHTxDEPTH. False when Xvfb is missing or did not start.
    bool start(const QString &size = QStringLiteral("320x240x24")) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        // -displayfd: the server picks a free display and writes its number to stdout.
        m_process.start(xvfb, {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"});
        if (!m_process.waitForStarted(10000))
            return false;
        if (!waitUntil([&] { return m_process.canReadLine(); }, 20000))
            return false;
        m_display = ":" + m_process.readLine().trimmed();
        return m_display.size() > 1;
    }
    ~PrivateXServer() {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    QByteArray display() const { return m_display; }

private:
    QProcess m_process;
    QByteArray m_display;
};
