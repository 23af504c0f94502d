/*
 * Binds the home window's controller to the application's shared instances. collaborators() fills
 * a Collaborators record of plain values and function hooks, each hook forwarding to a singleton,
 * a dialog or the audio system, so the pages never reach those instances themselves. install()
 * builds the controller inside the window with that record and runs its start sequence.
 * deviceStatus() reads the same singletons directly to describe the connected mouse, microphone
 * and recognition setup without any window. The helpers in the anonymous namespace are the
 * asynchronous hooks: each opens a dialog or defers work and answers through its callback.
 */
#include "home/HomeWiring.h"

#include "actions/MVCmdService.h"
#include "app/AppDelegate.h"
#include "app/MVAlertViewManager.h"
#include "app/MVLanguageManager.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVMyUtils.h"
#include "app/MVToastManager.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "app/XLTLocalizedString.h"
#include "assistant/client/AssistantClient.h"
#include "bluetooth/BLEModel.h"
#include "cloud/MVGetSystemIpScene.h"
#include "cloud/MVHomeViewModel.h"
#include "cloud/MVHttpRequestManager.h"
#include "engines/MVActionService.h"
#include "firmware/OTAManagerTest.h"
#include "firmware/firmwareCheckUpdateInfo.h"
#include "home/DesktopApplications.h"
#include "home/FirmwareUpdateHost.h"
#include "maintenance/CheckUpdateInfo.h"
#include "platform/Platform.h"
#include "receiver/MVHidHelper.h"
#include "receiver/MVHidapiManager.h"
#include "session/SessionWiring.h"
#include "translation/SelectionTranslateTrigger.h"

#include <QAudioDevice>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QJsonObject>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {
// Null when no delegate exists yet, and the dialogs then open without a parent.
QWidget *homeWindow() {
    return AppDelegate::instance() ? AppDelegate::instance()->window() : nullptr;
}

void chooseCommandPath(const QString &kind, std::function<void(const QString &)> done) {
    QFileDialog *panel = HomeWiring::commandPathDialog(kind, homeWindow());
    // The connection's context is the panel, so the handler goes with the panel when it deletes
    // itself on close; a cancelled dialog never calls done.
    QObject::connect(panel, &QFileDialog::fileSelected, panel, [done](const QString &file) {
        done(QUrl::fromPercentEncoding(QUrl::fromLocalFile(file).toString().toUtf8()));
    });
    panel->open();
}

void chooseColor(const QColor &initial, std::function<void(const QColor &)> done) {
    auto *dialog = new QColorDialog(initial, homeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // colorSelected fires only when the dialog is accepted, so a cancel leaves done uncalled; the
    // dialog deletes itself on close either way.
    QObject::connect(dialog, &QColorDialog::colorSelected, dialog,
                     [done](const QColor &color) { done(color); });
    dialog->open();
}

// done runs later on the main thread, from the event loop, with every input device's description
// and the default input's description, or an empty string when there is no default input.
void listMicrophones(std::function<void(const QStringList &, const QString &)> done) {
    // Deferred so that the window is drawn before the audio system is asked.
    QTimer::singleShot(0, QCoreApplication::instance(), [done] {
        QStringList inputs;
        for (const QAudioDevice &device : QMediaDevices::audioInputs())
            inputs.append(device.description());
        const QAudioDevice defaultInput = QMediaDevices::defaultAudioInput();
        done(inputs, defaultInput.isNull() ? QString() : defaultInput.description());
    });
}
} // namespace

// Returns the panel unopened, so callers can connect to it before calling open(). The Qt dialog is
// forced over the platform one, and both the title and the accept button read the localized open
// text.
QFileDialog *HomeWiring::commandPathDialog(const QString &kind, QWidget *parent) {
    auto *panel = new QFileDialog(parent, XLTLocalizedString::xltAppLocalizedString("打开"));
    panel->setAttribute(Qt::WA_DeleteOnClose);
    // Only what exists: the dialog refuses a typed name that does not.
    if (kind == QLatin1String("folder")) {
        panel->setFileMode(QFileDialog::Directory);
        panel->setOption(QFileDialog::ShowDirsOnly, true);
    } else {
        panel->setFileMode(QFileDialog::ExistingFile);
    }
    panel->setOption(QFileDialog::DontUseNativeDialog, true);
    panel->setLabelText(QFileDialog::Accept, XLTLocalizedString::xltAppLocalizedString("打开"));
    return panel;
}

