/*
 * Registers for the interface-language notification at construction and runs apply on each post;
 * the constructor does not call apply itself. apply reads the interface language code, maps it to
 * a locale and loads the qtbase table for that locale from the directory, replacing the installed
 * translator. The destructor removes both the observer and the installed translator.
 */
#include "app/QtDialogTranslation.h"

#include "app/MVLanguageManager.h"
#include "app/NotificationCenter.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

namespace {
Q_LOGGING_CATEGORY(lcQtTranslation, "tarvo.app")

const QString kUILanguageChange = QStringLiteral("HadUILanguageChangeNotifation");

// Qt names its Chinese tables by region, not by script.
struct ScriptLocale {
    const char *code;
    const char *locale;
};
constexpr ScriptLocale kScriptLocales[] = {
    {"zh-Hans", "zh_CN"},
    {"zh-Hant", "zh_TW"},
};
} // namespace

QtDialogTranslation::QtDialogTranslation(MVLanguageManager &languages, NotificationCenter &center,
                                         QString directory, QObject *parent)
    : QObject(parent), m_languages(languages), m_center(center), m_directory(std::move(directory)) {
    center.addObserver(this, kUILanguageChange, [this] { apply(); });
}

QtDialogTranslation::~QtDialogTranslation() {
    m_center.removeObserver(this);
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString QtDialogTranslation::defaultDirectory() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QLocale QtDialogTranslation::localeFor(const QString &interfaceLanguageCode) {
    for (const ScriptLocale &row : kScriptLocales) {
        // Only the two Chinese script codes are mapped; any other code, such as "de", goes to
        // QLocale as it is.
        if (interfaceLanguageCode == QLatin1String(row.code))
            return QLocale(QString::fromLatin1(row.locale));
    }
    return QLocale(interfaceLanguageCode);
}

void QtDialogTranslation::apply() {
    const QString code = m_languages.readUILanguageCode();
    auto translator = std::make_unique<QTranslator>();
    const bool loaded =
        translator->load(localeFor(code), QStringLiteral("qtbase"), QStringLiteral("_"), m_directory);
    // The old translator is removed even when the new load failed, so Qt's texts return to English
    // instead of staying in the previous language.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    if (!loaded) {
        qCInfo(lcQtTranslation) << "no Qt translation for" << code << "in" << m_directory
                                << "; Qt's dialogs stay in English";
        return;
    }
    // m_translator owns the translator, which must stay alive while installed; the destructor
    // removes it before the unique_ptr deletes it.
    m_translator = std::move(translator);
    QCoreApplication::installTranslator(m_translator.get());
    qCInfo(lcQtTranslation) << "Qt's dialogs in" << code << "from" << m_translator->filePath();
}

QString QtDialogTranslation::loadedFile() const {
    return m_translator ? m_translator->filePath() : QString();
}
