/*
 * Runs the device page. It shows the connected mouse's DPI, battery, serial and links, checks USB,
 * network and microphone on demand, and offers and runs Bluetooth firmware updates. Device
 * notifications drive it: the DPI packet and the serial packet both pass through followConnection,
 * which decides whether the stored mouse record belongs to the present mouse, and showDeviceInfo
 * then redraws from that decision. m_filling fences the pop-up changes the code makes itself, so
 * only user choices write to the mouse. Each asynchronous callback holds m_alive weakly or the
 * page by QPointer and returns once the page is gone.
 */
#include "home/MVDeviceManagerView.h"

#include "app/AppIcon.h"
#include "app/MVLanguageManager.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "app/XLTLocalizedString.h"
#include "cloud/MVHomeViewModel.h"
#include "firmware/OTAManagerTest.h"
#include "firmware/firmwareCheckUpdateInfo.h"
#include "ui_MVDeviceManagerView.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QJsonObject>
#include <QPointer>
#include <QThreadPool>
#include <cmath>

namespace {
// The only magnification factors offered; fillPopUps matches the stored factor against these
// exactly.
const char *const kEnlargeItems[] = {"1.5", "2", "2.5", "3"};
const QString kMagnifierNotification = QStringLiteral("HadMagnifierSwitchChangeNotifation");
// Delay before the microphone is checked again after a USB connection report.
constexpr qint64 kMicrophoneCheckDelayMs = 1000;
// Codes for failures found on the page; other failures carry the update service's own code.
constexpr int kFirmwareEmptyError = 201;
constexpr int kFirmwareNoBluetoothError = 202;
const QColor kGoodColor(13, 155, 17);
// One red for every fault the page reports.
const QColor kBadColor(0xe0, 0x52, 0x52);

// A device counts as the mouse's microphone when its description contains this name anywhere,
// case-sensitively.
bool isMouseMicrophone(const QString &name) {
    return name.contains(QLatin1String("Kestro"));
}
} // namespace

MVDeviceManagerView::MVDeviceManagerView(std::shared_ptr<const HomeCollaborators> collaborators,
                                         QWidget *parent)
    : HomePage(std::move(collaborators), parent), m_ui(std::make_unique<Ui::MVDeviceManagerView>()) {
    m_ui->setupUi(this);
    m_ui->OTAProgressIndicator->hide();
    m_ui->OTAButton->hide();
    m_ui->laserPenManagerView->hide();
    m_ui->lightEffectLb->hide();
    m_ui->lightEffectSwitchBtn->hide();
    m_ui->mouseImgView->setPixmap(image(QStringLiteral("mouse")).pixmap(40, 40));
    m_ui->appImgView->setPixmap(AppIcon::icon().pixmap(40, 40));
    m_ui->appConnectView->setPixmap(image(QStringLiteral("通道正常")).pixmap(56, 16));
    if (c().prefs) {
        // A mouse connected before the window was built has described itself already.
        m_followedMode = c().prefs->mouseInfoItem()->deviceConnectionMode();
        m_deviceDescribed = m_followedMode != 0;
    }

    // Every pop-up on the page goes through doSelectPopUpButton; m_filling is raised whenever the
    // code sets an index itself, so only a user's choice reaches it.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            if (!m_filling)
                doSelectPopUpButton(box);
        });
    }
    // Each switch keeps its state in its image rather than in a checked flag; doSelectSwitch reads
    // that image and flips it.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(m_ui->magnifierSwitch),
                                    static_cast<QAbstractButton *>(m_ui->lightEffectSwitchBtn)})
        connect(button, &QAbstractButton::clicked, this, [this, button] { doSelectSwitch(button); });
    connect(m_ui->checkOnceBtn, &QAbstractButton::clicked, this, &MVDeviceManagerView::getMouseConnectStatus);
    connect(m_ui->OTAButton, &QAbstractButton::clicked, this, &MVDeviceManagerView::OTABtnClick);
    // The chooser answers later, so the page is held by QPointer; an invalid color is ignored and
    // nothing is stored.
    connect(m_ui->laserPenColorWell, &QAbstractButton::clicked, this, [this] {
        if (!c().chooseColor || !c().prefs)
            return;
        QPointer<MVDeviceManagerView> self(this);
        c().chooseColor(c().prefs->digitalLaserColor(), [self](const QColor &color) {
            if (!self || !color.isValid())
                return;
            self->c().prefs->setDigitalLaserColor(color);
            self->m_ui->laserPenColorWell->setStyleSheet(colorStyle(color));
        });
    });
}

