#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The launch command of an application's desktop entry (a .desktop file).
class DesktopEntry {
public:
    struct Command {
        QString program;
        QStringList arguments;
        // The entry's Path key: where the program runs; empty for the caller's folder.
        QString workingDirectory;
    };

    static bool isDesktopEntry(const QString &path) { return path.endsWith(QLatin1String(".desktop")); }

    // The Exec command of the [Desktop Entry] group, without the field codes a launcher fills
    // in (files, addresses, icon), or nothing when the file has none.
    static std::optional<Command> commandOf(const QString &path);
    static std::optional<Command> commandOfText(const QString &entry);
};
