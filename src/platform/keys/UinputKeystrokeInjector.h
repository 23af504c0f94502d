#pragma once

#include "platform/keys/KeystrokeInjector.h"

struct libevdev;
struct libevdev_uinput;

// A virtual keyboard made through /dev/uinput. Works under X11 and Wayland alike, but needs
// write access to /dev/uinput (the udev rule gives it to the seat's user).
class UinputKeystrokeInjector final : public KeystrokeInjector {
public:
    explicit UinputKeystrokeInjector(const QString &uinputPath = QStringLiteral("/dev/uinput"));
    ~UinputKeystrokeInjector() override;
    UinputKeystrokeInjector(const UinputKeystrokeInjector &) = delete;
    UinputKeystrokeInjector &operator=(const UinputKeystrokeInjector &) = delete;

    bool isAvailable() const override { return m_uinput != nullptr; }
    QString backendName() const override { return QStringLiteral("uinput"); }
    Problem problem() const override { return m_problem; }

    // What an errno from opening /dev/uinput or creating the device means to the user.
    static Problem problemOf(int error);

protected:
    bool typeChord(const KeyChord &chord) override;

private:
    bool write(unsigned int type, unsigned int code, int value);

    Problem m_problem = Problem::None;
    int m_fd = -1;
    libevdev *m_device = nullptr;
    libevdev_uinput *m_uinput = nullptr;
};