MVDeviceManagerView::~MVDeviceManagerView() = default;

void MVDeviceManagerView::fillTexts() {
    setTexts({
        {m_ui->deviceManagerTitleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "设备管理")},
        {m_ui->baseSettingSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "基础设置")},
        {m_ui->lightEffectLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "灯效开关")},
        {m_ui->checkOnceBtn, QT_TRANSLATE_NOOP("XLTLocalizedString", "一键检测")},
        {m_ui->connectSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "连接状态")},
        {m_ui->checkLogViewNetwork, QT_TRANSLATE_NOOP("XLTLocalizedString", "网络不可用")},
        {m_ui->mouseLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "鼠标")},
        {m_ui->usbLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "USB接收器")},
        {m_ui->appLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "Tarvo语音助手")},
        {m_ui->laserSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "基础设置")},
        {m_ui->laserColorLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "数字激光")},
        {m_ui->magnifierLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "不弹出放大镜说明")},
        {m_ui->enlargeLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "放大倍数")},
    });
    m_ui->networkLb->setText(QStringLiteral("NuvelCloud"));
    fillConnectionTexts();
    nameAfterLabels({
        {m_ui->baseSetDPISetBtn, m_ui->dpiLb},
        {m_ui->lightEffectSwitchBtn, m_ui->lightEffectLb},
        {m_ui->laserPenColorWell, m_ui->laserColorLb},
        {m_ui->magnifierSwitch, m_ui->magnifierLb},
        {m_ui->laserPenEnlargeSetBtn, m_ui->enlargeLb},
    });
    // These come after nameAfterLabels, so both the DPI label and the DPI control's name read the
    // untranslated DPI.
    m_ui->dpiLb->setText(QStringLiteral("DPI"));
    m_ui->baseSetDPISetBtn->setAccessibleName(QStringLiteral("DPI"));
    m_ui->powerImageView->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("电量"));
    // Redraws the update button's text in the current language.
    showOTAState();
    m_ui->OTAProgressIndicator->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("升级中"));
    nameButtons();
    alignFormLabels();
}

// Example: a stored factor of 2.5 selects index 2, while a factor matching no item keeps index 0,
// the 1.5 entry. The DPI pop-up is filled afterwards by showDeviceInfo.
void MVDeviceManagerView::fillPopUps() {
    if (!c().prefs)
        return;
    m_filling = true;
    QStringList enlarge;
    qsizetype selected = 0;
    for (const char *item : kEnlargeItems) {
        if (QString::fromLatin1(item).toDouble() == c().prefs->largeNum())
            selected = enlarge.size();
        enlarge.append(QString::fromLatin1(item));
    }
    selectIndex(m_ui->laserPenEnlargeSetBtn, enlarge, selected);
    m_filling = false;
    showDeviceInfo();
}

// The handlers are registered first, so they are in place even when there are no preferences to
// show.
void MVDeviceManagerView::load() {
    observe(QStringLiteral("HadUSBVidInfoNotification"), [this] { hadUSBVidInfoNotification(); });
    observe(QStringLiteral("HadUSBDpiInfoNotification"), [this] { hadUSBDpiInfoNotification(); });
    observe(QStringLiteral("HadDeviceSnInfoNotification"), [this] { hadDeviceSnInfoNotification(); });
    observe(QStringLiteral("HadMKeyDpiChangeNotification"), [this] { hadMKeyDpiChangeNotification(); });
    observe(kMagnifierNotification, [this] { HadMagnifierSwitchChangeNotifation(); });
    if (!c().prefs)
        return;
    m_ui->laserPenColorWell->setStyleSheet(colorStyle(c().prefs->digitalLaserColor()));
    setCheckImage(m_ui->magnifierSwitch, c().prefs->MagnifyingSwitch());
    setLightEffectSwitch(c().prefs->mouseInfoItem()->led() != 0);
    showDeviceInfo();
}

