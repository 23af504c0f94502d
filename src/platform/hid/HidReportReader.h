#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>

class HidrawHandle;
class QSocketNotifier;

// Reads one opened interface when the descriptor says a report is waiting, on the thread it
// lives on (the main thread): no polling, no thread, no lock shared with writes.
class HidReportReader : public QObject {
    Q_OBJECT
public:
    HidReportReader(std::shared_ptr<HidrawHandle> handle, QObject *parent = nullptr);
    ~HidReportReader() override;

    // Reads attempted so far: one per waiting report.
    int readAttempts() const { return m_readAttempts; }

signals:
    void reportRead(const QByteArray &report);
    // Reading stopped, typically because the device went away; nothing is read afterwards.
    void readFailed(const QString &error);

private:
    void readReport();

    std::shared_ptr<HidrawHandle> m_handle;
    QSocketNotifier *m_notifier;
    int m_readAttempts = 0;
};
