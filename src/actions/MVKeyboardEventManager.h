#pragma once

#include <QString>
#include <QtGlobal>

class KeystrokeInjector;
class MVAccessibilityAuthorizeManager;
class MVHidapiManager;
class Pasteboard;

// Keystrokes the application types itself, guarded by the accessibility check. Key codes and
// modifier flags are the macOS ones; the keystroke injector maps them. Main thread only.
class MVKeyboardEventManager {
public:
    static MVKeyboardEventManager *sharedMVKeyboardEventManager();

    // A null injector means Platform::keystrokeInjector() at the time of each keystroke.
    explicit MVKeyboardEventManager(MVAccessibilityAuthorizeManager &accessibility,
                                    KeystrokeInjector *injector = nullptr);

    // Without accessibility trust nothing is typed and the accessibility manager tells the user.
    void postKeyboardEvent(quint16 keyCode, bool keyDown);
    void postKeyboardEvent(quint16 keyCode, quint64 flags, bool keyDown);

    // Puts the text on the general pasteboard and has the receiver type the paste shortcut.
    static void copyAndPasteResult(const QString &text);
    static void copyAndPasteResult(const QString &text, Pasteboard &pasteboard, MVHidapiManager &receiver);

private:
    MVAccessibilityAuthorizeManager &m_accessibility;
    KeystrokeInjector *m_injector;
};
