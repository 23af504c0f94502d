#include "platform/keys/MacKeyMap.h"

#include <X11/keysym.h>
#include <linux/input-event-codes.h>

namespace MacKeyMap {
namespace {

// macOS ANSI virtual key codes of the keys the application posts, and a few neighbours.
constexpr Key kKeys[] = {
    {0, KEY_A, XK_a, "A"},
    {8, KEY_C, XK_c, "C"},
    {9, KEY_V, XK_v, "V"},
    {28, KEY_8, XK_8, "8"},
    {29, KEY_0, XK_0, "0"},
    {36, KEY_ENTER, XK_Return, "Return"},
    {48, KEY_TAB, XK_Tab, "Tab"},
    {49, KEY_SPACE, XK_space, "Space"},
    {51, KEY_BACKSPACE, XK_BackSpace, "Backspace"},
    {53, KEY_ESC, XK_Escape, "Escape"},
    {117, KEY_DELETE, XK_Delete, "Delete"},
};

// Command is the shortcut modifier, which is Control here. Command+Option is what the
// screen-zoom shortcut uses; GNOME's zoom toggle is Super+Alt+8.
constexpr ModifierMapping kModifierMappings[] = {
    {kMacCommand | kMacOption, KeyChord::Super | KeyChord::Alt},
    {kMacCommand, KeyChord::Control},
    {kMacControl, KeyChord::Control},
    {kMacOption, KeyChord::Alt},
    {kMacShift, KeyChord::Shift},
};

constexpr ModifierKey kModifierKeys[] = {
    {KeyChord::Control, KEY_LEFTCTRL, XK_Control_L, "Ctrl"},
    {KeyChord::Shift, KEY_LEFTSHIFT, XK_Shift_L, "Shift"},
    {KeyChord::Alt, KEY_LEFTALT, XK_Alt_L, "Alt"},
    {KeyChord::Super, KEY_LEFTMETA, XK_Super_L, "Super"},
};

} // namespace

std::span<const Key> keys() {
    return kKeys;
}
std::span<const ModifierMapping> modifierMappings() {
    return kModifierMappings;
}
std::span<const ModifierKey> modifierKeys() {
    return kModifierKeys;
}

const Key *keyForMac(quint16 macKeyCode) {
    for (const Key &k : kKeys) {
        if (k.macKeyCode == macKeyCode)
            return &k;
    }
    return nullptr;
}

const Key *keyForEvdev(quint16 evdevKey) {
    for (const Key &k : kKeys) {
        if (k.evdevKey == evdevKey)
            return &k;
    }
    return nullptr;
}

quint8 modifiersForMacFlags(quint64 macFlags) {
    quint8 modifiers = KeyChord::NoModifier;
    for (const ModifierMapping &m : kModifierMappings) {
        if ((macFlags & m.macFlags) == m.macFlags) {
            modifiers |= m.modifiers;
            macFlags &= ~m.macFlags;
        }
    }
    return modifiers; // other bits (caps lock, device-dependent bits) carry no modifier
}

std::optional<KeyChord> chordFor(quint16 macKeyCode, quint64 macFlags) {
    const Key *key = keyForMac(macKeyCode);
    if (!key)
        return std::nullopt;
    return KeyChord{key->evdevKey, key->keysym, modifiersForMacFlags(macFlags)};
}

} // namespace MacKeyMap
