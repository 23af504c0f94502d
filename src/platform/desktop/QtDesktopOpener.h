#pragma once

#include "platform/desktop/DesktopOpener.h"

// QDesktopServices, which hands the address to xdg-open or the desktop portal; desktop entries
// are started from their Exec command, since opening one would only show the file.
class QtDesktopOpener final : public DesktopOpener {
public:
    bool openUrl(const QUrl &url) override;
    bool launchDesktopEntry(const QString &path) override;
};
