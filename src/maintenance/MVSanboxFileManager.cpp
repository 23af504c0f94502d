/*
 * Maps file names to paths under one documents folder fixed at construction, and lists what that
 * folder holds. Both answer nothing when the folder is empty or cannot be used. The shared
 * instance is made once on the default folder and is never deleted.
 */
#include "maintenance/MVSanboxFileManager.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

MVSanboxFileManager *MVSanboxFileManager::sharedManager() {
    static MVSanboxFileManager *const instance = new MVSanboxFileManager(defaultDocumentsFolder());
    return instance;
}

QString MVSanboxFileManager::defaultDocumentsFolder() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return {};
    return dataHome + QStringLiteral("/Tarvo/Documents");
}

MVSanboxFileManager::MVSanboxFileManager(QString documentsFolder) {
    // Trailing slashes are removed so that appending "/" and a name gives a single separator; the
    // size test keeps "/" itself. Example: "/a/b//" becomes "/a/b".
    while (documentsFolder.size() > 1 && documentsFolder.endsWith(QLatin1Char('/')))
        documentsFolder.chop(1);
    m_documentsFolder = std::move(documentsFolder);
}

std::optional<QString> MVSanboxFileManager::getAFilePathBasedOnAFileName(const QString &fileName) const {
    if (m_documentsFolder.isEmpty())
        return std::nullopt;
    if (fileName.isEmpty())
        return m_documentsFolder;
    return m_documentsFolder + QLatin1Char('/') + fileName;
}

std::optional<QStringList> MVSanboxFileManager::getAllFileNamesInDocument() const {
    if (m_documentsFolder.isEmpty())
        return std::nullopt;
    const QFileInfo folder(m_documentsFolder);
    // Listing also needs execute permission on the folder, so a folder that is readable but cannot
    // be searched gives nothing rather than an empty list.
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable())
        return std::nullopt;
    return QDir(m_documentsFolder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
}
