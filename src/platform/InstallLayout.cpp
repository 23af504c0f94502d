/*
 * Resolves file paths against the running executable's folder, falling back to a build-tree path.
 * Both give an empty string when the file does not exist.
 */
#include "platform/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString InstallLayout::installedFile(const char *relativeToExecutable) {
    // cleanPath folds the "../" steps, so "/usr/bin" plus "../libexec/h" gives "/usr/libexec/h".
    const QString path = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                         QString::fromLocal8Bit(relativeToExecutable));
    return QFileInfo::exists(path) ? path : QString();
}

QString InstallLayout::installedOrBuilt(const char *relativeToExecutable, const char *buildTreeFile) {
    if (QString installed = installedFile(relativeToExecutable); !installed.isEmpty())
        return installed;
    const QString built = QString::fromLocal8Bit(buildTreeFile);
    return QFileInfo::exists(built) ? built : QString();
}
