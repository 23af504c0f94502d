#pragma once

#include "firmware/FirmwareOffer.h"
#include "home/HomePage.h"

#include <memory>

class QAbstractButton;
class QComboBox;

namespace Ui {
class MVDeviceManagerView;
}

// The device management page: the mouse and its links, the microphone, the DPI, the laser pen's
// settings and the firmware update of a Bluetooth mouse.
class MVDeviceManagerView : public HomePage {
    Q_OBJECT
public:
    explicit MVDeviceManagerView(std::shared_ptr<const HomeCollaborators> collaborators,
                                 QWidget *parent = nullptr);
    ~MVDeviceManagerView() override;

    void fillTexts() override;
    void fillPopUps() override;
    void load() override;

    QString OTABinPath() const { return m_offer.binPath; }

    void getMouseConnectStatus();
    void microphoneDeviceCheck();
    void dpiSetByIndex(int index);
    void OTABtnClick();

    // Image number 1 to 5 of a battery percentage.
    static int powerImageNumber(double percent);

    // Notification handlers.
    void hadUSBVidInfoNotification();
    void hadUSBDpiInfoNotification();
    void hadDeviceSnInfoNotification();
    void hadMKeyDpiChangeNotification();
    void HadMagnifierSwitchChangeNotifation();

private:
    void doSelectPopUpButton(QComboBox *sender);
    void doSelectSwitch(QAbstractButton *sender);
    void setLightEffectSwitch(bool on);
    // The serial number, battery and DPI of the mouse connected now, or that none is known.
    void showDeviceInfo();
    // Follows the links' arrivals and removals: whether the record describes the mouse that
    // is connected now. A record outlives its mouse, and a link that just came up has not yet
    // described its mouse.
    void followConnection(bool described);
    void applyConnectionMode();
    // The link's texts, which follow the connection mode.
    void fillConnectionTexts();
    void checkIfFirmwareVersionShouldUpdate();
    void OTAActionFunction();
    void firmwareRead(const FirmwareOffer &offer, const QByteArray &firmware);
    void failFirmwareUpdate(int code, const QString &description);
    // The update button's text and name in the interface language.
    void showOTAState();

    std::unique_ptr<Ui::MVDeviceManagerView> m_ui;
    // The image the update button writes; none while a check that may replace it runs.
    FirmwareOffer m_offer;
    // The mouse (family, version, serial number) the last firmware check was for.
    QString m_firmwareCheckedFor;
    bool m_updatingFirmware = false;
    enum class OTAState { Offered, Updating, Done, Failed };
    OTAState m_otaState = OTAState::Offered;
    int m_otaError = 0;
    quint64 m_firmwareReads = 0;
    // The connection mode the page last followed, and whether the record's serial number,
    // battery and DPI are the connected mouse's.
    qint64 m_followedMode = 0;
    bool m_deviceDescribed = false;
};
