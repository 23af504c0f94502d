#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

// Texts in the chosen interface language. Every user-visible text is written in Chinese in the
// code and looked up at the moment it is shown; the Chinese text is the key of the string tables
// (src/resources/translations/tarvo_<code>.ts), so a text that a table lacks comes back unchanged.
//
// Call form, the only one lupdate extracts (scripts/update-translations.sh):
//
//     XLTLocalizedString::xltAppLocalizedString("打开Tarvo")
//
// always qualified with the class name and with a string literal as the argument, even inside
// this class. An unqualified call lands in the caller's context, where the lookup never finds
// it (the translation test reports it); a variable argument is not extracted at all. Texts kept
// in a table and looked up later are marked QT_TRANSLATE_NOOP("XLTLocalizedString", "…").
// A new text needs scripts/update-translations.sh and a translation in all 19 tables.
class XLTLocalizedString {
    Q_DECLARE_TR_FUNCTIONS(XLTLocalizedString)

public:
    // Reads one environment variable; the real one reads the process environment.
    using Environment = std::function<QString(const char *name)>;

    static QString xltAppLocalizedString(const char *text);
    static QString xltAppLocalizedString(const QString &text);

    // The lookup itself, for an explicit interface-language code ("de", "zh-Hant").
    static QString localizedString(const QString &text, const QString &languageCode);

    // Initial interface-language index from the system's preferred language.
    static int xltLocalizedInt();
    static int xltLocalizedInt(const Environment &environment);

    // The first preferred language as a tag ("de-DE", "zh-Hant-TW"), empty when none is set.
    static QString preferredLanguage(const Environment &environment);
    static Environment processEnvironment();

    static constexpr const char *kContext = "XLTLocalizedString";
};
