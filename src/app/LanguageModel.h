#pragma once

#include <QString>
#include <functional>

// One row of the recognition or translation table. An empty code means the engine has no code
// for this language.
class LanguageModel {
public:
    using Localizer = std::function<QString(const QString &)>;

    LanguageModel() = default;

    // Recognition row; the name is localized first (by default in the chosen interface language).
    static LanguageModel initWithLanguage(const QString &language, const QString &system, const QString &aiui,
                                          const QString &ifly, const QString &google,
                                          const Localizer &localize = {});
    // Translation row.
    static LanguageModel initWithLanguage(const QString &language, const QString &baidu,
                                          const Localizer &localize = {});

    const QString &language() const { return m_language; }
    const QString &system() const { return m_system; }
    const QString &aiui() const { return m_aiui; }
    const QString &ifly() const { return m_ifly; }
    const QString &google() const { return m_google; }
    const QString &baidu() const { return m_baidu; }

private:
    static QString localized(const QString &language, const Localizer &localize);

    QString m_language;
    QString m_system;
    QString m_aiui;
    QString m_ifly;
    QString m_google;
    QString m_baidu;
};
