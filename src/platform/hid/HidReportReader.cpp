#include "platform/hid/HidReportReader.h"

#include "platform/hid/HidrawHandle.h"

HidReportReader::HidReportReader(std::shared_ptr<HidrawHandle> handle, QObject *parent)
    : QThread(parent), m_handle(std::move(handle)) {}

void HidReportReader::run() {
    while (!isInterruptionRequested()) {
        QString error;
        const auto report = m_handle->readSlice(&error);
        if (!report) {
            emit readFailed(error);
            return;
        }
        if (!report->isEmpty())
            emit reportRead(*report);
    }
}
