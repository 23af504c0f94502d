#pragma once

#include "translation/TranslateLanguage.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// One translation as a service delivers it. A plain record.
struct TranslateResult {
    // The dictionary entry of a single word; services that give none leave it empty.
    struct WordResult {
        QString phonetic;
        QStringList meanings;
        bool isEmpty() const { return phonetic.isEmpty() && meanings.isEmpty(); }
    };

    QString text;
    QString link;
    TranslateLanguage from = TranslateLanguageAuto;
    TranslateLanguage to = TranslateLanguageAuto;
    WordResult wordResult;
    QStringList normalResults;
    QString fromSpeakURL;
    QString toSpeakURL;
    QVariant raw;
};
