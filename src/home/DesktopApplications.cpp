/*
 * Lists launchable applications from XDG desktop entries. find walks each folder recursively and
 * derives desktop-file ids, so an earlier folder shadows a later one. It hands each small entry's
 * text to nameOf, then sorts the results by locale-aware name. nameOf reads only the [Desktop
 * Entry] group, rejects hidden, non-application or Exec-less entries, and picks the best localized
 * Name through localeKeys.
 */
#include "home/DesktopApplications.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

namespace {
// Desktop-entry locale keys to try, best first, for an interface-language code.
QStringList localeKeys(const QString &languageCode) {
    // Script codes map to their regional keys, falling back to plain zh.
    if (languageCode == QLatin1String("zh-Hans"))
        return {QStringLiteral("zh_CN"), QStringLiteral("zh_SG"), QStringLiteral("zh")};
    if (languageCode == QLatin1String("zh-Hant"))
        return {QStringLiteral("zh_TW"), QStringLiteral("zh_HK"), QStringLiteral("zh")};
    // Example: "pt-BR" becomes ["pt_BR", "pt"], while "de" stays ["de"] alone.
    QString key = languageCode;
    key.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = key.section(QLatin1Char('_'), 0, 0);
    return key == language ? QStringList{key} : QStringList{key, language};
}

// Entries larger than this are skipped unread.
constexpr qint64 kMaxEntryBytes = 256 * 1024;
} // namespace

QStringList DesktopApplications::defaultFolders() {
    QStringList folders;
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(dir + QStringLiteral("/applications"));
    // Standard locations can repeat a directory; a repeat would only be scanned again and
    // shadowed.
    folders.removeDuplicates();
    return folders;
}

QString DesktopApplications::nameOf(const QString &entryText, const QString &languageCode) {
    QHash<QString, QString> values;
    bool inMain = false;
    for (const QStringView line : QStringView(entryText).split(QLatin1Char('\n'))) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            // Any group header switches the state; only keys inside [Desktop Entry] are kept, so
            // another group's Name keys cannot win.
            inMain = trimmed == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        // equals <= 0 drops lines without '=' and lines with an empty key.
        if (!inMain || trimmed.startsWith(QLatin1Char('#')) || equals <= 0)
            continue;
        const QString key = trimmed.left(equals).trimmed().toString();
        // The first occurrence of a key wins; later duplicates are ignored.
        if (!values.contains(key))
            values.insert(key, trimmed.mid(equals + 1).trimmed().toString());
    }
    const auto isTrue = [&](const char *key) {
        return values.value(QLatin1String(key)) == QLatin1String("true");
    };
    if (values.value(QStringLiteral("Type")) != QLatin1String("Application") || isTrue("NoDisplay") ||
        isTrue("Hidden") || values.value(QStringLiteral("Exec")).isEmpty())
        return QString();
    // A localized Name[key] wins over the plain Name, tried in localeKeys order.
    for (const QString &locale : localeKeys(languageCode)) {
        const QString name = values.value(QStringLiteral("Name[%1]").arg(locale));
        if (!name.isEmpty())
            return name;
    }
    return values.value(QStringLiteral("Name"));
}

QList<DesktopApplications::Application> DesktopApplications::find(const QStringList &folders,
                                                                  const QString &languageCode) {
    QList<Application> found;
    QSet<QString> seenIds;
    for (const QString &folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The desktop-file id: the path below the folder with "/" as "-".
            const QString id = path.mid(folder.size() + 1).replace(QLatin1Char('/'), QLatin1Char('-'));
            // The id is recorded before the size and open checks, so an id already seen hides this
            // one even when its earlier file was unreadable or not launchable.
            if (seenIds.contains(id))
                continue;
            seenIds.insert(id);
            QFile file(path);
            if (file.size() > kMaxEntryBytes || !file.open(QIODevice::ReadOnly))
                continue;
            const QString name = nameOf(QString::fromUtf8(file.readAll()), languageCode);
            if (!name.isEmpty())
                found.append({name, path});
        }
    }
    std::sort(found.begin(), found.end(), [](const Application &a, const Application &b) {
        return a.name.localeAwareCompare(b.name) < 0;
    });
    return found;
}
