#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <span>

// The properties of a record class as the database layer sees them. A record class lists its
// properties, in declaration order, in a static table:
//
//     static std::span<const KPWSqliteTool::Property<MVVoiceCommandItem>> sqliteProperties();
//
// Every property is text; a null string is a property without a value.
class KPWSqliteTool {
public:
    template <typename Record> struct Property {
        const char *name;
        QString (Record::*get)() const;
        void (Record::*set)(const QString &);
    };

    template <typename Record> static QStringList propertyNames() {
        QStringList names;
        for (const Property<Record> &property : Record::sqliteProperties())
            names.append(QLatin1String(property.name));
        return names;
    }

    // Names and values of the properties that have a value (an empty string is a value).
    template <typename Record> static QList<QPair<QString, QString>> propertyValues(const Record &record) {
        QList<QPair<QString, QString>> values;
        for (const Property<Record> &property : Record::sqliteProperties()) {
            const QString value = (record.*property.get)();
            if (!value.isNull())
                values.append({QLatin1String(property.name), value});
        }
        return values;
    }

    // A new record with each column's text on the property of the same name; columns without
    // a property and SQL NULLs are skipped.
    template <typename Record> static Record recordFromRow(const QList<QPair<QString, QVariant>> &row) {
        Record record;
        for (const auto &[column, value] : row) {
            const QString text = columnText(value);
            if (text.isNull())
                continue;
            for (const Property<Record> &property : Record::sqliteProperties()) {
                if (column == QLatin1String(property.name)) {
                    (record.*property.set)(text);
                    break;
                }
            }
        }
        return record;
    }

    // The text of a column value; null for SQL NULL, never null for a stored empty text.
    static QString columnText(const QVariant &value);
};
