#include "app/XLTLocalizedString.h"

#include "app/MVLanguageManager.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <QTranslator>
#include <iterator>

namespace {

Q_LOGGING_CATEGORY(lcApp, "tarvo.app")

// One compiled string table per interface-language code, loaded on first use and kept; a code
// without a table maps to null so that it is not retried.
const QTranslator *stringTable(const QString &languageCode) {
    static QMutex mutex;
    // Never destroyed, so the tables stay reachable until the process ends.
    static auto &tables = *new QHash<QString, QTranslator *>;
    QMutexLocker locker(&mutex);
    const auto found = tables.constFind(languageCode);
    if (found != tables.cend())
        return found.value();
    auto *table = new QTranslator;
    const QString path = QStringLiteral(":/translations/tarvo_%1.qm").arg(languageCode);
    if (languageCode.isEmpty() || !table->load(path)) {
        qCWarning(lcApp) << "no string table for interface language" << languageCode;
        delete table;
        table = nullptr;
    }
    tables.insert(languageCode, table);
    return table;
}

// "de_DE.UTF-8" -> "de-DE"; Chinese locales get the script that macOS-style tags carry.
QString languageTag(QString locale) {
    const qsizetype cut = locale.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        locale.truncate(cut);
    QStringList parts =
        locale.replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    parts[0] = parts[0].toLower();
    if (parts[0] == QLatin1String("zh") && (parts.size() < 2 || parts[1].size() != 4)) {
        static const QStringList traditionalRegions = {QStringLiteral("TW"), QStringLiteral("HK"),
                                                       QStringLiteral("MO")};
        const bool traditional = parts.size() >= 2 && traditionalRegions.contains(parts[1].toUpper());
        parts.insert(1, traditional ? QStringLiteral("Hant") : QStringLiteral("Hans"));
    }
    return parts.join(QLatin1Char('-'));
}

} // namespace

QString XLTLocalizedString::xltAppLocalizedString(const char *text) {
    return xltAppLocalizedString(QString::fromUtf8(text));
}

QString XLTLocalizedString::xltAppLocalizedString(const QString &text) {
    return localizedString(text, MVLanguageManager::sharedMVLanguageManager().readUILanguageCode());
}

QString XLTLocalizedString::localizedString(const QString &text, const QString &languageCode) {
    const QTranslator *table = stringTable(languageCode);
    if (!table || text.isEmpty())
        return text;
    const QString translated = table->translate(kContext, text.toUtf8().constData());
    return translated.isEmpty() ? text : translated;
}

XLTLocalizedString::Environment XLTLocalizedString::processEnvironment() {
    return [](const char *name) { return qEnvironmentVariable(name); };
}

QString XLTLocalizedString::preferredLanguage(const Environment &environment) {
    // LANGUAGE is gettext's list of preferred languages; the locale variables follow in the
    // order the C library gives them precedence.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment(name).trimmed();
        const QStringList entries = value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (entries.isEmpty())
            continue;
        const QString tag = languageTag(entries.first());
        if (!tag.isEmpty())
            return tag;
    }
    return QString();
}

int XLTLocalizedString::xltLocalizedInt() {
    return xltLocalizedInt(processEnvironment());
}

int XLTLocalizedString::xltLocalizedInt(const Environment &environment) {
    const QString language = preferredLanguage(environment);
    // A substring test in this order, so that "en-GB" counts as English.
    static const char *const kTests[] = {"zh-Hans", "zh-Hant", "en", "fr", "ja"};
    for (int i = 0; i < int(std::size(kTests)); ++i) {
        if (language.contains(QLatin1String(kTests[i])))
            return i;
    }
    return 2;
}
