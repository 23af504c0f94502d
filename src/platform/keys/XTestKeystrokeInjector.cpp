#include "platform/keys/XTestKeystrokeInjector.h"

#include "platform/keys/MacKeyMap.h"

#include <QLoggingCategory>
#include <QVarLengthArray>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {
Q_LOGGING_CATEGORY(lcKeys, "tarvo.platform")
}

XTestKeystrokeInjector::XTestKeystrokeInjector(const QByteArray &displayName) {
    if (displayName.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qCInfo(lcKeys) << "XTest keyboard unavailable: no X display";
        return;
    }
    m_display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!m_display) {
        qCInfo(lcKeys) << "XTest keyboard unavailable: cannot open the X display";
        return;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor)) {
        qCInfo(lcKeys) << "XTest keyboard unavailable: the display has no XTest extension";
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

XTestKeystrokeInjector::~XTestKeystrokeInjector() {
    if (m_display)
        XCloseDisplay(m_display);
}

bool XTestKeystrokeInjector::typeChord(const KeyChord &chord) {
    if (!m_display)
        return false;
    const KeyCode key = XKeysymToKeycode(m_display, chord.keysym);
    if (key == 0)
        return false;
    QVarLengthArray<KeyCode, 4> modifiers;
    for (const MacKeyMap::ModifierKey &m : MacKeyMap::modifierKeys()) {
        if (!(chord.modifiers & m.modifier))
            continue;
        const KeyCode code = XKeysymToKeycode(m_display, m.keysym);
        if (code == 0)
            return false;
        modifiers << code;
    }
    for (KeyCode code : modifiers)
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key, False, CurrentTime);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        XTestFakeKeyEvent(m_display, *it, False, CurrentTime);
    XFlush(m_display);
    return true;
}
