#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

// An Xvfb of the test's own on a free display, ended with the test.
class PrivateXServer {
public:
    // screens: the server's arguments after the display choice, e.g. one "-screen 0 WxHxD".
    bool start(const QStringList &screens = {QStringLiteral("-screen"), QStringLiteral("0"),
                                             QStringLiteral("320x240x24")}) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        // -displayfd: the server picks a free display and writes its number to stdout.
        m_process.start(xvfb, QStringList{"-displayfd", "1", "-nolisten", "tcp"} + screens);
        if (!m_process.waitForStarted(10000))
            return false;
        // Waits without an event loop, so a program may start it before its application.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(20000))
                return false;
        }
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
