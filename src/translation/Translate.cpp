/*
 * Derives a service's language look-ups from its supportLanguagesDictionary on the first call of
 * any accessor. The results are kept in a mutable optional for the object's lifetime, and every
 * accessor and look-up goes through maps().
 */
#include "translation/Translate.h"

const Translate::Maps &Translate::maps() const {
    if (!m_maps) {
        Maps maps;
        maps.langDict = supportLanguagesDictionary();
        // Builds all four tables in one pass. If a language or code appears twice, the hashes keep
        // the last entry while languages lists both.
        for (const auto &[language, code] : std::as_const(maps.langDict)) {
            maps.langIndexDict.insert(language, int(maps.languages.size()));
            maps.languages.append(language);
            maps.langStringFromEnumDict.insert(language, code);
            maps.langEnumFromStringDict.insert(code, language);
        }
        m_maps = std::move(maps);
    }
    return *m_maps;
}

const WQOrderedDictionary &Translate::langDict() const {
    return maps().langDict;
}

const QList<TranslateLanguage> &Translate::languages() const {
    return maps().languages;
}

const QHash<TranslateLanguage, QString> &Translate::langStringFromEnumDict() const {
    return maps().langStringFromEnumDict;
}

const QHash<QString, TranslateLanguage> &Translate::langEnumFromStringDict() const {
    return maps().langEnumFromStringDict;
}

const QHash<TranslateLanguage, int> &Translate::langIndexDict() const {
    return maps().langIndexDict;
}

std::optional<QString> Translate::languageStringFromEnum(TranslateLanguage language) const {
    const auto found = langStringFromEnumDict().constFind(language);
    if (found == langStringFromEnumDict().cend())
        return std::nullopt;
    return *found;
}

TranslateLanguage Translate::languageEnumFromString(const QString &code) const {
    return langEnumFromStringDict().value(code, TranslateLanguageAuto);
}

int Translate::indexForLanguage(TranslateLanguage language) const {
    // 0 is also the position of the first entry, so a missing language selects the menu's first
    // item.
    return langIndexDict().value(language, 0);
}
