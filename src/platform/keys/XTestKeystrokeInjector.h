#pragma once

#include "platform/keys/KeystrokeInjector.h"

#include <QByteArray>

typedef struct _XDisplay Display;

// Keystrokes through the XTest extension of an X11 (or XWayland) display; the fallback when
// /dev/uinput is not writable. Uses its own display connection, from the main thread.
class XTestKeystrokeInjector final : public KeystrokeInjector {
public:
    // An empty name means $DISPLAY.
    explicit XTestKeystrokeInjector(const QByteArray &displayName = QByteArray());
    ~XTestKeystrokeInjector() override;
    XTestKeystrokeInjector(const XTestKeystrokeInjector &) = delete;
    XTestKeystrokeInjector &operator=(const XTestKeystrokeInjector &) = delete;

    bool isAvailable() const override { return m_display != nullptr; }
    QString backendName() const override { return QStringLiteral("XTest"); }

protected:
    bool typeChord(const KeyChord &chord) override;

private:
    Display *m_display = nullptr;
};
