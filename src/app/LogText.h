#pragma once

#include <QString>

// What the log says of the user's words: their length, or the text itself when the user
// started the application with TARVO_LOG_TEXT=1.
QString loggedText(const QString &text);
bool logsUserText();
