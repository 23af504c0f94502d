#pragma once

#include "firmware/FirmwareOffer.h"
#include "platform/time/Scheduler.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

class CheckUpdateInfo;
class MVHomeViewModel;
class MVUserInfoData;
class NotificationCenter;

// Everything the home window and its pages reach beyond themselves; the application passes the
// shared instances (HomeWiring), tests pass fakes. Unset hooks do nothing.
struct HomeCollaborators {
    using UsageEventReporter =
        std::function<void(const QString &typeId, const QString &name, const QString &info)>;
    using Done = std::function<void(bool ok)>;

    // What the firmware update reports back while it runs.
    struct FirmwareUpdateObserver {
        std::function<void()> onOTAUpdateStart;
        std::function<void(int progress)> onOTAUpdateStatusDidChange;
        std::function<void()> onOTAUpdateStatusCompletion;
        std::function<void(int errorCode)> onOTAUpdateStatusFailure;
    };

    MVUserInfoData *prefs = nullptr;
    NotificationCenter *center = nullptr;
    MVHomeViewModel *model = nullptr;
    Scheduler *scheduler = nullptr;
    CheckUpdateInfo *updates = nullptr;
    UsageEventReporter reportUsageEvent;
    QString appVersion;
    // Sheet alert with the single button "知道了"; the texts are already localized.
    std::function<void(const QString &message, const QString &informative)> showErrorMsg;
    // Sheet alert with "取消" and "确定"; onConfirm runs when "确定" is chosen.
    std::function<void(const QString &message, const QString &informative, std::function<void()> onConfirm)>
        confirm;
    std::function<void(const QString &text)> showToast;
    // Voice commands.
    std::function<bool(const QString &path, const QString &kind)> openFileWithCmdPath;
    std::function<void(const QString &path)> recordTargetPath;
    // Asks the user for an existing folder (kind "folder") or file (other kinds); the answer
    // arrives later (empty: cancelled).
    std::function<void(const QString &kind, std::function<void(const QString &path)>)> chooseCommandPath;
    std::function<void(const QColor &initial, std::function<void(const QColor &)>)> chooseColor;
    // Folders searched for desktop entries of installed applications.
    QStringList applicationFolders;
    // Login item.
    std::function<bool(bool enable)> setAutostart;
    std::function<bool()> autostartEnabled;
    // Selection translation on or off.
    std::function<void(bool on)> setSelectionTranslation;
    // The assistant web window.
    std::function<void()> showWebView;
    std::function<void()> rebuildStatusItem;
    std::function<void()> closeWindow;
    // Region of this computer's address; ok false: unknown.
    std::function<void(std::function<void(bool ok, const QString &region)>)> getSystemIp;
    // Creates the USB session controller.
    std::function<void()> createSessionController;

    // Device page: the receiver link.
    std::function<void(std::function<void(bool connected)>)> setMouseUsbConnectionCallback;
    std::function<void(qint64 dpiCode, Done done)> hidRequestWriteDpiNum;
    // The network monitor.
    std::function<void(std::function<void(bool reachable)>)> networkStatusChangeCallBack;
    // Audio inputs by description and the default one, reported later.
    std::function<void(std::function<void(const QStringList &inputs, const QString &defaultInput)>)>
        listMicrophones;
    // The Bluetooth link.
    std::function<bool()> bluetoothConnected;
    std::function<QString()> bluetoothName;
    std::function<void(qint64 dpiCode)> sendBluetoothDpi;
    // Firmware: reports the offer of a newer, downloaded firmware (nothing when none).
    std::function<void(std::function<void(const FirmwareOffer &offer)>)> checkFirmwareVersion;
    // Starts the update over the Bluetooth link with the offer's image, read as firmware.
    std::function<void(const FirmwareOffer &offer, const QByteArray &firmware,
                       FirmwareUpdateObserver observer)>
        startFirmwareUpdate;
};