// Each call builds a fresh record and a fresh FirmwareUpdateHost. prefs, center, model, scheduler,
// updates, appVersion and applicationFolders are taken now; the hooks look up their singletons
// only when called.
MVNewHomeViewController::Collaborators HomeWiring::collaborators(QObject *owner) {
    MVNewHomeViewController::Collaborators c;
    c.prefs = MVUserInfoData::sharedMVUserInfoData();
    c.center = &NotificationCenter::defaultCenter();
    c.model = MVHomeViewModel::sharedMVHomeViewModel();
    c.scheduler = &Platform::scheduler();
    c.updates = CheckUpdateInfo::sharedManager();
    c.appVersion = QCoreApplication::applicationVersion();
    c.reportUsageEvent = [](const QString &typeId, const QString &name, const QString &info) {
        MVHttpRequestManager::sharedMVHttpRequestManager()->reportUsageEvent(typeId, name, info);
    };
    // The single button carries a fixed text, and pressing it triggers no action.
    c.showErrorMsg = [](const QString &message, const QString &informative) {
        MVAlertViewManager::showSingleBtnAlertViewWithTitle(message, informative, QStringLiteral("知道了"),
                                                            {});
    };
    // onConfirm runs only when the alert returns its second, confirming button; any other response
    // does nothing.
    c.confirm = [](const QString &message, const QString &informative, std::function<void()> onConfirm) {
        MVAlertViewManager::showDoubleBtnAlertViewWithTitle(
            message, informative, QStringLiteral("取消"), QStringLiteral("确定"), [onConfirm](int response) {
                if (response == MVAlertViewManager::kSecondButtonReturn)
                    onConfirm();
            });
    };
    c.showToast = [](const QString &text) { MVToastManager::sharedMVToastManager()->showText(text); };
    c.openFileWithCmdPath = [](const QString &path, const QString &kind) {
        return MVCmdService::sharedMVCmdService()->openFileWithCmdPath(path, kind);
    };
    c.recordTargetPath = [](const QString &path) {
        MVCmdService::sharedMVCmdService()->recordTargetPath(path);
    };
    c.chooseCommandPath = chooseCommandPath;
    c.chooseColor = chooseColor;
    c.applicationFolders = DesktopApplications::defaultFolders();
    // Both autostart hooks answer false when there is no delegate, so a caller cannot tell a
    // missing delegate from a refused change.
    c.setAutostart = [](bool enable) {
        AppDelegate *delegate = AppDelegate::instance();
        return delegate && delegate->selfStartUponStartup(enable);
    };
    c.autostartEnabled = [] {
        const AppDelegate *delegate = AppDelegate::instance();
        return delegate && delegate->selfStartEnabled();
    };
    c.showWebView = [] { AssistantClient::sharedAssistantClient()->showWebView(); };
    c.rebuildStatusItem = [] {
        if (AppDelegate *delegate = AppDelegate::instance())
            delegate->addStatusItem();
    };
    c.closeWindow = [] {
        if (QWidget *window = homeWindow())
            window->close();
    };
    // Success requires both the request's success and a non-empty msg field; done receives msg as
    // the region either way.
    c.getSystemIp = [](std::function<void(bool, const QString &)> done) {
        MVHttpRequestManager::sharedMVHttpRequestManager()->httpRequestWithScene(
            MVGetSystemIpScene(&DeviceIdentity::current), [done](bool success, const SceneResult &result) {
                const QString region = result.value().toObject().value(QLatin1String("msg")).toString();
                done(success && !region.isEmpty(), region);
            });
    };
    // The callback is registered and then called at once with the current state, so the caller
    // sees the present connection before any change arrives. The network hook below works the same
    // way.
    c.setMouseUsbConnectionCallback = [](std::function<void(bool)> callback) {
        MVHidapiManager *receiver = MVHidapiManager::sharedMVHidapiManager();
        receiver->setMouseUsbConnectionCallback(callback);
        callback(receiver->hidDeviceConnected());
    };
    c.hidRequestWriteDpiNum = [](qint64 code, MVNewHomeViewController::Done done) {
        MVHidapiManager::sharedMVHidapiManager()->hidRequestWriteDpiNum(code, std::move(done));
    };
    c.networkStatusChangeCallBack = [](std::function<void(bool)> callback) {
        MVHttpRequestManager *http = MVHttpRequestManager::sharedMVHttpRequestManager();
        http->networkStatusChangeCallBack(callback);
        callback(http->isReachable());
    };
    c.listMicrophones = listMicrophones;
    // Connected once the Bluetooth central registers its source with MVMyUtils.
    c.bluetoothConnected = [] { return MVMyUtils::getsTheConnectionModeOfTheCurrentDevice() >= 2; };
    c.bluetoothName = [] { return BLEModel::sharedManager()->BLEName(); };
    // The HID helper frames the DPI code, and the resulting bytes go out over Bluetooth.
    c.sendBluetoothDpi = [](qint64 code) {
        BLEModel::sharedManager()->sendData(MVHidHelper::sharedManager().sendSetDpiNum(code));
    };
    // done is called only when the checker reports a new version; a failed or negative check never
    // calls it.
    c.checkFirmwareVersion = [](std::function<void(const FirmwareOffer &)> done) {
        firmwareCheckUpdateInfo *checker = firmwareCheckUpdateInfo::sharedManager();
        checker->checkVersion([done, checker](bool hasNewVersion, const QString &) {
            // The digest and the mouse are taken now, with the image they belong to.
            if (hasNewVersion)
                done(checker->offer());
        });
    };
    // With an owner, Qt parenting ends the host and the hook holds it by QPointer, doing nothing
    // once it is gone. Without one, every copy of the hook shares ownership and the host lives
    // until the last copy is destroyed.
    auto *firmware = new FirmwareUpdateHost(*OTAManagerTest::sharedManager(), owner);
    if (owner) {
        c.startFirmwareUpdate = [host = QPointer<FirmwareUpdateHost>(firmware)](
                                    const FirmwareOffer &offer, const QByteArray &image,
                                    MVNewHomeViewController::FirmwareUpdateObserver observer) {
            if (host)
                host->start(offer, image, std::move(observer));
        };
    } else {
        c.startFirmwareUpdate = [host = std::shared_ptr<FirmwareUpdateHost>(firmware)](
                                    const FirmwareOffer &offer, const QByteArray &image,
                                    MVNewHomeViewController::FirmwareUpdateObserver observer) {
            host->start(offer, image, std::move(observer));
        };
    }
    c.setSelectionTranslation = SelectionTranslateTrigger::setWindowSwitch;
    return c;
}

