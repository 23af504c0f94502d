/*
 * Drives the magnifier key: showView and dismissView each toggle the desktop zoom once, and
 * showView also opens the instructions window unless the user opted out. The window is made on
 * first use, tracked through a QPointer and kept; notifications keep its checkbox and texts in
 * step with the preferences and interface language. The zoom, preferences and notification center
 * are held by reference and must outlive this object.
 */
#include "presenter/MVPartialZoomViewShow.h"

#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "platform/zoom/DesktopZoomFactory.h"
#include "presenter/MVMagnifierInstructionsWindow.h"
#include "presenter/MagnifierNotifications.h"
#include "presenter/PresenterLog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <utility>

MVPartialZoomViewShow *MVPartialZoomViewShow::sharedMVPartialZoomViewShow() {
    static MVPartialZoomViewShow *shared = [] {
        // The zoom lives in its own static so the reference held by the shared object never
        // dangles; both are made once, on the first call.
        static const std::unique_ptr<DesktopZoom> zoom = DesktopZoomFactory::create();
        qCInfo(lcPresenter) << "screen zoom through" << zoom->backendName();
        return new MVPartialZoomViewShow(*zoom, *MVUserInfoData::sharedMVUserInfoData(),
                                         NotificationCenter::defaultCenter());
    }();
    return shared;
}

MVPartialZoomViewShow::MVPartialZoomViewShow(DesktopZoom &zoom, MVUserInfoData &prefs,
                                             NotificationCenter &center, QObject *parent)
    : QObject(parent), m_zoom(zoom), m_prefs(prefs), m_center(center) {
    center.addObserver(this, MagnifierNotifications::kSwitchChange,
                       [this] { HadMagnifierSwitchChangeNotifation(); });
    center.addObserver(this, MagnifierNotifications::kUILanguageChange,
                       [this] { HadUILanguageChangeNotifation(); });
}

MVPartialZoomViewShow::~MVPartialZoomViewShow() {
    m_center.removeObserver(this);
    delete m_modeWindow;
}

bool MVPartialZoomViewShow::zoomAvailable() {
    if (m_zoom.isAvailable())
        return true;
    // Logs the missing zoom only the first time it is found missing.
    if (!std::exchange(m_reportedUnavailable, true))
        qCWarning(lcPresenter) << "magnifier unavailable: no way to switch the screen zoom here ("
                               << m_zoom.backendName() << ")";
    return false;
}

void MVPartialZoomViewShow::showView() {
    const bool available = zoomAvailable();
    // Without a zoom the window is the only sign that the key was heard.
    if (!m_prefs.MagnifyingSwitch())
        showMagnifierInstructionsWindow();
    if (available)
        m_zoom.toggle();
}

void MVPartialZoomViewShow::dismissView() {
    if (!zoomAvailable())
        return;
    m_zoom.toggle();
}

void MVPartialZoomViewShow::showMagnifierInstructionsWindow() {
    MVMagnifierInstructionsWindow *window = modeWindow();
    // Refreshed on each show, so the window's text follows a backend that became available or
    // unavailable.
    window->setZoomAvailable(m_zoom.isAvailable());
    window->show();
    window->raise();
}

bool MVPartialZoomViewShow::hasModeWindow() const {
    // False before the first modeWindow() call and again after the window is deleted, since
    // QPointer clears itself.
    return !m_modeWindow.isNull();
}

MVMagnifierInstructionsWindow *MVPartialZoomViewShow::modeWindow() {
    if (m_modeWindow)
        return m_modeWindow;
    m_modeWindow = new MVMagnifierInstructionsWindow(m_prefs, m_center);
    m_modeWindow->adjustSize();
    // Centred once, on the primary screen's free area; with no screen it keeps its default
    // position, and later shows keep wherever it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = m_modeWindow->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_modeWindow->move(frame.topLeft());
    }
    return m_modeWindow;
}

void MVPartialZoomViewShow::HadMagnifierSwitchChangeNotifation() {
    // Creates the window if needed so its checkbox matches a change made from elsewhere.
    modeWindow()->noMoreBtn()->setChecked(m_prefs.MagnifyingSwitch());
}

void MVPartialZoomViewShow::HadUILanguageChangeNotifation() {
    if (m_modeWindow)
        m_modeWindow->setTexts();
}
