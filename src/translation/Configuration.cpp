/*
 * Keeps the translation panel's settings in memory and writes each one through to the preferences
 * store as soon as it is set. The constructor loads all six values once. Booleans are read with
 * false as the default, languages with automatic, and the identifier with no default. Nothing
 * reloads from the store afterwards, so the inline getters return what was loaded or last set.
 */
#include "translation/Configuration.h"

#include "app/UserDefaults.h"
#include "translation/TranslationLog.h"

Configuration *Configuration::shared() {
    // Created on the first call and never deleted, so the returned pointer stays valid for the
    // rest of the run.
    static Configuration *configuration = new Configuration(UserDefaults::standardUserDefaults());
    return configuration;
}

Configuration::Configuration(UserDefaults *store) : m_store(store) {
    load();
}

void Configuration::load() {
    m_autoCopyTranslateResult = readBool(kAutoCopyTranslateResultKey);
    // No default: a wrong value is removed.
    m_translateIdentifier =
        m_store->wq_read(QLatin1String(kTranslateIdentifierKey), QVariant(), QMetaType::fromType<QString>())
            .toString();
    m_from = readLanguage(kFromKey);
    m_to = readLanguage(kToKey);
    m_isPin = readBool(kPinKey);
    m_isFold = readBool(kFoldKey);
}

bool Configuration::readBool(const char *key) {
    return m_store->wq_read(QLatin1String(key), false, QMetaType::fromType<bool>()).toBool();
}

TranslateLanguage Configuration::readLanguage(const char *key) {
    const QVariant stored =
        m_store->wq_read(QLatin1String(key), TranslateLanguageAuto, QMetaType::fromType<TranslateLanguage>());
    const TranslateLanguage language = stored.value<TranslateLanguage>();
    // A number that names no language is as wrong as text.
    if (language >= TranslateLanguageCount) {
        qCWarning(lcTranslation) << "replacing" << key << "outside the language table";
        m_store->wq_write(TranslateLanguageAuto, QLatin1String(key));
        return TranslateLanguageAuto;
    }
    return language;
}

void Configuration::setAutoCopyTranslateResult(bool on) {
    m_autoCopyTranslateResult = on;
    m_store->wq_write(on, QLatin1String(kAutoCopyTranslateResultKey));
}

void Configuration::setTranslateIdentifier(const QString &identifier) {
    m_translateIdentifier = identifier;
    m_store->wq_write(identifier.isEmpty() ? QVariant() : QVariant(identifier),
                      QLatin1String(kTranslateIdentifierKey));
}

// Stores the value as given, without the range check that loading applies. A value past
// TranslateLanguageCount would only be replaced on the next load.
void Configuration::setFrom(TranslateLanguage language) {
    m_from = language;
    m_store->wq_write(language, QLatin1String(kFromKey));
}

void Configuration::setTo(TranslateLanguage language) {
    m_to = language;
    m_store->wq_write(language, QLatin1String(kToKey));
}

void Configuration::setIsPin(bool on) {
    m_isPin = on;
    m_store->wq_write(on, QLatin1String(kPinKey));
}

void Configuration::setIsFold(bool on) {
    m_isFold = on;
    m_store->wq_write(on, QLatin1String(kFoldKey));
}
