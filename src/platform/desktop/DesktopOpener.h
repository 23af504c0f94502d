#pragma once

#include <QString>
#include <QUrl>

// Opens addresses, folders and files with the desktop's preferred application, and starts
// applications from their desktop entries. Main thread only.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;

    // The opener of this run: the desktop's unless another one was installed.
    static DesktopOpener &shared();
    // Replaces the shared opener (null: back to the desktop's). `opener` must outlive its use.
    static void setShared(DesktopOpener *opener);

    // False when the desktop could not open it.
    virtual bool openUrl(const QUrl &url) = 0;
    // Starts the application of a desktop entry (.desktop file); false when it did not start.
    virtual bool launchDesktopEntry(const QString &path) = 0;
};
