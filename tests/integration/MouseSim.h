#pragma once

// The real tarvo-mouse-sim as a child process, driven through its stdin. It finds the virtual
// device socket on its default path under this process's XDG_RUNTIME_DIR.
#include "Wait.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

class MouseSim {
public:
    static constexpr int kTimeoutMs = 10000;
    static inline const QString kDeviceInfoLine =
        QStringLiteral("output: request device info [0a 04 a0 00 00 00 00 00]");

    MouseSim() {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { m_output += QString::fromUtf8(m_process.readAllStandardOutput()); });
    }
    ~MouseSim() { stop(); }

    // Commands follow on its stdin.
    void start(const QStringList &arguments = {}) {
        m_output.clear();
        m_consumed = 0;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("TARVO_VIRTUAL_DEVICES"));
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(TARVO_MOUSE_SIM), arguments);
        ASSERT_TRUE(m_process.waitForStarted(kTimeoutMs)) << qPrintable(m_process.errorString());
    }

    // Closing stdin makes the simulator detach and exit.
    void stop() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!waitUntil([this] { return m_process.state() == QProcess::NotRunning; }, kTimeoutMs)) {
            ADD_FAILURE() << "the simulator did not exit";
            m_process.kill();
            m_process.waitForFinished(kTimeoutMs);
        }
    }

    void command(const QByteArray &line) { m_process.write(line + '\n'); }

    // Waits for the simulator to print exactly this line after the last one waited for.
    bool waitForLine(const QString &line) {
        const bool found = waitUntil(
            [&] {
                const QStringList lines = m_output.split(QLatin1Char('\n'));
                // The last piece may be a line still being written.
                for (qsizetype i = m_consumed; i + 1 < lines.size(); ++i) {
                    if (lines[i] == line) {
                        m_consumed = i + 1;
                        return true;
                    }
                }
                return false;
            },
            kTimeoutMs);
        if (!found)
            ADD_FAILURE() << "no line \"" << qPrintable(line) << "\" in:\n"
                          << qPrintable(m_output)
                          << qPrintable(QString::fromUtf8(m_process.readAllStandardError()));
        return found;
    }

    // Attaches a receiver and waits until the application asked it for its information.
    bool attach(const QByteArray &attachCommand = "attach kind=6") {
        command(attachCommand);
        return waitForLine(kDeviceInfoLine);
    }

    QProcess &process() { return m_process; }
    const QString &output() const { return m_output; }

private:
    QProcess m_process;
    QString m_output;
    qsizetype m_consumed = 0;
};
