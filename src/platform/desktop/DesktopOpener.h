#pragma once

#include <QUrl>

// Opens addresses, folders and files with the desktop's preferred application. Main thread only.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;

    // The opener of this run: the desktop's unless another one was installed.
    static DesktopOpener &shared();
    // Replaces the shared opener (null: back to the desktop's). `opener` must outlive its use.
    static void setShared(DesktopOpener *opener);

    // False when the desktop could not open it.
    virtual bool openUrl(const QUrl &url) = 0;
};
