#pragma once

#include <QMetaType>
#include <QSettings>
#include <QVariant>

// The application's preferences store: an INI file under $XDG_CONFIG_HOME/Tarvo/, written
// through and synchronised on every write. Every part of the application shares it; the
// wq_ helpers are the small typed accessors the translation window uses.
class UserDefaults : public QSettings {
public:
    // The application's store, created once on first use and kept until the process ends.
    static UserDefaults *standardUserDefaults();

    // The standard location, $XDG_CONFIG_HOME/Tarvo/Tarvo.ini.
    explicit UserDefaults(QObject *parent = nullptr);
    // An INI file elsewhere (tests, tools).
    explicit UserDefaults(const QString &fileName, QObject *parent = nullptr);

    // The stored value, or an invalid QVariant when there is none.
    QVariant wq_read(const QString &key) const;
    // The stored value as `type`; when there is none or it is of another type, `defaultValue`
    // is written under the key and returned.
    QVariant wq_read(const QString &key, const QVariant &defaultValue, QMetaType type);
    // Stores the value (an invalid QVariant removes the key) and synchronises.
    void wq_write(const QVariant &value, const QString &key);

    // `stored` as `type` when it is a value of that type, allowing for the INI file keeping
    // scalars as text; an invalid QVariant otherwise.
    static QVariant valueOfType(const QVariant &stored, QMetaType type);
};
