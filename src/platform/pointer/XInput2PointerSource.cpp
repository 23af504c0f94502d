#include "platform/pointer/XInput2PointerSource.h"

#include <QCursor>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstring>
// Xlib last: its macros (None, Bool, Status) break C++ headers included after it.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

XInput2PointerSource::XInput2PointerSource(const QByteArray &displayName, QObject *parent)
    : PointerSource(parent) {
    // The dot is a Qt window placed in global coordinates, which only the X11 platform offers.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        m_unavailableReason =
            qEnvironmentVariableIsEmpty("DISPLAY")
                ? QStringLiteral("no X11 display; Wayland tells no application where the pointer is "
                                 "over other applications' windows, nor lets it place a window there")
                : QStringLiteral("the application does not run on X11 (Qt platform %1; QT_QPA_PLATFORM=xcb "
                                 "runs it on XWayland)")
                      .arg(QGuiApplication::platformName());
        return;
    }
    m_display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!m_display) {
        m_unavailableReason = QStringLiteral("cannot open the X display");
        return;
    }
    int event = 0, error = 0;
    int major = 2, minor = 2; // 2.1 and later deliver raw events during other clients' grabs too
    if (!XQueryExtension(m_display, "XInputExtension", &m_xiOpcode, &event, &error) ||
        XIQueryVersion(m_display, &major, &minor) != Success || major < 2) {
        m_unavailableReason = QStringLiteral("the X server has no XInput2");
        XCloseDisplay(m_display);
        m_display = nullptr;
        return;
    }
    m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &XInput2PointerSource::readEvents);
}

XInput2PointerSource::~XInput2PointerSource() {
    delete m_notifier;
    if (m_display)
        XCloseDisplay(m_display);
}

QPoint XInput2PointerSource::position() const {
    return QCursor::pos();
}

void XInput2PointerSource::startWatching() {
    if (!m_display || m_watching)
        return;
    m_watching = true;
    selectRawMotion(true);
    m_notifier->setEnabled(true);
}

void XInput2PointerSource::stopWatching() {
    if (!m_display || !m_watching)
        return;
    m_watching = false;
    m_notifier->setEnabled(false);
    selectRawMotion(false);
    readEvents(); // drops what arrived before the server saw the new mask
}

void XInput2PointerSource::selectRawMotion(bool on) {
    unsigned char bits[XIMaskLen(XI_LASTEVENT)];
    std::memset(bits, 0, sizeof bits);
    if (on)
        XISetMask(bits, XI_RawMotion);
    XIEventMask mask;
    mask.deviceid = XIAllMasterDevices;
    mask.mask_len = sizeof bits;
    mask.mask = bits;
    XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1);
    XFlush(m_display);
}

void XInput2PointerSource::readEvents() {
    bool motion = false;
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        const XGenericEventCookie &cookie = event.xcookie;
        if (cookie.type == GenericEvent && cookie.extension == m_xiOpcode && cookie.evtype == XI_RawMotion)
            motion = true;
    }
    // One signal per batch: a fast mouse sends far more reports than the screen shows frames.
    if (motion && m_watching)
        emit moved();
}
