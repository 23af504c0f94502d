#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Where the offline recogniser finds its model for a locale. A model is a folder holding an
// acoustic model (a folder with "mdef"), a language model (*.lm.bin, *.lm or *.lm.dmp) and
// a pronunciation dictionary (*.dict or *.dic). Folders searched, first match wins:
// $XDG_DATA_HOME/Tarvo/models/<locale>/, then the system's models (en-US: Debian's
// pocketsphinx-en-us).
class SpeechModelLocator {
public:
    struct Model {
        QString acousticModel;
        QString languageModel;
        QString dictionary;
        bool fromSystem = false; // packaged with the system, so known to load
    };

    // With no folders given, the user's model folder and the system's.
    explicit SpeechModelLocator(QStringList userModelRoots = {});

    std::optional<Model> modelFor(const QString &localeIdentifier) const;

    // A model in one folder laid out as above.
    static std::optional<Model> modelIn(const QString &folder);
    static QString userModelRoot();

private:
    QStringList m_roots;
};
