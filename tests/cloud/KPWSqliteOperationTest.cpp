/*
 * Exercises KPWSqliteOperation against real SQLite files in temporary folders, with
 * MVVoiceCommandItem as the row type. The tests check that awkward text survives a write, a close
 * and a reopen. They also check that deletes compare whole values and that names carrying extra
 * SQL are refused. A damaged file must be set aside and replaced, and a failed transaction must
 * roll back. Table layout is read back through a second, independent connection, as the next
 * launch would read it.
 */
#include "cloud/KPWSqliteOperation.h"
#include "cloud/MVVoiceCommandItem.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const QString kTable = QStringLiteral("DBCustomizeCmdList");

// Fills only cmdType, customCmd and customName; cmdWord and cmdExecute stay unset.
MVVoiceCommandItem command(const QString &type, const QString &word, const QString &path) {
    MVVoiceCommandItem item;
    item.setCmdType(type);
    item.setCustomCmd(word);
    item.setCustomName(path);
    return item;
}

// Texts that broke statements written with quoted literals, or that a careless encoding mangles.
const QStringList kAwkwardTexts = {
    "it's",        "'); drop table DBCustomizeCmdList; --",
    "say \"hi\"",  "100% & 50%%",
    "back\\slash", "line\nbreak\ttab",
    "🎉🚀 emoji",    "打开我的文档",
    "Ünïcödé ñ",   "",
};

// Reads the table through a connection of its own, as the next launch would.
QStringList columnsOf(const QString &path, const QString &table) {
    QStringList columns;
    {
        // A named connection of its own, separate from any connection the operation object holds.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)));
        while (query.next())
            columns.append(query.value(1).toString() + ":" + query.value(2).toString() + ":" +
                           query.value(5).toString());
    }
    // Runs after the block, once db and query are destroyed; Qt warns if a connection is removed
    // while a handle still uses it.
    QSqlDatabase::removeDatabase("inspect");
    return columns;
}

TEST(KPWSqliteOperation, TextSurvivesARoundTripThroughTheFile) {
    QTemporaryDir dir;
    // The Documents folder does not exist in the fresh temporary directory, so the operation has
    // to create it before it can open the file.
    const QString path = dir.filePath("Documents/KPWSqliteDataBase.sqlite");
    QList<MVVoiceCommandItem> written;
    for (const QString &text : kAwkwardTexts)
        written.append(command("folder", text, "/home/user/" + text));
    {
        KPWSqliteOperation db(path);
        ASSERT_TRUE(db.createTableWithtableName(kTable, MVVoiceCommandItem()));
        bool reported = false;
        db.insertsDataBaseWithtableName(kTable, written, [&](bool ok, const QString &error) {
            reported = true;
            EXPECT_TRUE(ok) << error.toStdString();
        });
        // The callback has already run by the time the call returns.
        EXPECT_TRUE(reported);
    }
    // Untyped columns in declaration order, no key.
    EXPECT_EQ(columnsOf(path, kTable),
              (QStringList{"cmdType::0", "customCmd::0", "customName::0", "cmdWord::0", "cmdExecute::0"}));

    KPWSqliteOperation reopened(path);
    const QList<MVVoiceCommandItem> read =
        reopened.selectAllDataBaseWithtableName<MVVoiceCommandItem>(kTable);
    ASSERT_EQ(read.size(), written.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(kAwkwardTexts[i].toStdString());
        EXPECT_EQ(read[i].customCmd(), kAwkwardTexts[i]);
        // The empty text comes back as an empty string, not as NULL.
        EXPECT_FALSE(read[i].customCmd().isNull());
        EXPECT_EQ(read[i].customName(), "/home/user/" + kAwkwardTexts[i]);
        // Fields without a value were not written and come back without one.
        EXPECT_TRUE(read[i].cmdWord().isNull());
        EXPECT_TRUE(read[i].cmdExecute().isNull());
        // Beyond the field checks, each item also compares equal as a whole.
        EXPECT_EQ(read[i], written[i]);
    }
}

