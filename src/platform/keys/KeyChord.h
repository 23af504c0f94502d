#pragma once

#include <QString>
#include <QtGlobal>

// One Linux keystroke: an evdev key pressed while the given modifiers are held.
struct KeyChord {
    enum Modifier : quint8 {
        NoModifier = 0,
        Control = 1 << 0,
        Shift = 1 << 1,
        Alt = 1 << 2,
        Super = 1 << 3,
    };

    quint16 evdevKey = 0;
    quint32 keysym = 0; // X11 keysym of the key, for injectors that speak X
    quint8 modifiers = NoModifier;

    // Readable form for logs and tests: "Ctrl+Alt+8".
    QString toString() const;

    friend bool operator==(const KeyChord &a, const KeyChord &b) {
        return a.evdevKey == b.evdevKey && a.modifiers == b.modifiers;
    }
};
