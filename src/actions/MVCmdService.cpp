/*
 * Opens the targets of voice commands through the desktop opener, and keeps a record for each
 * folder or file target in the settings store, under that target's path. recordTargetPath writes
 * the record when a command is made. openFileWithCmdPath reads it back for folder and file types
 * and treats every other type as a web address.
 */
#include "actions/MVCmdService.h"

#include "actions/ActionsLog.h"
#include "app/UserDefaults.h"
#include "cloud/SceneRequestExecutor.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/DesktopOpener.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

const QString kHttp = QStringLiteral("http://");
const QString kHttps = QStringLiteral("https://");

// The location a path record names: "file://" addresses as they are, anything else as a path.
QUrl targetOf(const QString &record) {
    const QUrl asAddress(record);
    return asAddress.isLocalFile() ? asAddress : QUrl::fromLocalFile(record);
}

} // namespace

MVCmdService *MVCmdService::sharedMVCmdService() {
    static MVCmdService *shared =
        new MVCmdService(DesktopOpener::shared(), *UserDefaults::standardUserDefaults());
    return shared;
}

MVCmdService::MVCmdService(DesktopOpener &desktop, QSettings &store) : m_desktop(desktop), m_store(store) {}

bool MVCmdService::openFileWithCmdPath(const QString &path, const QString &cmdType) {
    if (path.isEmpty())
        return false;
    if (cmdType == QLatin1String(kFolderType) || cmdType == QLatin1String(kFileType)) {
        const QString record = m_store.value(path).toString();
        if (record.isEmpty()) {
            qCWarning(lcActions) << "no record of the command target" << path;
            return false;
        }
        const QUrl target = targetOf(record);
        if (!QFileInfo::exists(target.toLocalFile())) {
            qCWarning(lcActions) << "the command target" << target.toLocalFile() << "is gone";
            return false;
        }
        // An application's desktop entry is started, not shown.
        if (DesktopEntry::isDesktopEntry(target.toLocalFile()))
            m_desktop.launchDesktopEntry(target.toLocalFile());
        else
            m_desktop.openUrl(target);
        return true;
    }
    const QString address = path.startsWith(kHttp) || path.startsWith(kHttps) ? path : kHttp + path;
    m_desktop.openUrl(QUrl::fromEncoded(SceneRequestExecutor::percentEncodeForQuery(address)));
    return true;
}

void MVCmdService::recordTargetPath(const QString &path) {
    if (path.isEmpty())
        return;
    // Stored fully encoded so that targetOf parses it back to the same file; sync writes it out at
    // once instead of leaving it to QSettings.
    m_store.setValue(path, targetOf(path).toString(QUrl::FullyEncoded));
    m_store.sync();
}
