#pragma once

#include "translation/TranslateError.h"
#include "translation/TranslateLanguage.h"
#include "translation/TranslateResult.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

// Language value to the code a service's API uses, in the order of the language menus.
using WQOrderedDictionary = QList<std::pair<TranslateLanguage, QString>>;

// A text translation service. Subclasses name themselves and their languages and translate;
// the language look-ups are derived here from supportLanguagesDictionary. Main thread only.
class Translate {
public:
    // Exactly one of the two is set.
    using Completion = std::function<void(const std::optional<TranslateResult> &result,
                                          const std::optional<TranslateError> &error)>;

    virtual ~Translate() = default;

    // Stable key of the service, kept in the panel's configuration.
    virtual QString identifier() const = 0;
    virtual QString name() const = 0;
    // The service's own web page.
    virtual QString link() const = 0;
    virtual WQOrderedDictionary supportLanguagesDictionary() const = 0;
    // Calls completion once, with a result or an error.
    virtual void translate(const QString &text, TranslateLanguage from, TranslateLanguage to,
                           Completion completion) = 0;

    // Each computed on first read and kept.
    const WQOrderedDictionary &langDict() const;
    const QList<TranslateLanguage> &languages() const;
    const QHash<TranslateLanguage, QString> &langStringFromEnumDict() const;
    const QHash<QString, TranslateLanguage> &langEnumFromStringDict() const;
    const QHash<TranslateLanguage, int> &langIndexDict() const;

    // The code of a language; nothing when the service does not offer it.
    std::optional<QString> languageStringFromEnum(TranslateLanguage language) const;
    // The language of a code; automatic when the service has no such code.
    TranslateLanguage languageEnumFromString(const QString &code) const;
    // The language's position in languages(); 0 when the service does not offer it.
    int indexForLanguage(TranslateLanguage language) const;

private:
    struct Maps {
        WQOrderedDictionary langDict;
        QList<TranslateLanguage> languages;
        QHash<TranslateLanguage, QString> langStringFromEnumDict;
        QHash<QString, TranslateLanguage> langEnumFromStringDict;
        QHash<TranslateLanguage, int> langIndexDict;
    };
    const Maps &maps() const;

    mutable std::optional<Maps> m_maps;
};
