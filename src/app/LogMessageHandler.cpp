/*
 * Routes Qt's diagnostics to a stream as timestamped lines. install stores the target and
 * registers handle; handle drops every message while no target is set; uninstall puts the earlier
 * handler back and then clears the target.
 */
#include "app/LogMessageHandler.h"

#include <QDateTime>
#include <atomic>

namespace {
// Atomic because handle runs on whichever thread logs.
std::atomic<FILE *> g_target{nullptr};
QtMessageHandler g_previous = nullptr;

const char *levelMark(QtMsgType type) {
    switch (type) {
    case QtWarningMsg:
        return "warning: ";
    case QtCriticalMsg:
        return "critical: ";
    case QtFatalMsg:
        return "fatal: ";
    default:
        return "";
    }
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    FILE *target = g_target.load();
    if (!target)
        return;
    const QByteArray line =
        LogMessageHandler::formatLine(type, context.category, message, QDateTime::currentDateTime()).toUtf8();
    // One write per line keeps lines of different threads apart.
    std::fprintf(target, "%s\n", line.constData());
    std::fflush(target);
}
} // namespace

void LogMessageHandler::install(FILE *target) {
    g_target.store(target);
    // On a second install, qInstallMessageHandler returns handle itself; keeping that would make
    // uninstall reinstall handle instead of the earlier handler.
    QtMessageHandler previous = qInstallMessageHandler(handle);
    if (previous != handle)
        g_previous = previous;
}

void LogMessageHandler::uninstall() {
    qInstallMessageHandler(g_previous);
    g_target.store(nullptr);
}

QString LogMessageHandler::formatLine(QtMsgType type, const char *category, const QString &message,
                                      const QDateTime &time) {
    // A warning in "tarvo.app" reads "<time> tarvo.app: warning: <message>"; a message without a
    // category gets "default", and debug and info messages carry no mark.
    return QStringLiteral("%1 %2: %3%4")
        .arg(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
             QString::fromLatin1(category ? category : "default"), QString::fromLatin1(levelMark(type)),
             message);
}
