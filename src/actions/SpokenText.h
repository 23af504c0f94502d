#pragma once

#include <QString>

// Operations on recognised text.
class SpokenText {
public:
    // A text that is exactly a spoken punctuation name ("问号") becomes its mark ("？") unless
    // the punctuation switch is on; every other text is returned unchanged. The first form
    // reads the switch from the shared preferences.
    static QString puncMapByPuncStr(const QString &text);
    static QString puncMapByPuncStr(const QString &text, bool sprtPuncSwitch);

    // The text without the punctuation and symbols at either end that a recogniser adds or a
    // command word never has; characters inside stay. An empty text gives a null string.
    static QString deleteCharacters(const QString &text);
};
