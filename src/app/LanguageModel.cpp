/*
 * Builds rows of the language tables: the language name goes through the given localizer, or
 * through the application's own localization when none is given, and each engine code is stored as
 * passed. Recognition rows fill the system, aiui, ifly and google codes; translation rows fill
 * only baidu.
 */
#include "app/LanguageModel.h"

#include "app/XLTLocalizedString.h"

// An empty function counts as no localizer given.
QString LanguageModel::localized(const QString &language, const Localizer &localize) {
    return localize ? localize(language) : XLTLocalizedString::xltAppLocalizedString(language);
}

LanguageModel LanguageModel::initWithLanguage(const QString &language, const QString &system,
                                              const QString &aiui, const QString &ifly, const QString &google,
                                              const Localizer &localize) {
    LanguageModel model;
    model.m_language = localized(language, localize);
    model.m_system = system;
    model.m_aiui = aiui;
    model.m_ifly = ifly;
    model.m_google = google;
    return model;
}

LanguageModel LanguageModel::initWithLanguage(const QString &language, const QString &baidu,
                                              const Localizer &localize) {
    LanguageModel model;
    model.m_language = localized(language, localize);
    model.m_baidu = baidu;
    return model;
}
