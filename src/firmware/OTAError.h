#pragma once

#include <QString>
#include <QtGlobal>

// The outcome of a failed firmware update.
struct OTAError {
    QString domain; // the message
    qint64 code = 0;
    QString failureReason; // the message
    QString description;   // "Code: <code>, <message>"
};
