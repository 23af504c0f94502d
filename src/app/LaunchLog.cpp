#include "app/LaunchLog.h"

#include "platform/time/Clock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcLaunchLog, "tarvo.app")

namespace {
constexpr char kHeader[] = "Linux 日志\n\n";
// The log may hold what the user did; only the user may read it.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
} // namespace

QString LaunchLog::defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tarvo/Documents/Log");
}

bool LaunchLog::stdoutIsTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

LaunchLog::LaunchLog(QString directory, const Clock &clock, IsTerminal isTerminal)
    : m_directory(std::move(directory)), m_clock(clock), m_isTerminal(std::move(isTerminal)) {}

QString LaunchLog::filePath() const {
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_clock.nowMs());
    const QString stamp =
        QLocale(QLocale::Chinese, QLocale::China).toString(now, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return m_directory + QStringLiteral("/%1.log").arg(stamp);
}

QString LaunchLog::redirect(FILE *out, FILE *err) const {
    const QString path = filePath();
    QDir().mkpath(m_directory);
    QFile file(path);
    // Created exclusively, so a launch in the same second appends without a second header.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) {
        file.write(kHeader);
        file.close();
    } else {
        file.setPermissions(kOwnerOnly); // one written before logs were kept private
    }
    removeOldLogs();
    if (m_isTerminal && m_isTerminal())
        return path;

    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    // Without a file the diagnostics stay where they are rather than vanish with a closed stream.
    if (fd < 0) {
        qCWarning(lcLaunchLog) << "cannot open the log file" << path << "; output is not redirected";
        return path;
    }
    for (FILE *stream : {out, err}) {
        std::fflush(stream);
        ::dup2(fd, fileno(stream));
    }
    ::close(fd);
    // A crash should not take the last buffered lines with it.
    std::setvbuf(out, nullptr, _IOLBF, 0);
    return path;
}

void LaunchLog::removeOldLogs() const {
    // Only files named like a launch's log; the names sort by time.
    static const QRegularExpression launchName(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.log$"));
    QDir directory(m_directory);
    QStringList logs = directory.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
    logs.removeIf([](const QString &name) { return !launchName.match(name).hasMatch(); });
    for (qsizetype i = 0; i + kKeptLaunches < logs.size(); ++i) {
        if (!directory.remove(logs.at(i)))
            qCWarning(lcLaunchLog) << "cannot remove the old log" << directory.filePath(logs.at(i));
    }
}
