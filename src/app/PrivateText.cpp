/*
 * Reduces user text in log lines to its length, so "hello" becomes "<5 characters>", unless the
 * environment variable is exactly "1"; any other value, such as "true", leaves the text hidden.
 */
#include "app/PrivateText.h"

#include <QtGlobal>

QString PrivateText::forLog(const QString &text) {
    return forLog(text, textLoggingEnabled());
}

QString PrivateText::forLog(const QString &text, bool showText) {
    if (showText)
        return text;
    return QStringLiteral("<%1 characters>").arg(text.size());
}

bool PrivateText::textLoggingEnabled() {
    return qEnvironmentVariable(kEnvironment) == QLatin1String("1");
}
