#pragma once

#include "cloud/MVVoiceCommandItem.h"
#include "firmware/FirmwareOffer.h"
#include "home/MVTableListItem.h"
#include "platform/time/Scheduler.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class CheckUpdateInfo;
class MVHomeViewModel;
class MVUserInfoData;
class NotificationCenter;
class QAbstractButton;
class QComboBox;

namespace Ui {
class MVNewHomeViewController;
class MVIntelligentVoiceView;
class MVVoiceControlView;
class MVDeviceManagerView;
class MVSettingView;
class MVFeedBackView;
class MVAboutUsView;
} // namespace Ui

// The settings window: a menu on the left and one page at a time on the right. Every control
// reads its value from the preferences and writes changes straight back. Main thread only.
class MVNewHomeViewController : public QWidget {
    Q_OBJECT
public:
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

    // Everything the window reaches beyond itself; the application passes the shared
    // instances (HomeWiring), tests pass fakes. Unset hooks do nothing.
    struct Collaborators {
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
        std::function<void(const QString &message, const QString &informative,
                           std::function<void()> onConfirm)>
            confirm;
        std::function<void(const QString &text)> showToast;
        // Voice commands.
        std::function<bool(const QString &path, const QString &kind)> openFileWithCmdPath;
        std::function<void(const QString &path)> recordTargetPath;
        // Asks the user for a file or folder; the answer arrives later (empty: cancelled).
        std::function<void(std::function<void(const QString &path)>)> chooseCommandPath;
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

    // Statistics events of the window.
    static constexpr const char *kLaunchEventId = "3";

    explicit MVNewHomeViewController(Collaborators collaborators, QWidget *parent = nullptr);
    ~MVNewHomeViewController() override;

    // Runs the start sequence once.
    void viewDidLoad();
    // The window is about to appear: update check and connection check.
    void viewWillAppear();

    const QList<MVTableListItem> &leftMenuDataList() const { return m_leftMenuDataList; }
    const QList<MVVoiceCommandItem> &myAppList() const { return m_myAppList; }
    QString OTABinPath() const { return m_offer.binPath; }

    // Actions.
    void selectMenuRow(int row);
    void refreshUIData();
    void addMyAppsCommand();
    void getMouseConnectStatus();
    void microphoneDeviceCheck();
    void dpiSetByIndex(int index);
    void OTABtnClick();
    void showErrorMsg(const QString &message, const QString &informative);

    // The my-apps command of an installed application, or nothing when the name rule leaves it
    // out; a name that passes both tests gives two records.
    static QList<MVVoiceCommandItem> myAppsCommandsFor(const QString &name, const QString &path);
    // Image number 1 to 5 of a battery percentage.
    static int powerImageNumber(double percent);

    // Notification handlers.
    void hadUSBVidInfoNotification();
    void hadUSBDpiInfoNotification();
    void hadDeviceSnInfoNotification();
    void hadMKeyDpiChangeNotification();
    void HadMagnifierSwitchChangeNotifation();

signals:
    // The my-apps commands were rebuilt from the application index.
    void myAppsCommandsReady();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void initData();
    void initUI();
    void fillTexts();
    void fillPopUps();
    void alignFormLabels();
    void connectActions();
    void reloadCommandTable();
    void reloadMyAppsCollection();
    void doSelectPopUpButton(QComboBox *sender);
    void doSelectSwitch(QAbstractButton *sender);
    void doDeleteVoiceCommand(int row);
    void createCommand();
    void submitFeedback();
    void runCommandAtRow(int row);
    void setWordInputSwitch(bool on);
    void setLightEffectSwitch(bool on);
    void showMousePower();
    void checkIfFirmwareVersionShouldUpdate();
    void OTAActionFunction();
    void firmwareRead(const FirmwareOffer &offer, const QByteArray &firmware);
    void failFirmwareUpdate(int code, const QString &description);
    void report(const char *typeId, const char *name, const QString &info = QString());
    void setCheckImage(QAbstractButton *button, bool on);
    void setStatusImage(QWidget *label, const QString &imageName);
    void applyConnectionMode();

    Collaborators m_c;
    std::unique_ptr<Ui::MVNewHomeViewController> m_ui;
    std::unique_ptr<Ui::MVIntelligentVoiceView> m_voice;
    std::unique_ptr<Ui::MVVoiceControlView> m_control;
    std::unique_ptr<Ui::MVDeviceManagerView> m_device;
    std::unique_ptr<Ui::MVSettingView> m_setting;
    std::unique_ptr<Ui::MVFeedBackView> m_feedback;
    std::unique_ptr<Ui::MVAboutUsView> m_about;
    QList<QWidget *> m_pages;
    QList<MVTableListItem> m_leftMenuDataList;
    QList<MVVoiceCommandItem> m_myAppList;
    QList<MVVoiceCommandItem> m_commands;
    // The image the update button writes; none while a check that may replace it runs.
    FirmwareOffer m_offer;
    // The mouse (family, version, serial number) the last firmware check was for.
    QString m_firmwareCheckedFor;
    bool m_updatingFirmware = false;
    quint64 m_firmwareReads = 0;
    bool m_loaded = false;
    bool m_filling = false;
    quint64 m_myAppsGeneration = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
