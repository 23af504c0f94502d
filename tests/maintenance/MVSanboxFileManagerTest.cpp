/*
 * Checks both results MVSanboxFileManager gives: a file path built from its Documents folder and a
 * name, and a listing of that folder. Both are empty optionals when no folder is set, and the
 * listing tells a missing folder (none) apart from an empty one (an empty list).
 */
#include "maintenance/MVSanboxFileManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(MVSanboxFileManager, PathsAreNamesInTheDocumentsFolder) {
    const MVSanboxFileManager files(QStringLiteral("/data/Tarvo/Documents/"));
    struct Case {
        QString name;
        QString path;
    };
    // The given folder's trailing slash appears once in each result, and an empty name gives the
    // folder itself without the slash.
    const Case cases[] = {
        {"B.bin", "/data/Tarvo/Documents/B.bin"},
        {"", "/data/Tarvo/Documents"},
        {"sub/x.bin", "/data/Tarvo/Documents/sub/x.bin"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(files.getAFilePathBasedOnAFileName(c.name), c.path);
    }
}

TEST(MVSanboxFileManager, NoFolderGivesNone) {
    // Braces keep this a variable rather than a function declaration.
    const MVSanboxFileManager files{QString()};
    EXPECT_FALSE(files.getAFilePathBasedOnAFileName(QStringLiteral("a.bin")));
    EXPECT_FALSE(files.getAllFileNamesInDocument());
}

TEST(MVSanboxFileManager, ListsEveryEntryWithoutDescending) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.filePath(QStringLiteral("Documents"));
    const MVSanboxFileManager files(folder);

    EXPECT_FALSE(files.getAllFileNamesInDocument()) << "a missing folder cannot be listed";
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the service never creates the folder";

    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(files.getAllFileNamesInDocument(), QStringList()) << "empty, not none";

    // Log is expected in the list and inner is not, and .hidden is expected too, so the listing is
    // one level deep and includes dot-files and directories.
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("Log/inner")));
    for (const char *name : {"A.bin", ".hidden"}) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList names = files.getAllFileNamesInDocument().value();
    names.sort();
    EXPECT_EQ(names, QStringList({".hidden", "A.bin", "Log"}));
}