TEST(KPWSqliteOperation, DeleteMatchesTheWholeValueOnly) {
    QTemporaryDir dir;
    KPWSqliteOperation db(dir.filePath("commands.sqlite"));
    ASSERT_TRUE(db.createTableWithtableName(kTable, MVVoiceCommandItem()));
    const QList<MVVoiceCommandItem> rows = {command("file", "it's", "/a"), command("file", "it's", "/b"),
                                            command("file", "its", "/c"),
                                            command("file", "' or '1'='1", "/d"), command("file", "%", "/e")};
    db.insertsDataBaseWithtableName(kTable, rows, {});

    struct Case {
        QString value;
        qint64 remaining;
    };
    // Traced on the five rows: the quote-laden text matches only itself, leaving 4. "it's" removes
    // both of its rows, leaving 2. "%" removes only the literal percent row rather than acting as
    // a LIKE pattern, leaving 1. "nothing" matches no row yet still reports success, leaving
    // "its".
    const Case cases[] = {{"' or '1'='1", 4}, {"it's", 2}, {"%", 1}, {"nothing", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        bool ok = false;
        db.delectDataBaseWithtableName(kTable, "customCmd", c.value,
                                       [&](bool success, const QString &) { ok = success; });
        EXPECT_TRUE(ok);
        EXPECT_EQ(db.countDataBaseWithtableName(kTable), c.remaining);
    }
    EXPECT_EQ(db.selectAllDataBaseWithtableName<MVVoiceCommandItem>(kTable).value(0).customCmd(), "its");

    bool all = false;
    db.delectAllDataBaseWithtableName(kTable, [&](bool success, const QString &) { all = success; });
    EXPECT_TRUE(all);
    EXPECT_EQ(db.countDataBaseWithtableName(kTable), 0);
}

TEST(KPWSqliteOperation, NamesFromOutsideTheCodeAreRefused) {
    QTemporaryDir dir;
    KPWSqliteOperation db(dir.filePath("commands.sqlite"));
    ASSERT_TRUE(db.createTableWithtableName(kTable, MVVoiceCommandItem()));
    db.insertDataBaseWithtableName(kTable, command("file", "x", "/x"), {});

    // A table name that carries a second statement is refused.
    EXPECT_FALSE(db.createTableWithtableName(QStringLiteral("t; drop table DBCustomizeCmdList"),
                                             MVVoiceCommandItem()));
    QString error;
    db.delectDataBaseWithtableName(
        kTable, "customCmd = customCmd or 1", "x",
        [&](bool ok, const QString &message) { error = ok ? QString() : message; });
    EXPECT_FALSE(error.isEmpty());
    // With a clause appended to the table name nothing is deleted, as the unchanged count below
    // shows.
    db.delectAllDataBaseWithtableName("DBCustomizeCmdList where 1", {});
    EXPECT_EQ(db.countDataBaseWithtableName(kTable), 1);
    // A missing table counts as -1, while an emptied table counts 0.
    EXPECT_EQ(db.countDataBaseWithtableName("missing"), -1);
    EXPECT_TRUE(db.selectAllDataBaseWithtableName<MVVoiceCommandItem>("missing").isEmpty());
}

TEST(KPWSqliteOperation, DamagedFileIsReplacedByAFreshOne) {
    struct Case {
        const char *name;
        QByteArray content;
        bool unreadable;
        bool directory;
    };
    const Case cases[] = {
        {"text, not a database", "this is not a database, just some text long enough to look like one", false,
         false},
        {"truncated header", QByteArray("SQLite format 3\0", 16) + QByteArray(200, '\xff'), false, false},
        {"unreadable", QByteArray("SQLite format 3\0", 16), true, false},
        {"a folder in its place", QByteArray(), false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.unreadable && geteuid() == 0)
            continue; // permissions do not stop root
        QTemporaryDir dir;
        const QString path = dir.filePath("KPWSqliteDataBase.sqlite");
        if (c.directory) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        if (c.unreadable)
            QFile::setPermissions(path, QFileDevice::Permissions());

        KPWSqliteOperation db(path);
        EXPECT_TRUE(db.createTableWithtableName(kTable, MVVoiceCommandItem()));
        bool inserted = false;
        db.insertDataBaseWithtableName(kTable, command("file", "it's", "/x"),
                                       [&](bool ok, const QString &) { inserted = ok; });
        EXPECT_TRUE(inserted);
        EXPECT_EQ(db.selectAllDataBaseWithtableName<MVVoiceCommandItem>(kTable).value(0).customCmd(), "it's");
        // What stood at the path now exists under the same name plus ".corrupt", and a fresh
        // database has taken its place.
        EXPECT_TRUE(QFile::exists(path + ".corrupt"));
    }
}

TEST(KPWSqliteOperation, SharedOperationLivesInTheContainersDocuments) {
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             "/Tarvo/Documents/KPWSqliteDataBase.sqlite";
    EXPECT_EQ(KPWSqliteOperation::defaultDatabasePath(), expected);
    // Holds only when the test environment sets XDG_DATA_HOME, which QStandardPaths uses for this
    // location on Linux.
    EXPECT_TRUE(expected.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    KPWSqliteOperation *shared = KPWSqliteOperation::shareOperation();
    // Repeated calls return the same instance.
    EXPECT_EQ(shared, KPWSqliteOperation::shareOperation());
    EXPECT_TRUE(shared->createTableWithtableName(kTable, MVVoiceCommandItem()));
    // The file exists once a table has been created through the shared instance.
    EXPECT_TRUE(QFile::exists(expected));
}

TEST(KPWSqliteOperation, FailedTransactionKeepsTheRows) {
    QTemporaryDir dir;
    KPWSqliteOperation db(dir.filePath("commands.sqlite"));
    ASSERT_TRUE(db.createTableWithtableName(kTable, MVVoiceCommandItem()));
    db.insertDataBaseWithtableName(kTable, command("file", "keep", "/k"), {});
    // Returning false from the work rolls back the delete and makes performInTransaction report
    // false.
    EXPECT_FALSE(db.performInTransaction([&] {
        db.delectAllDataBaseWithtableName(kTable, {});
        return false;
    }));
    EXPECT_EQ(db.countDataBaseWithtableName(kTable), 1);
}

} // namespace