void MVDeviceManagerView::doSelectPopUpButton(QComboBox *sender) {
    const int index = sender->currentIndex();
    // A negative index comes from clearing the pop-up and is ignored; the magnification text must
    // parse as a number before it is stored.
    if (index < 0)
        return;
    const QString title = sender->currentText();
    if (sender == m_ui->baseSetDPISetBtn) {
        dpiSetByIndex(index);
        report("17", "切换鼠标DPI", title);
    } else if (sender == m_ui->laserPenEnlargeSetBtn) {
        bool ok = false;
        const double large = title.toDouble(&ok);
        if (ok && c().prefs)
            c().prefs->setLargeNum(large);
    }
}

void MVDeviceManagerView::doSelectSwitch(QAbstractButton *sender) {
    // on is the state the click asks for, the opposite of the current image.
    const bool on = !isChecked(sender);
    if (sender == m_ui->lightEffectSwitchBtn) {
        setCheckImage(sender, !on); // the light switch is not offered; a click changes nothing
        return;
    }
    setCheckImage(sender, on);
    if (!c().prefs)
        return;
    if (sender == m_ui->magnifierSwitch) {
        c().prefs->setMagnifyingSwitch(on);
        // Posting lets other observers follow the change; this page's own handler re-reads the
        // stored switch, which already matches.
        if (c().center)
            c().center->post(kMagnifierNotification);
    }
}

void MVDeviceManagerView::setLightEffectSwitch(bool on) {
    setCheckImage(m_ui->lightEffectSwitchBtn, on);
}

void MVDeviceManagerView::HadMagnifierSwitchChangeNotifation() {
    if (c().prefs)
        setCheckImage(m_ui->magnifierSwitch, c().prefs->MagnifyingSwitch());
}

// Both hooks answer at once with the present state and may answer again on later changes, so the
// status images keep following after a single press. The microphone is checked now, and again one
// second after each USB report.
void MVDeviceManagerView::getMouseConnectStatus() {
    std::weak_ptr<int> alive = m_alive;
    if (c().setMouseUsbConnectionCallback) {
        c().setMouseUsbConnectionCallback([this, alive](bool connected) {
            if (alive.expired())
                return;
            setStatusImage(m_ui->USBStatusView,
                           connected ? QStringLiteral("usb正常") : QStringLiteral("usb异常"));
            setStatusImage(m_ui->USBConnectStatusView,
                           connected ? QStringLiteral("通道正常") : QStringLiteral("通道异常"));
            m_ui->checkLogViewUSB->setHidden(connected);
            if (c().scheduler)
                c().scheduler->schedule(kMicrophoneCheckDelayMs, [this, alive] {
                    if (!alive.expired())
                        microphoneDeviceCheck();
                });
        });
    }
    if (c().networkStatusChangeCallBack) {
        c().networkStatusChangeCallBack([this, alive](bool reachable) {
            if (alive.expired())
                return;
            setStatusImage(m_ui->networkStatusView,
                           reachable ? QStringLiteral("云正常") : QStringLiteral("云异常"));
            setStatusImage(m_ui->networkConnectStatusView,
                           reachable ? QStringLiteral("通道正常") : QStringLiteral("通道异常"));
            m_ui->checkLogViewNetwork->setHidden(reachable);
        });
    }
    microphoneDeviceCheck();
}

