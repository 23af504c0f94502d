#pragma once

#include "firmware/FirmwareOffer.h"
#include "firmware/OTAManagerTestDelegate.h"
#include "home/MVNewHomeViewController.h"

#include <QByteArray>
#include <QObject>
#include <memory>

class BLEFirmwareLink;
class OTAManagerTest;

// Runs the window's firmware updates over the application's Bluetooth link and reports their
// course to the window. Lives in the application's object tree, so that a running update ends
// (as a lost link) when the application quits or its owner goes, while the link and the
// Bluetooth central beneath it still exist.
class FirmwareUpdateHost final : public QObject, public OTAManagerTestDelegate {
    Q_OBJECT
public:
    explicit FirmwareUpdateHost(OTAManagerTest &manager, QObject *parent = nullptr);
    ~FirmwareUpdateHost() override;

    // Writes firmware, the offer's image, to the mouse of the shared Bluetooth link. Nothing while
    // another update runs.
    void start(const FirmwareOffer &offer, const QByteArray &firmware,
               MVNewHomeViewController::FirmwareUpdateObserver observer);
    // Ends the update this host runs, if any, and lets the link go.
    void end();

    void onOTAUpdateStart(OTAManagerTest *) override;
    void onOTAUpdateStatusDidChange(OTAManagerTest *, float progress) override;
    void onOTAUpdateStatusCompletion(OTAManagerTest *) override;
    void onOTAUpdateStatusFailure(OTAManagerTest *, const OTAError &error) override;

private:
    bool runsTheUpdate() const;

    OTAManagerTest &m_manager;
    std::unique_ptr<BLEFirmwareLink> m_link;
    MVNewHomeViewController::FirmwareUpdateObserver m_observer;
};
