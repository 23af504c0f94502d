/*
 * Resolves a locale identifier to the acoustic model, language model and dictionary of an offline
 * recogniser. modelFor normalises the identifier, scans each root for a subfolder whose normalised
 * name matches, and asks modelIn to check that folder's layout. Only when no root yields a model
 * does it try the built-in system table, accepting an entry only if its mdef, language model and
 * dictionary all exist on disk. modelIn is static and shares no state; the locator holds only its
 * list of roots.
 */
#include "engines/SpeechModelLocator.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Models that come with the system, by locale.
struct SystemModel {
    const char *locale;
    const char *acousticModel;
    const char *languageModel;
    const char *dictionary;
};
// Tried in array order, only after every root has failed; a returned entry is marked fromSystem.
constexpr SystemModel kSystemModels[] = {
    {"en-US", "/usr/share/pocketsphinx/model/en-us/en-us", "/usr/share/pocketsphinx/model/en-us/en-us.lm.bin",
     "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict"},
};

// Makes identifiers comparable whatever the separator or case: "en_US", "EN-us" and "en-US" all
// become "en-us".
QString normalised(QString locale) {
    return locale.replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
}

bool isFile(const QString &path) {
    return QFileInfo(path).isFile();
}

QString firstFile(const QDir &dir, const QStringList &patterns) {
    // Matches are sorted by name, not by pattern order, so with a.lm and b.lm.bin present, a.lm
    // wins.
    const QStringList names = dir.entryList(patterns, QDir::Files | QDir::Readable, QDir::Name);
    return names.isEmpty() ? QString() : dir.filePath(names.first());
}

} // namespace

SpeechModelLocator::SpeechModelLocator(QStringList userModelRoots) : m_roots(std::move(userModelRoots)) {
    // An empty list falls back to the one user root, so the search always has a folder to scan.
    if (m_roots.isEmpty())
        m_roots << userModelRoot();
}

QString SpeechModelLocator::userModelRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tarvo/models");
}

std::optional<SpeechModelLocator::Model> SpeechModelLocator::modelFor(const QString &localeIdentifier) const {
    const QString wanted = normalised(localeIdentifier);
    // An empty identifier matches nothing rather than some unnamed folder.
    if (wanted.isEmpty())
        return std::nullopt;
    for (const QString &root : m_roots) {
        const QDir dir(root);
        // A folder named en_us serves a request for en-US; a matching folder without a complete
        // model does not end the search.
        for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (normalised(name) != wanted)
                continue;
            if (auto model = modelIn(dir.filePath(name)))
                return model;
        }
    }
    for (const SystemModel &m : kSystemModels) {
        if (normalised(QString::fromLatin1(m.locale)) != wanted)
            continue;
        Model model{QString::fromLatin1(m.acousticModel), QString::fromLatin1(m.languageModel),
                    QString::fromLatin1(m.dictionary), true};
        // The acoustic model is a folder, so its presence is checked through the mdef file inside
        // it.
        if (isFile(model.acousticModel + QStringLiteral("/mdef")) && isFile(model.languageModel) &&
            isFile(model.dictionary))
            return model;
    }
    return std::nullopt;
}

std::optional<SpeechModelLocator::Model> SpeechModelLocator::modelIn(const QString &folder) {
    const QDir dir(folder);
    Model model;
    // The folder may itself be the acoustic model; otherwise the first subfolder by name that
    // holds mdef is used.
    if (isFile(dir.filePath(QStringLiteral("mdef")))) {
        model.acousticModel = dir.path();
    } else {
        for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (isFile(dir.filePath(sub + QStringLiteral("/mdef")))) {
                model.acousticModel = dir.filePath(sub);
                break;
            }
        }
    }
    model.languageModel = firstFile(dir, {QStringLiteral("*.lm.bin"), QStringLiteral("*.lm"),
                                          QStringLiteral("*.lm.dmp"), QStringLiteral("*.lm.DMP")});
    model.dictionary = firstFile(dir, {QStringLiteral("*.dict"), QStringLiteral("*.dic")});
    // All three parts are required; a missing one returns nothing, so modelFor keeps searching.
    if (model.acousticModel.isEmpty() || model.languageModel.isEmpty() || model.dictionary.isEmpty())
        return std::nullopt;
    return model;
}
