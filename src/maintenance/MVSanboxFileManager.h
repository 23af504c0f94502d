#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Turns bare file names into paths in the container's Documents/ folder and lists what that
// folder holds. It never creates the folder or anything in it.
class MVSanboxFileManager {
public:
    // The application's instance on $XDG_DATA_HOME/Tarvo/Documents, created once on first use.
    static MVSanboxFileManager *sharedManager();
    // $XDG_DATA_HOME/Tarvo/Documents; empty when the system names no data folder.
    static QString defaultDocumentsFolder();

    // documentsFolder: absolute path, or empty for none.
    explicit MVSanboxFileManager(QString documentsFolder);

    QString documentsFolder() const { return m_documentsFolder; }

    // The folder with fileName appended; the folder itself for an empty name. None without a
    // folder. The file need not exist.
    std::optional<QString> getAFilePathBasedOnAFileName(const QString &fileName) const;

    // Names of every entry directly inside the folder, hidden ones and folders included, in the
    // order the file system gives them. None when the folder cannot be listed.
    std::optional<QStringList> getAllFileNamesInDocument() const;

private:
    QString m_documentsFolder;
};
