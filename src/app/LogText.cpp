/*
 * Reads TARVO_LOG_TEXT once per process to decide whether logs quote the user's text or only count
 * it.
 */
#include "app/LogText.h"

bool logsUserText() {
    static const bool withText = qEnvironmentVariable("TARVO_LOG_TEXT") == QLatin1String("1");
    return withText;
}

QString loggedText(const QString &text) {
    if (logsUserText())
        return QLatin1Char('"') + text + QLatin1Char('"');
    // "hello" logs as "(5 characters)".
    return QStringLiteral("(%1 characters)").arg(text.size());
}
