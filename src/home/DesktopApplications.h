#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The installed applications, read from their XDG desktop entries.
class DesktopApplications {
public:
    struct Application {
        QString name; // in the interface language when the entry has it
        QString path; // the desktop entry
        bool operator==(const Application &) const = default;
    };

    // The applications folders of the XDG data directories.
    static QStringList defaultFolders();
    // Every launchable application of the folders, sorted by name; an entry id found in an
    // earlier folder hides the same id in a later one. Reads files: call it off the main thread.
    static QList<Application> find(const QStringList &folders, const QString &languageCode);
    // The entry's name for an interface-language code ("zh-Hans", "de"); empty when the file is
    // no launchable application.
    static QString nameOf(const QString &entryText, const QString &languageCode);
};
