#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <cstdio>

// Writes every Qt diagnostic as one line "<time> <category>: <message>" to a stream (standard
// error), so that they land in the launch's log file, whatever the Qt build would do by default.
class LogMessageHandler {
public:
    static void install(FILE *target = stderr);
    // Puts back the handler that was active before install().
    static void uninstall();

    static QString formatLine(QtMsgType type, const char *category, const QString &message,
                              const QDateTime &time);
};
