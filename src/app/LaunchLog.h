#pragma once

#include <QString>
#include <cstdio>
#include <functional>

class Clock;

// The per-launch log file: <directory>/<yyyy-MM-dd HH:mm:ss>.log, created with a header and
// readable by the user alone, onto which standard output and standard error are redirected
// unless output goes to a terminal. The logs of the last kKeptLaunches launches are kept.
class LaunchLog {
public:
    using IsTerminal = std::function<bool()>;

    static constexpr qsizetype kKeptLaunches = 20;

    // $XDG_DATA_HOME/Tarvo/Documents/Log
    static QString defaultDirectory();
    // Whether standard output is a terminal.
    static bool stdoutIsTerminal();

    LaunchLog(QString directory, const Clock &clock, IsTerminal isTerminal);

    // The file of a launch at this moment; launches within the same second share it.
    QString filePath() const;

    // Creates the file with its header if it does not exist yet and, unless output is a
    // terminal, points out and then err at its end. Removes the logs of older launches. Returns
    // the path.
    QString redirect(FILE *out = stdout, FILE *err = stderr) const;

private:
    void removeOldLogs() const;

    QString m_directory;
    const Clock &m_clock;
    IsTerminal m_isTerminal;
};
