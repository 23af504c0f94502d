/*
 * Builds one table from key to value for every entry: the built-in default, replaced by the ini
 * value when the file has the key, then by a non-empty environment variable. The shared instance
 * is built once per process from the default path and the system environment. logUnconfigured
 * remembers across the whole process, under a mutex, which service and key combinations it has
 * already logged.
 */
#include "app/ServiceConfig.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <array>

namespace {
// The maker's own servers default to placeholder hosts that never resolve, so an unconfigured
// build fails visibly instead of talking to a stranger. Public services default to their
// public endpoints but carry no credentials: a service without them is not used at all.
constexpr std::array kEntries{
    ServiceConfig::Entry{"api_server", "TARVO_API_SERVER", "https://api.tarvo-maker.invalid"},
    ServiceConfig::Entry{"semantic_server", "TARVO_SEMANTIC_SERVER", "https://semantic.tarvo-maker.invalid"},
    ServiceConfig::Entry{"aiui_url", "TARVO_AIUI_URL", "ws://wsapi.xfyun.cn/v1/aiui"},
    ServiceConfig::Entry{"aiui_appid", "TARVO_AIUI_APPID", ""},
    ServiceConfig::Entry{"aiui_apikey", "TARVO_AIUI_APIKEY", ""},
    ServiceConfig::Entry{"iat_url", "TARVO_IAT_URL", "wss://iat-api.xfyun.cn"},
    ServiceConfig::Entry{"iat_appid", "TARVO_IAT_APPID", ""},
    ServiceConfig::Entry{"iat_apikey", "TARVO_IAT_APIKEY", ""},
    ServiceConfig::Entry{"iat_apisecret", "TARVO_IAT_APISECRET", ""},
    ServiceConfig::Entry{"relay_url", "TARVO_RELAY_URL",
                         "ws://relay.tarvo-maker.invalid:1881/webSocket/szMivo"},
    ServiceConfig::Entry{"translate_url", "TARVO_TRANSLATE_URL",
                         "https://fanyi-api.baidu.com/api/trans/vip/translate"},
    ServiceConfig::Entry{"translate_appid", "TARVO_TRANSLATE_APPID", ""},
    ServiceConfig::Entry{"translate_secret", "TARVO_TRANSLATE_SECRET", ""},
    ServiceConfig::Entry{"update_feed_url", "TARVO_UPDATE_FEED_URL",
                         "https://updates.tarvo-maker.invalid/appcast.xml"},
    ServiceConfig::Entry{"firmware_feed_url", "TARVO_FIRMWARE_FEED_URL",
                         "https://firmware.tarvo-maker.invalid/OTA"},
    ServiceConfig::Entry{"assistant_url", "TARVO_ASSISTANT_URL", ""},
    // The partner's key that signs the assistant's start address: a secret of theirs, not built in.
    ServiceConfig::Entry{"assistant_key", "TARVO_ASSISTANT_KEY", ""},
    ServiceConfig::Entry{"product_site", "TARVO_PRODUCT_SITE", "https://www.tarvo-maker.invalid"},
};

Q_LOGGING_CATEGORY(lcConfig, "tarvo.config")

QString withoutTrailingSlash(QString url) {
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}
} // namespace

std::span<const ServiceConfig::Entry> ServiceConfig::entries() {
    // Views the static array, which lives for the whole program.
    return kEntries;
}

const ServiceConfig &ServiceConfig::shared() {
    // A function-local static, constructed once; later edits to the file or the environment are
    // not seen in this run.
    static const ServiceConfig config(defaultFilePath(), QProcessEnvironment::systemEnvironment());
    return config;
}

QString ServiceConfig::defaultFilePath() {
    // On Linux, GenericConfigLocation is normally ~/.config, giving ~/.config/Tarvo/services.ini.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tarvo/services.ini");
}

ServiceConfig::ServiceConfig(const QString &iniPath, const QProcessEnvironment &environment) {
    // A missing file has no keys, so every entry keeps its default unless the environment sets it.
    const QSettings file(iniPath, QSettings::IniFormat);
    for (const Entry &e : kEntries) {
        const QString key = QString::fromLatin1(e.key);
        QString value = QString::fromUtf8(e.defaultValue);
        // A key present but empty in the file, such as "aiui_url=", replaces the default with an
        // empty value.
        if (file.contains(key))
            value = file.value(key).toString().trimmed();
        // An empty variable counts as unset, so `TARVO_X= tarvo` does not wipe a configured value.
        const QString fromEnvironment = environment.value(QString::fromLatin1(e.environment)).trimmed();
        if (!fromEnvironment.isEmpty())
            value = fromEnvironment;
        // Every entry gets a value, even an empty one; keys not in the table are absent, and value
        // returns an empty QString for them.
        m_values.insert(key, value);
    }
}

QString ServiceConfig::value(const QString &key) const {
    return m_values.value(key);
}

QString ServiceConfig::apiServer() const {
    return withoutTrailingSlash(value(QStringLiteral("api_server")));
}

QString ServiceConfig::semanticServer() const {
    return withoutTrailingSlash(value(QStringLiteral("semantic_server")));
}

QStringList ServiceConfig::unsetKeys(std::initializer_list<std::pair<const char *, QString>> credentials) {
    QStringList unset;
    for (const auto &[key, value] : credentials) {
        // unsetKeys({{"iat_appid", ""}, {"iat_apikey", "k"}}) returns ["iat_appid"].
        if (value.isEmpty())
            unset.append(QString::fromLatin1(key));
    }
    return unset;
}

bool ServiceConfig::logUnconfigured(const QString &service, const QStringList &keys) {
    static QMutex mutex;
    static QSet<QString> told;
    {
        const QMutexLocker lock(&mutex);
        // The remembered text includes the joined key list, so the same service missing a
        // different set of keys is logged again.
        const QString said = service + QLatin1Char(':') + keys.join(QLatin1Char(','));
        if (told.contains(said))
            return false;
        told.insert(said);
    }
    // The warning is written after the lock is released; only the check and insertion are
    // serialised.
    qCWarning(lcConfig).noquote() << service << "is not set up: set" << keys.join(QStringLiteral(", "))
                                  << "in" << defaultFilePath();
    return true;
}
