#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

struct hid_device_;

// One opened hidraw interface, shared by the main thread (writes) and its reader thread.
// hidapi keeps a per-device error text that both reads and writes replace, so calls on one
// device are serialised; reads wait in short slices so that a write never waits long.
class HidrawHandle {
public:
    // The largest report hidraw delivers (HID_MAX_BUFFER_SIZE).
    static constexpr int kMaxReportSize = 4096;
    static constexpr int kReadSliceMs = 10;

    // Nothing when hid_open_path fails; errno-based reason in error.
    static std::shared_ptr<HidrawHandle> open(const QString &devnode, QString *error);
    ~HidrawHandle();
    HidrawHandle(const HidrawHandle &) = delete;
    HidrawHandle &operator=(const HidrawHandle &) = delete;

    // One report, or an empty array when none arrived within a read slice; nothing on failure.
    std::optional<QByteArray> readSlice(QString *error);
    // Returns hid_write's result: bytes written, or -1.
    int write(QByteArrayView buffer, QString *error);

private:
    explicit HidrawHandle(hid_device_ *device) : m_device(device) {}

    hid_device_ *m_device;
    std::mutex m_mutex;
    std::atomic<int> m_writersWaiting{0};
};
