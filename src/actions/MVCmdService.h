#pragma once

#include <QString>

class DesktopOpener;
class QSettings;

// Opens the target of a voice command: a folder or file recorded when the command was made, or
// a web address. Main thread only.
class MVCmdService {
public:
    static constexpr const char *kFolderType = "folder";
    static constexpr const char *kFileType = "file";

    // On the desktop opener and the preferences store.
    static MVCmdService *sharedMVCmdService();

    // `store` keeps the path records; both must outlive the service.
    MVCmdService(DesktopOpener &desktop, QSettings &store);

    // Folder and file targets need the record made with the command and a target that still
    // exists; an application's desktop entry is started. Any other target is a web address ("http://" is
    // added when it has no scheme), percent-encoded for a URL query, and counts as opened whatever the
    // desktop does with it.
    bool openFileWithCmdPath(const QString &path, const QString &cmdType);

    // Records a folder or file target under its path; the home window does it when the user
    // creates such a command. The path may be a local path or a "file://" address.
    void recordTargetPath(const QString &path);

private:
    DesktopOpener &m_desktop;
    QSettings &m_store;
};
