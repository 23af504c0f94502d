#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>

// One opened hidraw interface: a non-blocking descriptor whose readiness the reader watches, so
// an idle receiver costs nothing, and which writes use directly, never waiting behind a read.
// hidapi offers no descriptor to wait on, so the node is opened here; reads and writes are the
// single read() and write() calls its hidraw backend makes. Main thread only.
class HidrawHandle {
public:
    // The largest report hidraw delivers (HID_MAX_BUFFER_SIZE).
    static constexpr int kMaxReportSize = 4096;

    // Nothing when the node cannot be opened; the reason in error (errno in errorNumber).
    static std::shared_ptr<HidrawHandle> open(const QString &devnode, QString *error,
                                              int *errorNumber = nullptr);
    // Takes over an open descriptor (a socket pair in tests).
    static std::shared_ptr<HidrawHandle> adopt(int descriptor);
    ~HidrawHandle();
    HidrawHandle(const HidrawHandle &) = delete;
    HidrawHandle &operator=(const HidrawHandle &) = delete;

    int descriptor() const { return m_descriptor; }
    // One waiting report, or an empty array when none is waiting; nothing once the device is
    // gone or failed.
    std::optional<QByteArray> read(QString *error);
    // Bytes written, or -1.
    int write(QByteArrayView buffer, QString *error);

private:
    explicit HidrawHandle(int descriptor);

    int m_descriptor;
    QByteArray m_buffer; // reused by every read
};