// Each answer with the device list redraws the default-microphone line, the status text, its color
// and its image.
void MVDeviceManagerView::microphoneDeviceCheck() {
    if (!c().listMicrophones)
        return;
    std::weak_ptr<int> alive = m_alive;
    c().listMicrophones([this, alive](const QStringList &inputs, const QString &defaultInput) {
        if (alive.expired())
            return;
        const bool mouseMicrophone = std::any_of(inputs.cbegin(), inputs.cend(), isMouseMicrophone);
        report("42", "麦克风统计", defaultInput.isEmpty() ? QStringLiteral("未接入麦克风") : QString());
        // The colon and its spacing follow the interface language.
        const QString colon = XLTLocalizedString::xltAppLocalizedString("%1：%2");
        QString microphone;
        // With a default input that is the mouse's microphone, or with no such input at all, the
        // line shows the default's name; with another default while a Kestro input exists, it
        // shows that default followed by a hint.
        if (defaultInput.isEmpty())
            microphone = XLTLocalizedString::xltAppLocalizedString("未接入麦克风");
        else if (isMouseMicrophone(defaultInput) || !mouseMicrophone)
            microphone = defaultInput + QLatin1Char(' ');
        else
            microphone = QStringLiteral("%1 ,%2").arg(
                defaultInput, XLTLocalizedString::xltAppLocalizedString("有鼠标麦克风可选"));
        m_ui->defaultMicphoneView->setText(
            colon.arg(XLTLocalizedString::xltAppLocalizedString("默认麦克风"), microphone));
        // An empty second argument plus trimming leaves the title followed only by the language's
        // colon.
        m_ui->microphoneStatusTitleView->setText(
            colon.arg(XLTLocalizedString::xltAppLocalizedString("麦克风状态"), QString()).trimmed());
        const bool good = !defaultInput.isEmpty();
        m_ui->microphoneStatusView->setText(
            good ? XLTLocalizedString::xltAppLocalizedString("麦克风状态正常")
                 : XLTLocalizedString::xltAppLocalizedString("麦克风状态异常"));
        QPalette palette = m_ui->microphoneStatusView->palette();
        palette.setColor(QPalette::WindowText, good ? kGoodColor : kBadColor);
        m_ui->microphoneStatusView->setPalette(palette);
        setStatusImage(m_ui->microphoneImgView,
                       good ? QStringLiteral("麦克风正常") : QStringLiteral("麦克风异常"));
        m_ui->microphoneImgView->setAccessibleName(m_ui->microphoneStatusView->text());
    });
}

// Maps a battery percentage to image numbers 1 to 5 in steps of 20: 0 to 19.9 gives 1, 73 gives 4,
// and exactly 100 gives 5 rather than 6. Values outside 0 to 100 are clamped first, so -5 gives 1.
int MVDeviceManagerView::powerImageNumber(double percent) {
    int level = int(std::floor(qBound(0.0, percent, 100.0) / 20.0));
    if (level == 5)
        level = 4;
    return level + 1;
}

// Decides whether the stored record describes the mouse now connected. Traced: mode 0 clears it; a
// serial packet sets it on any link; a DPI packet on a link just up after mode 0 clears it until
// the serial arrives; a DPI packet on the same mode as before sets it; a change between two
// non-zero modes keeps the previous answer.
void MVDeviceManagerView::followConnection(bool described) {
    const qint64 mode = c().prefs->mouseInfoItem()->deviceConnectionMode();
    if (mode == 0)
        m_deviceDescribed = false;
    else if (described)
        m_deviceDescribed = true;
    else if (m_followedMode == 0)
        // A link came up; until its mouse describes itself the record is the last mouse's.
        m_deviceDescribed = false;
    else if (mode == m_followedMode)
        // Device information follows its link's arrival with the same mode.
        m_deviceDescribed = true;
    // Between two connected modes one link stayed up, and the record stays its mouse's.
    m_followedMode = mode;
}

