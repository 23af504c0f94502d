#pragma once

#include <QString>
#include <QtGlobal>

// A language of the selection-translation services: 0 to 115, 0 meaning "automatic".
using TranslateLanguage = quint32;

constexpr TranslateLanguage TranslateLanguageAuto = 0;
// One past the largest value.
constexpr TranslateLanguage TranslateLanguageCount = 116;

// The Chinese display name of a value; empty for a value outside the table.
QString translateLanguageName(TranslateLanguage language);
