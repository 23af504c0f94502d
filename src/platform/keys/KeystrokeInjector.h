#pragma once

#include "platform/keys/KeyChord.h"

#include <QSet>
#include <QString>

// Posts synthetic keystrokes into the focused application. Callers keep the macOS virtual key
// codes and modifier flags they were written for; MacKeyMap turns them into Linux keys.
//
// A key-down is typed as a whole keystroke (press and release) straight away and the key-up
// that may follow is absorbed: several callers post only the key-down, and a key left pressed
// on Linux auto-repeats and sticks to every later keystroke.
class KeystrokeInjector {
public:
    // Why keystrokes do not reach the desktop, where the user can do something about it.
    enum class Problem {
        None,
        UinputDenied,  // /dev/uinput is there but not writable: the udev rule is missing
        UinputMissing, // no /dev/uinput: the uinput kernel module is not loaded
    };

    virtual ~KeystrokeInjector() = default;

    // Whether keystrokes reach the desktop: the process is "trusted".
    virtual bool isAvailable() const = 0;
    virtual QString backendName() const = 0;
    virtual Problem problem() const { return Problem::None; }
    // Why isAvailable() is false, for the log; empty when there is nothing to add.
    virtual QString unavailableReason() const { return {}; }

    // Returns false when nothing was typed: unavailable, unknown key code or a failed write.
    bool postKeyboardEvent(quint16 macKeyCode, quint64 macFlags, bool keyDown);
    bool postKeyboardEvent(quint16 macKeyCode, bool keyDown) {
        return postKeyboardEvent(macKeyCode, 0, keyDown);
    }

protected:
    // Presses the modifiers, presses and releases the key, releases the modifiers.
    virtual bool typeChord(const KeyChord &chord) = 0;

private:
    QSet<quint16> m_typedOnDown;
};