// While the record may belong to another mouse, the DPI pop-up is emptied under m_filling and
// disabled, the battery is hidden and the serial line is cleared.
void MVDeviceManagerView::showDeviceInfo() {
    if (!c().prefs)
        return;
    const MVMouseInfoItem *mouse = c().prefs->mouseInfoItem();
    const bool shown = m_deviceDescribed;
    QComboBox *dpi = m_ui->baseSetDPISetBtn;
    m_filling = true;
    selectIndex(dpi, c().prefs->getMouseDpiArray(), shown ? c().prefs->getIndexWithDpiNum(mouse->dpi()) : -1);
    // selectIndex with -1 alone may leave an index; the explicit clear makes the pop-up show
    // nothing.
    if (!shown)
        dpi->setCurrentIndex(-1);
    m_filling = false;
    dpi->setEnabled(shown);

    m_ui->powerImageView->setVisible(shown);
    if (shown) {
        const double percent = mouse->power();
        setStatusImage(m_ui->powerImageView, QStringLiteral("power%1").arg(powerImageNumber(percent)));
        m_ui->powerImageView->setToolTip(QStringLiteral("%1%").arg(qRound(percent)));
        m_ui->powerImageView->setAccessibleDescription(QStringLiteral("%1%").arg(qRound(percent)));
    } else {
        m_ui->powerImageView->clear();
        m_ui->powerImageView->setProperty("imageName", QString());
        m_ui->powerImageView->setToolTip(QString());
        m_ui->powerImageView->setAccessibleDescription(QString());
    }

    QString serial;
    if (shown)
        serial = XLTLocalizedString::xltAppLocalizedString("SN：%1（%2）")
                     .arg(mouse->sn())
                     .arg(mouse->deviceNum());
    else if (mouse->deviceConnectionMode() == 0)
        serial = XLTLocalizedString::xltAppLocalizedString("未连接设备");
    // A link that just came up shows nothing until its mouse has said who it is.
    m_ui->deviceSnTextView->setText(serial);
}

// Every such packet refreshes the command list and reports an insertion, whatever the device kind.
void MVDeviceManagerView::hadUSBVidInfoNotification() {
    if (!c().prefs)
        return;
    // Kind 2 is the laser pen's receiver: the pen's own section replaces the mouse's.
    const bool laserPen = c().prefs->mouseInfoItem()->devieType() == 2;
    m_ui->mouseDeviceManagerView->setHidden(laserPen);
    m_ui->laserPenManagerView->setVisible(laserPen);
    if (c().model)
        c().model->requestNetCommonCmdList();
    report("33", "usb插入");
}

void MVDeviceManagerView::hadUSBDpiInfoNotification() {
    if (!c().prefs)
        return;
    MVMouseInfoItem *mouse = c().prefs->mouseInfoItem();
    // followConnection must run before showDeviceInfo, which reads the decision it makes.
    followConnection(false);
    showDeviceInfo();
    setLightEffectSwitch(mouse->led() != 0);
    applyConnectionMode();
}

// Also runs from fillTexts, with or without preferences; a mode outside 0 to 3 leaves every text
// as it was. Modes 2 and 3 are labelled Bluetooth and put the firmware version before the app
// version.
void MVDeviceManagerView::fillConnectionTexts() {
    const MVMouseInfoItem *mouse = c().prefs ? c().prefs->mouseInfoItem() : nullptr;
    const qint64 mode = mouse ? mouse->deviceConnectionMode() : 0;
    if (mode < 0 || mode > 3)
        return;
    const bool bluetooth = mode >= 2;
    m_ui->usbLb->setText(bluetooth ? XLTLocalizedString::xltAppLocalizedString("蓝牙")
                                   : XLTLocalizedString::xltAppLocalizedString("USB接收器"));
    m_ui->checkLogViewUSB->setText(mode == 0 ? XLTLocalizedString::xltAppLocalizedString("USB接收器没有插入")
                                             : QString());
    const QString appVersion = XLTLocalizedString::xltAppLocalizedString("App版本：%1").arg(c().appVersion);
    if (bluetooth) {
        // The colon follows the interface language.
        const QString firmware = XLTLocalizedString::xltAppLocalizedString("%1：v%2").arg(
            XLTLocalizedString::xltAppLocalizedString("固件版本号"), mouse->softwareVersion());
        m_ui->softwareVersionLb->setText(QStringLiteral("%1    %2").arg(firmware, appVersion));
    } else {
        m_ui->softwareVersionLb->setText(appVersion);
    }
}

