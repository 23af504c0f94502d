/*
 * Reads one opened interface whenever its descriptor has a report waiting, forwarding each
 * non-empty report as reportRead; the first failed read switches the notifier off for good and
 * emits readFailed once.
 */
#include "platform/hid/HidReportReader.h"

#include "platform/hid/HidrawHandle.h"

#include <QSocketNotifier>

HidReportReader::HidReportReader(std::shared_ptr<HidrawHandle> handle, QObject *parent)
    : QObject(parent), m_handle(std::move(handle)),
      m_notifier(new QSocketNotifier(m_handle->descriptor(), QSocketNotifier::Read, this)) {
    connect(m_notifier, &QSocketNotifier::activated, this, &HidReportReader::readReport);
}

HidReportReader::~HidReportReader() = default;

void HidReportReader::readReport() {
    // One report per activation: the notifier fires again while more are waiting.
    ++m_readAttempts;
    QString error;
    const std::optional<QByteArray> report = m_handle->read(&error);
    if (!report) {
        // The notifier is switched off before the signal so that a descriptor left readable after
        // a failure cannot keep firing it.
        m_notifier->setEnabled(false);
        emit readFailed(error);
        return;
    }
    if (!report->isEmpty())
        emit reportRead(*report);
}
