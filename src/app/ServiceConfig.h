#pragma once

#include <QHash>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>
#include <utility>

// Addresses and credentials of the services the application talks to. Built-in defaults are
// overridden by $XDG_CONFIG_HOME/Tarvo/services.ini, then by the TARVO_* environment variables,
// so that local peers (http://, ws://) can stand in for every service. No credentials are
// built in.
class ServiceConfig {
public:
    struct Entry {
        const char *key;          // key in services.ini
        const char *environment;  // environment variable
        const char *defaultValue; // built in
    };

    // Every setting, in one place.
    static std::span<const Entry> entries();

    // The configuration of this run, read once on first use.
    static const ServiceConfig &shared();
    static QString defaultFilePath();

    ServiceConfig(const QString &iniPath, const QProcessEnvironment &environment);

    // The value of a key of entries(); empty for unknown keys.
    QString value(const QString &key) const;

    // The keys of the credentials whose value is empty: what services.ini still has to set.
    static QStringList unsetKeys(std::initializer_list<std::pair<const char *, QString>> credentials);
    // Names the keys a service lacks in the log, once per launch for each service and keys; true
    // the first time.
    static bool logUnconfigured(const QString &service, const QStringList &keys);

    QString apiServer() const;
    QString semanticServer() const;

private:
    QHash<QString, QString> m_values;
};