// Mode 3 is shown as Bluetooth here: the status image, the firmware check and the hidden
// microphone rows follow modes 2 and 3, while the receiver image needs mode 1 exactly.
void MVDeviceManagerView::applyConnectionMode() {
    MVMouseInfoItem *mouse = c().prefs->mouseInfoItem();
    const qint64 mode = mouse->deviceConnectionMode();
    if (mode < 0 || mode > 3)
        return;
    const bool bluetooth = mode >= 2;
    const bool receiver = mode == 1;
    setStatusImage(m_ui->USBStatusView, bluetooth  ? QStringLiteral("蓝牙模式")
                                        : receiver ? QStringLiteral("usb正常")
                                                   : QStringLiteral("usb异常"));
    setStatusImage(m_ui->USBConnectStatusView,
                   mode == 0 ? QStringLiteral("通道异常") : QStringLiteral("通道正常"));
    fillConnectionTexts();
    m_ui->checkLogViewUSB->setHidden(mode != 0);
    if (bluetooth) {
        // A "Kestro-" mouse reports no firmware version worth showing.
        const QString name = c().bluetoothName ? c().bluetoothName() : QString();
        m_ui->softwareVersionLb->setVisible(!name.contains(QLatin1String("Kestro-")));
        checkIfFirmwareVersionShouldUpdate();
    } else {
        m_ui->softwareVersionLb->setVisible(receiver);
        m_ui->OTAButton->setVisible(false);
        m_ui->OTAProgressIndicator->setVisible(false);
        // An offer was for the Bluetooth mouse that has gone; the next one is checked afresh.
        if (!m_updatingFirmware) {
            m_offer = FirmwareOffer();
            m_firmwareCheckedFor.clear();
        }
    }
    // The microphone rows show only without a Bluetooth link.
    for (QWidget *widget :
         {static_cast<QWidget *>(m_ui->microphoneStatusView), static_cast<QWidget *>(m_ui->microphoneImgView),
          static_cast<QWidget *>(m_ui->microphoneStatusTitleView)})
        widget->setVisible(!bluetooth);
}

void MVDeviceManagerView::hadDeviceSnInfoNotification() {
    if (!c().prefs)
        return;
    std::weak_ptr<int> alive = m_alive;
    MVMouseInfoItem *mouse = c().prefs->mouseInfoItem();
    followConnection(true);
    showDeviceInfo();
    // The lookup runs only for a non-empty serial; its answer counts only with rc present and 0,
    // and an empty search address leaves the stored product URL as it was.
    if (c().model && !mouse->sn().isEmpty()) {
        c().model->requestGetDeployWithSnValue(
            mouse->sn(), [this, alive](bool success, const SceneResult &result) {
                if (alive.expired() || !success || !c().prefs)
                    return;
                const QJsonObject answer = result.value().toObject();
                if (!answer.contains(QLatin1String("rc")) || answer.value(QLatin1String("rc")).toInt(-1) != 0)
                    return;
                const QString address = answer.value(QLatin1String("model"))
                                            .toObject()
                                            .value(QLatin1String("searchAddress"))
                                            .toString();
                if (!address.isEmpty())
                    c().prefs->mouseInfoItem()->setProductURL(address);
            });
    }
}

void MVDeviceManagerView::hadMKeyDpiChangeNotification() {
    QComboBox *box = m_ui->baseSetDPISetBtn;
    if (box->count() == 0)
        return;
    // Steps to the next DPI and wraps: with four entries index 3 goes to 0, and with nothing
    // selected index -1 goes to 0. The index is set under m_filling, so the mouse is written once,
    // through dpiSetByIndex.
    const int next = (box->currentIndex() + 1) % box->count();
    m_filling = true;
    box->setCurrentIndex(next);
    m_filling = false;
    dpiSetByIndex(next);
    if (c().showToast)
        c().showToast(box->itemText(next));
}

