/*
 * Hands out the installed pasteboard or, failing that, one desktop clipboard built on first use.
 */
#include "platform/pasteboard/Pasteboard.h"

#include "platform/pasteboard/QtPasteboard.h"

namespace {
Pasteboard *g_general = nullptr;
}

Pasteboard &Pasteboard::general() {
    if (g_general)
        return *g_general;
    static QtPasteboard clipboard;
    return clipboard;
}

void Pasteboard::setGeneral(Pasteboard *pasteboard) {
    g_general = pasteboard;
}

bool Pasteboard::wq_generalPasteboardSetString(const QString &text) {
    // Cleared before the emptiness check, so an empty text still wipes the old contents.
    clearContents();
    if (text.isEmpty())
        return false;
    return setString(text);
}
