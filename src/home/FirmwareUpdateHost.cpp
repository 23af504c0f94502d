/*
 * Adapts OTAManagerTest's delegate callbacks to the window's FirmwareUpdateObserver hooks,
 * skipping unset hooks. start builds a fresh Bluetooth link, installs this host as delegate and
 * begins the update. end runs on quit or destruction; it aborts only an update this host runs and
 * releases the link once none is running.
 */
#include "home/FirmwareUpdateHost.h"

#include "bluetooth/BLEModel.h"
#include "firmware/BLEFirmwareLink.h"
#include "firmware/OTAManagerTest.h"

#include <QCoreApplication>

FirmwareUpdateHost::FirmwareUpdateHost(OTAManagerTest &manager, QObject *parent)
    : QObject(parent), m_manager(manager) {
    // Before main() unwinds and the central goes with the application.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &FirmwareUpdateHost::end);
}

FirmwareUpdateHost::~FirmwareUpdateHost() {
    end();
}

void FirmwareUpdateHost::start(const FirmwareOffer &offer, const QByteArray &firmware,
                               MVNewHomeViewController::FirmwareUpdateObserver observer) {
    // Leaves a running update, its link and its observer untouched.
    if (m_manager.isUpdating())
        return;
    // Replaced only between updates, since the running one holds it.
    m_link = std::make_unique<BLEFirmwareLink>(*BLEModel::sharedManager());
    m_observer = std::move(observer);
    m_manager.setDelegate(this);
    m_manager.setBinData(firmware);
    m_manager.setBinMd5(offer.md5);
    m_manager.startUpdateOTA(*m_link);
}

bool FirmwareUpdateHost::runsTheUpdate() const {
    // Another host may have taken the manager's delegate; then the running update is not this
    // host's.
    return m_link && m_manager.isUpdating() && m_manager.delegate() == this;
}

void FirmwareUpdateHost::end() {
    if (runsTheUpdate())
        m_manager.abortUpdateOTA(OTAManagerTest::kDisconnected, QStringLiteral("link closed: Tarvo quits"));
    // Checked again, so the link is kept while the manager still reports this host's update as
    // running after the abort.
    if (!runsTheUpdate())
        m_link.reset();
}

void FirmwareUpdateHost::onOTAUpdateStart(OTAManagerTest *) {
    if (m_observer.onOTAUpdateStart)
        m_observer.onOTAUpdateStart();
}

void FirmwareUpdateHost::onOTAUpdateStatusDidChange(OTAManagerTest *, float progress) {
    if (m_observer.onOTAUpdateStatusDidChange)
        m_observer.onOTAUpdateStatusDidChange(qBound(0, int(progress), 100));
}

void FirmwareUpdateHost::onOTAUpdateStatusCompletion(OTAManagerTest *) {
    if (m_observer.onOTAUpdateStatusCompletion)
        m_observer.onOTAUpdateStatusCompletion();
}

void FirmwareUpdateHost::onOTAUpdateStatusFailure(OTAManagerTest *, const OTAError &error) {
    if (m_observer.onOTAUpdateStatusFailure)
        m_observer.onOTAUpdateStatusFailure(int(error.code));
}