MVNewHomeViewController *HomeWiring::install(QWidget *window) {
    // Before the page shows the recognition language.
    SessionWiring::installFirstStartRecognition();
    // The window owns the firmware update, so that it ends before the Bluetooth central goes.
    auto *home = new MVNewHomeViewController(collaborators(window), window);
    // viewDidLoad is the start sequence; it runs once, after the controller has been parented to
    // the window.
    home->viewDidLoad();
    return home;
}

// Reads the singletons at each call, caching nothing. Modes 1 and 3 fill the receiver field, 2 and
// 3 the Bluetooth fields, so mode 3 fills both; mode 0 leaves serial, battery and DPI unset.
DeviceStatus HomeWiring::deviceStatus() {
    DeviceStatus status;
    MVMouseInfoItem *mouse = MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem();
    const qint64 mode = MVMyUtils::getsTheConnectionModeOfTheCurrentDevice();
    status.link = DeviceStatus::linkName(mode);
    const bool receiver = mode == 1 || mode == 3;
    const bool bluetooth = mode == 2 || mode == 3;
    if (receiver)
        status.receiverKind = mouse->devieType();
    if (bluetooth) {
        status.mouseName = BLEModel::sharedManager()->BLEName();
        status.firmwareVersion = mouse->softwareVersion();
        status.firmwareUpdateOffered = firmwareCheckUpdateInfo::sharedManager()->offer().isValid();
    }
    if (mode != 0) {
        status.serialNumber = DeviceStatus::shortenedSerial(mouse->sn());
        status.battery = qRound(mouse->power());
        // The mouse reports a code; the page shows the DPI it stands for.
        MVUserInfoData *prefs = MVUserInfoData::sharedMVUserInfoData();
        // The code maps to an index and the index to a title in the stored DPI list: a title such
        // as "1600dpi" loses its suffix and 1600 is stored. An index outside the list yields an
        // empty title, the parse fails and dpi stays unset.
        QString title = prefs->getMouseDpiArray().value(prefs->getIndexWithDpiNum(mouse->dpi()));
        title.remove(QLatin1String("dpi"));
        bool known = false;
        if (const qint64 dpi = title.toLongLong(&known); known)
            status.dpi = dpi;
    }
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    status.microphone = input.isNull() ? QString() : input.description();
    status.recognitionLanguage = MVLanguageManager::sharedMVLanguageManager().readAudioLanguageName();
    // Any engine type other than the three named ones is reported as "aiui".
    switch (MVActionService::getASRLanguageType()) {
    case MVActionService::kSystemEngine:
        status.recognitionEngine = QStringLiteral("offline");
        break;
    case MVActionService::kDictationEngine:
        status.recognitionEngine = QStringLiteral("dictation");
        break;
    case MVActionService::kRelayEngine:
        status.recognitionEngine = QStringLiteral("relay");
        break;
    default:
        status.recognitionEngine = QStringLiteral("aiui");
        break;
    }
    // Set up means no missing recognition requirement is listed.
    status.recognitionSetUp = SessionWiring::recognitionNotSetUp().isEmpty();
    status.appVersion = QCoreApplication::applicationVersion();
    return status;
}
