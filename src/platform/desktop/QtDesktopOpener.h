#pragma once

#include "platform/desktop/DesktopOpener.h"

// QDesktopServices, which hands the address to xdg-open or the desktop portal.
class QtDesktopOpener final : public DesktopOpener {
public:
    bool openUrl(const QUrl &url) override;
};
