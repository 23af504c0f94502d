/*
 * Keeps the installed opener in a file-level pointer; without one, shared() returns a single
 * QtDesktopOpener built on first use.
 */
#include "platform/desktop/DesktopOpener.h"

#include "platform/desktop/QtDesktopOpener.h"

namespace {
DesktopOpener *g_shared = nullptr;
}

DesktopOpener &DesktopOpener::shared() {
    if (g_shared)
        return *g_shared;
    static QtDesktopOpener desktop;
    return desktop;
}

void DesktopOpener::setShared(DesktopOpener *opener) {
    g_shared = opener;
}
