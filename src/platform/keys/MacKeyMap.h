#pragma once

#include "platform/keys/KeyChord.h"

#include <optional>
#include <span>

// Callers speak in macOS virtual key codes and CGEventFlags bits; this table is the only
// place that knows what they become on Linux.
namespace MacKeyMap {

struct Key {
    quint16 macKeyCode;
    quint16 evdevKey;
    quint32 keysym;
    const char *name;
};

// A set of macOS flag bits and the Linux modifiers it stands for. Rows are tried in order and
// each consumes its bits, so a combination row wins over the single modifiers it contains.
struct ModifierMapping {
    quint64 macFlags;
    quint8 modifiers;
};

struct ModifierKey {
    KeyChord::Modifier modifier;
    quint16 evdevKey;
    quint32 keysym;
    const char *name;
};

inline constexpr quint64 kMacShift = 0x20000;
inline constexpr quint64 kMacControl = 0x40000;
inline constexpr quint64 kMacOption = 0x80000;
inline constexpr quint64 kMacCommand = 0x100000;

std::span<const Key> keys();
std::span<const ModifierMapping> modifierMappings();
std::span<const ModifierKey> modifierKeys();

const Key *keyForMac(quint16 macKeyCode);
const Key *keyForEvdev(quint16 evdevKey);
quint8 modifiersForMacFlags(quint64 macFlags);

// The Linux keystroke for a macOS key code and flags; none when the key is not in the table.
std::optional<KeyChord> chordFor(quint16 macKeyCode, quint64 macFlags);

} // namespace MacKeyMap
