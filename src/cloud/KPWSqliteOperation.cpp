/*
 * Stores record lists in an SQLite file through Qt SQL, with one named connection per instance.
 * The file opens lazily: execute(), selectAllRows(), the count and performInTransaction() each
 * call open(). open() checks the file with quick_check, and if the file is unusable it moves it
 * aside and opens a fresh one. Table and column names must pass isIdentifier() and are
 * double-quoted before being pasted into SQL, while every value travels as a bound parameter.
 * Inserts and deletes report through a Completion; reads signal failure with an empty list or -1.
 */
#include "cloud/KPWSqliteOperation.h"

#include "cloud/CloudLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <atomic>

namespace {

// Numbers connections across instances starting at 1, so names such as KPWSqliteOperation-1 and -2
// never clash. Qt keys connections by name, and two instances with one name would share a
// connection. The counter is atomic, so instances made on different threads still get distinct
// numbers.
std::atomic<int> connectionCounter{0};

// Double-quotes a table or column name, which lets SQL keywords such as order serve as names;
// isIdentifier already rules out quote characters, so nothing needs escaping.
QString quoted(const QString &identifier) {
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

} // namespace

KPWSqliteOperation *KPWSqliteOperation::shareOperation() {
    // Lives until the process ends, like the connection it keeps open.
    static KPWSqliteOperation *const instance = new KPWSqliteOperation(defaultDatabasePath());
    return instance;
}

QString KPWSqliteOperation::defaultDatabasePath() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dataHome + QStringLiteral("/Tarvo/Documents/%1.sqlite").arg(QStringLiteral("KPWSqliteDataBase"));
}

KPWSqliteOperation::KPWSqliteOperation(QString path)
    : m_path(std::move(path)),
      m_connectionName(QStringLiteral("KPWSqliteOperation-%1").arg(++connectionCounter)) {}

