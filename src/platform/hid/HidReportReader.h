#pragma once

#include <QByteArray>
#include <QThread>
#include <memory>

class HidrawHandle;

// Reads one opened interface on its own thread. Its signals are emitted on the reader thread and
// reach receivers on the main thread queued.
class HidReportReader : public QThread {
    Q_OBJECT
public:
    HidReportReader(std::shared_ptr<HidrawHandle> handle, QObject *parent = nullptr);

signals:
    void reportRead(const QByteArray &report);
    // Reading stopped, typically because the device went away.
    void readFailed(const QString &error);

protected:
    void run() override;

private:
    std::shared_ptr<HidrawHandle> m_handle;
};
