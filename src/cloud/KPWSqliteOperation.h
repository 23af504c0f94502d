#pragma once

#include "cloud/KPWSqliteTool.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The SQLite file of the command lists: one table per record class, one untyped column per
// property in declaration order. Every value is bound as a parameter, so any text, quotes
// included, is stored unchanged; table and column names come from code and are checked.
// A file that cannot be opened or read as a database is set aside and started afresh.
class KPWSqliteOperation {
public:
    // success, and on failure the database's last error message.
    using Completion = std::function<void(bool success, const QString &error)>;

    // The application's instance on defaultDatabasePath(), created on first use.
    static KPWSqliteOperation *shareOperation();
    // Documents/KPWSqliteDataBase.sqlite in the application container ($XDG_DATA_HOME/Tarvo).
    static QString defaultDatabasePath();

    // Opens `path` on first use; each instance has its own connection.
    explicit KPWSqliteOperation(QString path);
    ~KPWSqliteOperation();

    KPWSqliteOperation(const KPWSqliteOperation &) = delete;
    KPWSqliteOperation &operator=(const KPWSqliteOperation &) = delete;

    QString path() const { return m_path; }

    template <typename Record> bool createTableWithtableName(const QString &table, const Record &) {
        return createTable(table, KPWSqliteTool::propertyNames<Record>());
    }

    // Writes the properties that have a value.
    template <typename Record>
    void insertDataBaseWithtableName(const QString &table, const Record &model,
                                     const Completion &completion) {
        QString error;
        const bool ok = insertRow(table, KPWSqliteTool::propertyValues(model), &error);
        if (completion)
            completion(ok, error);
    }

    // One insert per model in order; reports once, after the last, whether all succeeded.
    template <typename Record>
    void insertsDataBaseWithtableName(const QString &table, const QList<Record> &models,
                                      const Completion &completion) {
        bool allOk = true;
        QString lastError;
        for (const Record &model : models) {
            QString error;
            if (!insertRow(table, KPWSqliteTool::propertyValues(model), &error)) {
                allOk = false;
                lastError = error;
            }
        }
        if (completion)
            completion(allOk, lastError);
    }

    void delectDataBaseWithtableName(const QString &table, const QString &field, const QString &value,
                                     const Completion &completion);
    void delectAllDataBaseWithtableName(const QString &table, const Completion &completion);

    template <typename Record> QList<Record> selectAllDataBaseWithtableName(const QString &table) {
        QList<Record> records;
        for (const auto &row : selectAllRows(table))
            records.append(KPWSqliteTool::recordFromRow<Record>(row));
        return records;
    }

    // Number of rows, or -1 when the table cannot be read.
    qint64 countDataBaseWithtableName(const QString &table);

    // Runs `work` in one transaction, kept only when `work` returns true.
    bool performInTransaction(const std::function<bool()> &work);

    // Letters, digits and underscores, not starting with a digit.
    static bool isIdentifier(const QString &name);

private:
    bool open();
    bool openConnection(QString *error);
    bool createTable(const QString &table, const QStringList &columns);
    bool insertRow(const QString &table, const QList<QPair<QString, QString>> &values, QString *error);
    bool execute(const QString &statement, const QVariantList &bindings, QString *error);
    QList<QList<QPair<QString, QVariant>>> selectAllRows(const QString &table);

    QString m_path;
    QString m_connectionName;
    bool m_opened = false;
};
