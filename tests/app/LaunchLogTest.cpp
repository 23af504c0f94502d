/*
 * Tests LaunchLog and LogMessageHandler. LaunchLog names a log file after the launch second,
 * redirects two C streams into it after a header, and limits the file to its owner. It also prunes
 * older launch logs, and leaves the streams alone on a terminal or when the directory cannot be
 * made. LogMessageHandler writes each Qt log message to a FILE as one timestamped line. A
 * ManualClock fixes the launch time. The third LaunchLog argument answers whether output goes to a
 * terminal.
 */
#include "app/LaunchLog.h"
#include "ManualClock.h"
#include "app/LogMessageHandler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// A file that cannot be opened reads as the marker "<missing>", so an absent log compares unequal
// to an empty one.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The header expected at the start of every new log, followed by a blank line. Its non-ASCII text
// makes the test depend on the header bytes being UTF-8.
const QByteArray kHeader = QStringLiteral("Linux 日志\n\n").toUtf8();

// Two streams standing in for standard output and standard error, each on a file of its own.
struct Streams {
    // Both files are opened for writing at construction and closed at destruction. Temporary files
    // stand in for the real standard streams.
    explicit Streams(const QTemporaryDir &dir)
        : outPath(dir.filePath(QStringLiteral("out.txt"))), errPath(dir.filePath(QStringLiteral("err.txt"))),
          out(std::fopen(QFile::encodeName(outPath).constData(), "w")),
          err(std::fopen(QFile::encodeName(errPath).constData(), "w")) {}
    ~Streams() {
        std::fclose(out);
        std::fclose(err);
    }
    // Flushing after each write makes the bytes reach the file, or the log the stream was
    // redirected to, before the test reads them.
    void write(const char *toOut, const char *toErr) {
        std::fputs(toOut, out);
        std::fputs(toErr, err);
        std::fflush(out);
        std::fflush(err);
    }
    QString outPath, errPath;
    FILE *out;
    FILE *err;
};
} // namespace

TEST(LaunchLog, NamesTheFileAfterTheLaunchSecond) {
    // The clock stands at 1'767'323'045'678 ms. The file name keeps whole seconds only, so the
    // expected stamp is built from 1'767'323'045'000 in local time.
    ManualClock clock(1'767'323'045'678);
    const LaunchLog log(QStringLiteral("/logs"), clock, [] { return false; });
    const QString stamp =
        QDateTime::fromMSecsSinceEpoch(1'767'323'045'000).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(log.filePath(), QStringLiteral("/logs/%1.log").arg(stamp));
    // The name has a fixed width, so this length check holds in any time zone.
    EXPECT_EQ(log.filePath().size(), QStringLiteral("/logs/2026-01-02 03:04:05.log").size());
}

TEST(LaunchLog, RedirectsBothStreamsAfterTheHeader) {
    QTemporaryDir dir;
    Streams streams(dir);
    ManualClock clock;
    // The log directory does not exist yet, so redirect must create it along the way.
    const LaunchLog log(dir.filePath(QStringLiteral("Documents/Log")), clock, [] { return false; });

    const QString path = log.redirect(streams.out, streams.err);
    streams.write("out line\n", "err line\n");

    EXPECT_EQ(path, log.filePath());
    EXPECT_EQ(readAll(path), kHeader + "out line\nerr line\n");
    // Nothing written after the redirect reaches the original output file, and both streams land
    // in the log in the order written.
    EXPECT_EQ(readAll(streams.outPath), "");
}