// In receiver modes 1 and 3 the code is written through HID and stored only after the write
// succeeds, then also sent over Bluetooth; with Bluetooth alone it is stored and sent at once.
void MVDeviceManagerView::dpiSetByIndex(int index) {
    if (!c().prefs)
        return;
    const qint64 code = c().prefs->getDpiNumWithIndex(index);
    MVMouseInfoItem *mouse = c().prefs->mouseInfoItem();
    const bool receiver = mouse->deviceConnectionMode() == 1 || mouse->deviceConnectionMode() == 3;
    if (!receiver && c().bluetoothConnected && c().bluetoothConnected()) {
        // Without a receiver no write completion ever comes; the mouse takes the frame directly.
        mouse->setDpi(code);
        if (c().sendBluetoothDpi)
            c().sendBluetoothDpi(code);
        return;
    }
    if (!c().hidRequestWriteDpiNum)
        return;
    std::weak_ptr<int> alive = m_alive;
    c().hidRequestWriteDpiNum(code, [this, alive, code](bool ok) {
        if (alive.expired() || !ok || !c().prefs)
            return;
        c().prefs->mouseInfoItem()->setDpi(code);
        if (c().sendBluetoothDpi)
            c().sendBluetoothDpi(code);
    });
}

void MVDeviceManagerView::checkIfFirmwareVersionShouldUpdate() {
    // A running update keeps its image; a check would only disturb the button.
    if (!c().checkFirmwareVersion || !c().prefs || m_updatingFirmware)
        return;
    // The page refreshes on every device-information packet; the feed is asked again only for
    // another mouse or another firmware.
    const MVMouseInfoItem *mouse = c().prefs->mouseInfoItem();
    // Example: type 5, version 1.2 and serial ABC give "5/1.2/ABC"; a later packet with the same
    // key asks nothing.
    const QString mouseNow = QStringLiteral("%1/%2/%3")
                                 .arg(mouse->dualModeDeviceType())
                                 .arg(mouse->softwareVersion(), mouse->sn());
    if (mouseNow == m_firmwareCheckedFor)
        return;
    m_firmwareCheckedFor = mouseNow;
    // Until this check offers again, no earlier offer may be started.
    m_offer = FirmwareOffer();
    // Disabled, not hidden, until a valid offer arrives; an offer arriving while an update runs is
    // dropped.
    m_ui->OTAButton->setEnabled(false);
    std::weak_ptr<int> alive = m_alive;
    c().checkFirmwareVersion([this, alive](const FirmwareOffer &offer) {
        if (alive.expired() || !offer.isValid() || m_updatingFirmware)
            return;
        m_offer = offer;
        m_ui->OTAButton->show();
        m_ui->OTAButton->setEnabled(true);
        m_otaState = OTAState::Offered;
        showOTAState();
    });
}

// m_updatingFirmware blocks new checks and keeps the offer through mode changes until completion
// or failure clears it.
void MVDeviceManagerView::OTABtnClick() {
    m_otaState = OTAState::Updating;
    showOTAState();
    m_ui->OTAButton->setEnabled(false);
    m_updatingFirmware = true;
    OTAActionFunction();
}

void MVDeviceManagerView::failFirmwareUpdate(int code, const QString &description) {
    // The full description goes only to the log; the button shows just the code.
    qCWarning(lcHome).noquote() << "firmware update failed:" << description;
    m_updatingFirmware = false;
    m_otaState = OTAState::Failed;
    m_otaError = code;
    showOTAState();
    // Again only with an offer still standing. The progress stays where the update stopped.
    m_ui->OTAButton->setEnabled(m_offer.isValid());
}