// The handle from database() is a temporary that is gone by the end of its statement, so no handle
// remains when removeDatabase runs. Nothing is removed when the connection was never added.
KPWSqliteOperation::~KPWSqliteOperation() {
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool KPWSqliteOperation::isIdentifier(const QString &name) {
    // The pattern is compiled once. For example, customCmd and _x pass, while 2cmd, a-b and the
    // empty string fail.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

bool KPWSqliteOperation::openConnection(QString *error) {
    // Reuses the named connection from an earlier failed attempt instead of adding it twice;
    // database(name, false) returns it without opening it.
    QSqlDatabase database = QSqlDatabase::contains(m_connectionName)
                                ? QSqlDatabase::database(m_connectionName, false)
                                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    database.setDatabaseName(m_path);
    if (!database.open()) {
        *error = database.lastError().text();
        return false;
    }
    // Opening is lazy in SQLite: only reading shows whether the file is a database at all.
    QSqlQuery check(database);
    // A missing result row also counts as failure. On every failure the connection is closed, so
    // the next attempt starts from a closed state.
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()) {
        *error = check.lastError().text();
        database.close();
        return false;
    }
    // quick_check answers "ok" for a sound file; otherwise its first row describes the damage and
    // becomes the error text.
    if (check.value(0).toString() != QLatin1String("ok")) {
        *error = check.value(0).toString();
        // Releases the statement before the connection is closed.
        check.finish();
        database.close();
        return false;
    }
    return true;
}

bool KPWSqliteOperation::open() {
    // Returns at once after the first successful open. A failed open leaves m_opened false, so
    // every later call retries the whole sequence.
    if (m_opened)
        return true;
    // SQLite creates the file but not its directory.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QString error;
    if (openConnection(&error)) {
        m_opened = true;
        return true;
    }
    // The file holds only a cache of the server's lists, so a damaged one is set aside and
    // the lists come back with the next fetch.
    qCWarning(lcCloud) << "command database" << m_path << "unusable:" << error << "- starting a fresh one";
    const QString aside = m_path + QStringLiteral(".corrupt");
    // Clears a copy set aside earlier, so the rename has a free target.
    QFile::remove(aside);
    // If the file can be neither renamed nor deleted, the warning is logged and the reopen below
    // is still tried.
    if (QFile::exists(m_path) && !QFile::rename(m_path, aside) && !QFile::remove(m_path))
        qCWarning(lcCloud) << "cannot move" << m_path << "aside";
    // The old file's journal, WAL and shared-memory files would otherwise be picked up by a new
    // file of the same name.
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(m_path + QLatin1String(suffix));
    // With the old file gone, this open creates an empty database.
    if (openConnection(&error)) {
        m_opened = true;
        return true;
    }
    qCWarning(lcCloud) << "command database" << m_path << "cannot be created:" << error;
    return false;
}

bool KPWSqliteOperation::execute(const QString &statement, const QVariantList &bindings, QString *error) {
    if (!open()) {
        if (error)
            *error = QStringLiteral("database not open");
        return false;
    }
    // Uses the named connection that is already open; passing false keeps database() from opening
    // it again.
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    bool ok = query.prepare(statement);
    // Values bind to the '?' placeholders in order, so the bindings must match them one for one.
    for (const QVariant &binding : bindings)
        query.addBindValue(binding);
    // A failed prepare skips exec and reports the prepare error.
    ok = ok && query.exec();
    if (!ok) {
        const QString message = query.lastError().text();
        // Only the statement text is logged, not the bound values.
        qCWarning(lcCloud) << "statement failed:" << statement << message;
        if (error)
            *error = message;
    }
    return ok;
}

bool KPWSqliteOperation::createTable(const QString &table, const QStringList &columns) {
    // The whole table is refused if any name fails, since names are pasted into the SQL. For
    // example, t with columns a and b gives create table if not exists "t"("a","b"); an existing
    // table keeps its own columns.
    if (!isIdentifier(table) || columns.isEmpty() ||
        !std::all_of(columns.begin(), columns.end(), &KPWSqliteOperation::isIdentifier)) {
        qCWarning(lcCloud) << "refusing table" << table << columns;
        return false;
    }
    QStringList quotedColumns;
    for (const QString &column : columns)
        quotedColumns.append(quoted(column));
    return execute(
        QStringLiteral("create table if not exists %1(%2)").arg(quoted(table), quotedColumns.join(',')), {},
        nullptr);
}

bool KPWSqliteOperation::insertRow(const QString &table, const QList<QPair<QString, QString>> &values,
                                   QString *error) {
    // A record whose properties are all null yields no values and is refused, rather than
    // inserting an empty row.
    if (!isIdentifier(table) || values.isEmpty()) {
        *error = QStringLiteral("nothing to insert into %1").arg(table);
        return false;
    }
    QStringList columns;
    QStringList placeholders;
    QVariantList bindings;
    // For example, (customCmd, x) and (cmdType, 1) become insert into "t"("customCmd","cmdType")
    // values(?,?), bound to x and 1. A bad column stops the insert before any SQL runs.
    for (const auto &[column, value] : values) {
        if (!isIdentifier(column)) {
            *error = QStringLiteral("bad column name");
            return false;
        }
        columns.append(quoted(column));
        placeholders.append(QStringLiteral("?"));
        bindings.append(value);
    }
    return execute(QStringLiteral("insert into %1(%2) values(%3)")
                       .arg(quoted(table), columns.join(','), placeholders.join(',')),
                   bindings, error);
}

void KPWSqliteOperation::delectDataBaseWithtableName(const QString &table, const QString &field,
                                                     const QString &value, const Completion &completion) {
    QString error;
    bool ok = false;
    // The value is bound and compared as text, and every matching row is deleted. The completion
    // is called on every path, with false and a message for a bad name.
    if (isIdentifier(table) && isIdentifier(field))
        ok = execute(QStringLiteral("delete from %1 where %2 = ?").arg(quoted(table), quoted(field)), {value},
                     &error);
    else
        error = QStringLiteral("bad table or field name");
    if (completion)
        completion(ok, error);
}

void KPWSqliteOperation::delectAllDataBaseWithtableName(const QString &table, const Completion &completion) {
    QString error;
    bool ok = false;
    if (isIdentifier(table))
        ok = execute(QStringLiteral("delete from %1").arg(quoted(table)), {}, &error);
    else
        error = QStringLiteral("bad table name");
    if (completion)
        completion(ok, error);
}

QList<QList<QPair<QString, QVariant>>> KPWSqliteOperation::selectAllRows(const QString &table) {
    QList<QList<QPair<QString, QVariant>>> rows;
    // An empty result looks the same for an empty table, a bad name, an unopened file and a failed
    // query.
    if (!isIdentifier(table) || !open())
        return rows;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    // Rows are read once and in order, so the query need not keep earlier rows cached.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from %1").arg(quoted(table)))) {
        qCWarning(lcCloud) << "cannot read" << table << query.lastError().text();
        return rows;
    }
    while (query.next()) {
        const QSqlRecord record = query.record();
        QList<QPair<QString, QVariant>> row;
        // Each row pairs column names with their values in the table's column order, SQL NULLs
        // included.
        for (int i = 0; i < record.count(); ++i)
            row.append({record.fieldName(i), query.value(i)});
        rows.append(row);
    }
    return rows;
}

qint64 KPWSqliteOperation::countDataBaseWithtableName(const QString &table) {
    // -1 covers a bad name, an unopened file and a failed query; an empty table gives 0.
    if (!isIdentifier(table) || !open())
        return -1;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(QStringLiteral("select count(*) from %1").arg(quoted(table))) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

bool KPWSqliteOperation::performInTransaction(const std::function<bool()> &work) {
    if (!open())
        return false;
    QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    if (!database.transaction()) {
        qCWarning(lcCloud) << "cannot begin a transaction:" << database.lastError().text();
        return false;
    }
    // work runs on the same named connection through execute(), so its statements join the
    // transaction. A false from work or a failed commit rolls everything back. If the transaction
    // cannot begin, work never runs.
    if (work() && database.commit())
        return true;
    qCWarning(lcCloud) << "transaction rolled back";
    database.rollback();
    return false;
}
