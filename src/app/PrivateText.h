#pragma once

#include <QString>

// What the log may say about the user's words (recognised, typed, translated texts): only
// their length, unless TARVO_LOG_TEXT=1 asks for the texts themselves, for debugging and the demo.
class PrivateText {
public:
    static constexpr const char *kEnvironment = "TARVO_LOG_TEXT";

    // The text, or "<n characters>".
    static QString forLog(const QString &text);
    static QString forLog(const QString &text, bool showText);
    // Whether TARVO_LOG_TEXT=1.
    static bool textLoggingEnabled();
};