// Checks in order: a Bluetooth link, then a valid offer and a start hook, then an offer for the
// connected mouse's family; each failure ends through failFirmwareUpdate.
void MVDeviceManagerView::OTAActionFunction() {
    if (!c().bluetoothConnected || !c().bluetoothConnected()) {
        failFirmwareUpdate(kFirmwareNoBluetoothError, QStringLiteral("ErrCode: errMsg:%1, %2")
                                                          .arg(kFirmwareNoBluetoothError)
                                                          .arg(QStringLiteral("鼠标没有通过蓝牙连接电脑")));
        return;
    }
    const FirmwareOffer offer = m_offer;
    if (!offer.isValid() || !c().startFirmwareUpdate) {
        failFirmwareUpdate(kFirmwareEmptyError, QStringLiteral("Code: %1, %2 ,bin包下载链接：%3")
                                                    .arg(kFirmwareEmptyError)
                                                    .arg(QStringLiteral("升级包大小为空"), offer.binPath));
        return;
    }
    if (c().prefs && offer.dualModeDeviceType != c().prefs->mouseInfoItem()->dualModeDeviceType()) {
        failFirmwareUpdate(int(OTAManagerTest::kImageInvalid),
                           QStringLiteral("the firmware was offered for another mouse family"));
        return;
    }
    // Up to the feed's cap of 16 MiB: read on the worker pool, not on the window's thread.
    const quint64 read = ++m_firmwareReads;
    const qint64 cap = firmwareCheckUpdateInfo::Limits().maxImageBytes;
    QPointer<MVDeviceManagerView> self(this);
    QThreadPool::globalInstance()->start([self, offer, read, cap] {
        QFile file(offer.binPath);
        // One byte over the cap is enough for the digest to refuse it.
        const QByteArray firmware = file.open(QIODevice::ReadOnly) ? file.read(cap + 1) : QByteArray();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, offer, read, firmware] {
                if (self && read == self->m_firmwareReads)
                    self->firmwareRead(offer, firmware);
            },
            Qt::QueuedConnection);
    });
}

// Runs on the main thread with the bytes read; the observer's callbacks drive the progress bar and
// end either in completion or in failFirmwareUpdate.
void MVDeviceManagerView::firmwareRead(const FirmwareOffer &offer, const QByteArray &firmware) {
    if (firmware.isEmpty()) {
        failFirmwareUpdate(kFirmwareEmptyError, QStringLiteral("Code: %1, %2 ,bin包下载链接：%3")
                                                    .arg(kFirmwareEmptyError)
                                                    .arg(QStringLiteral("升级包大小为空"), offer.binPath));
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    HomeCollaborators::FirmwareUpdateObserver observer;
    observer.onOTAUpdateStart = [this, alive] {
        if (alive.expired())
            return;
        m_ui->OTAProgressIndicator->setRange(0, 100);
        m_ui->OTAProgressIndicator->setValue(0);
        m_ui->OTAProgressIndicator->show();
    };
    observer.onOTAUpdateStatusDidChange = [this, alive](int progress) {
        if (!alive.expired())
            m_ui->OTAProgressIndicator->setValue(progress);
    };
    // Completion clears both the updating flag and the offer, so the button stays disabled until a
    // later check offers again.
    observer.onOTAUpdateStatusCompletion = [this, alive] {
        if (alive.expired())
            return;
        m_updatingFirmware = false;
        // The mouse reboots into the new firmware; its next device information checks again.
        m_offer = FirmwareOffer();
        m_otaState = OTAState::Done;
        showOTAState();
        m_ui->OTAButton->setEnabled(false);
        m_ui->OTAProgressIndicator->hide();
    };
    observer.onOTAUpdateStatusFailure = [this, alive](int code) {
        if (!alive.expired())
            failFirmwareUpdate(code, QStringLiteral("OTA error %1").arg(code));
    };
    c().startFirmwareUpdate(offer, firmware, std::move(observer));
}

void MVDeviceManagerView::showOTAState() {
    QString text;
    switch (m_otaState) {
    case OTAState::Offered:
        text = XLTLocalizedString::xltAppLocalizedString("更新");
        break;
    case OTAState::Updating:
        text = XLTLocalizedString::xltAppLocalizedString("升级中");
        break;
    case OTAState::Done:
        text = XLTLocalizedString::xltAppLocalizedString("升级完成");
        break;
    case OTAState::Failed:
        // Shows the numeric code that failFirmwareUpdate stored in m_otaError before calling this.
        text = XLTLocalizedString::xltAppLocalizedString("错误:%1").arg(m_otaError);
        break;
    }
    // A screen reader hears what the button reads.
    m_ui->OTAButton->setText(text);
    m_ui->OTAButton->setAccessibleName(text);
}
