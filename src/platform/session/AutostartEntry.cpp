/*
 * Builds an XDG desktop entry that runs the given executable, and writes it to the autostart path
 * or removes it from there; isEnabled only checks that the file exists.
 */
#include "platform/session/AutostartEntry.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcAutostart, "tarvo.platform")

QString AutostartEntry::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/tarvo.desktop");
}

AutostartEntry::AutostartEntry(QString path, QString executable)
    : m_path(std::move(path)), m_executable(std::move(executable)) {}

QString AutostartEntry::quotedExec(const QString &executable) {
    // Inside the quotes the Exec rules escape " ` $ \ with a backslash, and the string rules of
    // the file escape every backslash once more; % starts a field code unless doubled.
    QString quoted;
    for (const QChar c : executable) {
        // Example: a path /opt/a$b puts \\$ in the file; the string pass turns that into \$ and
        // the Exec pass into $. A backslash is written as four for the same two passes.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            quoted += QStringLiteral("\\\\") + c;
        else if (c == QLatin1Char('\\'))
            quoted += QStringLiteral("\\\\\\\\");
        else if (c == QLatin1Char('\n'))
            quoted += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            quoted += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            quoted += QStringLiteral("\\r");
        else if (c == QLatin1Char('%'))
            quoted += QStringLiteral("%%");
        else
            quoted += c;
    }
    // The quotes keep spaces in the path inside one argument.
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString AutostartEntry::contents() const {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tarvo\n"
                          "Comment=Desktop companion of the voice mouse\n"
                          "Exec=%1\n"
                          "Icon=tarvo\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(quotedExec(m_executable));
}

bool AutostartEntry::setEnabled(bool enable) const {
    if (!enable) {
        // A file that is already missing counts as disabled, so removing nothing succeeds.
        if (QFileInfo::exists(m_path) && !QFile::remove(m_path)) {
            qCWarning(lcAutostart) << "cannot remove the autostart entry" << m_path;
            return false;
        }
        return true;
    }
    // The return value is not checked; a directory that cannot be made shows up as the open below
    // failing.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves any
    // old entry intact.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents().toUtf8()) < 0 || !file.commit()) {
        qCWarning(lcAutostart) << "cannot write the autostart entry" << m_path << file.errorString();
        return false;
    }
    return true;
}

bool AutostartEntry::isEnabled() const {
    return QFileInfo::exists(m_path);
}