TEST(LaunchLog, OnlyTheUserMayReadTheLog) {
    QTemporaryDir dir;
    ManualClock clock;
    const LaunchLog log(dir.path(), clock, [] { return true; });
    QFile earlier(log.filePath()); // left readable by an older version
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    // The file is made readable by others first, so the loop checks that an existing file is
    // tightened, not only that a new one is created.
    ASSERT_TRUE(earlier.setPermissions(earlier.permissions() | QFileDevice::ReadOther));
    // Step 0 reuses the same second's file, and step 1000 moves to the next second and a new file.
    // Both must end with mode 0600.
    for (qint64 step : {0, 1000}) {
        clock.advance(step);
        const QString path = log.redirect();
        SCOPED_TRACE(path.toStdString());
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        // Masking with 0777 keeps only the permission bits of st_mode.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

TEST(LaunchLog, KeepsTheLogsOfTheLastTwentyLaunches) {
    QTemporaryDir dir;
    ManualClock clock;
    const LaunchLog log(dir.path(), clock, [] { return true; });
    QStringList launches;
    // Twenty-five launches a minute apart each leave their own file. A file not named after a
    // launch is added before the twenty-sixth launch and must survive the pruning.
    for (int i = 0; i < 25; ++i) {
        clock.advance(60'000);
        launches.append(log.redirect());
    }
    const QString notALaunch = dir.filePath(QStringLiteral("notes.log"));
    QFile(notALaunch).open(QIODevice::WriteOnly);
    clock.advance(60'000);
    launches.append(log.redirect());

    // Sorting by name equals launch order, because the names are fixed-width timestamps.
    QStringList left = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_TRUE(left.removeOne(QStringLiteral("notes.log")));
    QStringList expected;
    for (const QString &path : launches.mid(launches.size() - LaunchLog::kKeptLaunches))
        expected.append(QFileInfo(path).fileName());
    EXPECT_EQ(left, expected);
}

TEST(LaunchLog, SecondLaunchInTheSameSecondAppendsWithoutSecondHeader) {
    QTemporaryDir dir;
    ManualClock clock;
    const LaunchLog log(dir.path(), clock, [] { return false; });
    Streams first(dir);
    log.redirect(first.out, first.err);
    first.write("first\n", "");

    // 400 ms later is still the same second. The second redirect therefore returns the same path
    // and appends without writing the header again.
    clock.advance(400);
    Streams second(dir);
    EXPECT_EQ(log.redirect(second.out, second.err), log.filePath());
    second.write("", "second\n");

    EXPECT_EQ(readAll(log.filePath()), kHeader + "first\nsecond\n");
}

TEST(LaunchLog, LeavesStreamsAloneOnATerminalOrWithoutAFile) {
    struct Case {
        const char *name;
        bool terminal;
        bool writableDirectory;
        QByteArray expectedLog;
    };
    const Case cases[] = {
        {"terminal", true, true, kHeader},
        {"directory cannot be created", false, false, "<missing>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QString directory = dir.filePath(QStringLiteral("Log"));
        if (!c.writableDirectory) {
            // A plain file sits where a parent directory is needed, so creating blocker/Log fails
            // and no log appears.
            QFile blocker(dir.filePath(QStringLiteral("blocker")));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
            directory = blocker.fileName() + QStringLiteral("/Log");
        }
        ManualClock clock;
        const LaunchLog log(directory, clock, [&] { return c.terminal; });
        Streams streams(dir);

        const QString path = log.redirect(streams.out, streams.err);
        streams.write("still here\n", "and here\n");

        // redirect returns the planned path even when no file could be made.
        EXPECT_EQ(path, log.filePath());
        EXPECT_EQ(readAll(path), c.expectedLog);
        EXPECT_EQ(readAll(streams.outPath), "still here\n");
        EXPECT_EQ(readAll(streams.errPath), "and here\n");
    }
}

// A category of its own lets the handler test find its lines by the name tarvo.test.
Q_LOGGING_CATEGORY(lcLogTest, "tarvo.test")

TEST(LogMessageHandler, WritesCategoryLevelAndMessageOnOneLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    FILE *target = std::fopen(QFile::encodeName(path).constData(), "w");
    ASSERT_NE(target, nullptr);

    // Only messages logged between install and uninstall go to the target file.
    LogMessageHandler::install(target);
    qCInfo(lcLogTest) << "receiver matched";
    qCWarning(lcLogTest) << "no portal";
    LogMessageHandler::uninstall();
    std::fclose(target);

    // Each message ends with a newline, so splitting gives an empty last piece, hence three parts.
    const QList<QByteArray> lines = readAll(path).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(" tarvo.test: receiver matched")) << lines[0].constData();
    // Info lines carry no level word, while warnings add "warning:" before the message.
    EXPECT_TRUE(lines[1].endsWith(" tarvo.test: warning: no portal")) << lines[1].constData();
    EXPECT_EQ(lines[2], "");
    // "yyyy-MM-dd HH:mm:ss.zzz " in front
    EXPECT_EQ(lines[0].indexOf(" tarvo.test"), 23);
}
