#include "presenter/MVRedDotViewShow.h"

#include "platform/desktop/PassiveWindow.h"

#include "app/MVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/pointer/XInput2PointerSource.h"
#include "platform/time/Clock.h"
#include "presenter/PresenterLog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr double kDefaultLargeNum = 1.5;
// A stored factor beyond this would cover the screen with a window nobody can click through
// to see; the home page offers far smaller ones.
constexpr double kMaxLargeNum = 10;
constexpr double kFallbackRefreshRate = 60;

double usableLargeNum(double largeNum) {
    if (!std::isfinite(largeNum) || largeNum <= 0)
        return kDefaultLargeNum;
    return std::min(largeNum, kMaxLargeNum);
}

QRegion roundedSquare(int side) {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, side, side), MVRedDotViewShow::kCornerRadius,
                        MVRedDotViewShow::kCornerRadius);
    return QRegion(path.toFillPolygon().toPolygon());
}

// The dot paints itself onto a transparent window. A compositor, XWayland's among them, shows
// the window's alpha but ignores its X shape, so a mask alone left opaque square corners; the
// mask still cuts them where no compositor runs.
class DotWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Window));
        painter.drawRoundedRect(QRectF(rect()), MVRedDotViewShow::kCornerRadius,
                                MVRedDotViewShow::kCornerRadius);
    }
};
} // namespace

MVRedDotViewShow *MVRedDotViewShow::sharedMVRedDotViewShow() {
    static MVRedDotViewShow *shared = [] {
        auto *pointer = new XInput2PointerSource;
        MVUserInfoData *prefs = MVUserInfoData::sharedMVUserInfoData();
        auto *dot = new MVRedDotViewShow(
            *pointer, Platform::scheduler(), Platform::clock(),
            {[prefs] { return prefs->digitalLaserColor(); }, [prefs] { return prefs->largeNum(); }});
        pointer->setParent(dot);
        return dot;
    }();
    return shared;
}

MVRedDotViewShow::MVRedDotViewShow(PointerSource &pointer, Scheduler &scheduler, Clock &clock,
                                   Preferences preferences, QObject *parent)
    : QObject(parent), m_pointer(pointer), m_scheduler(scheduler), m_clock(clock),
      m_preferences(std::move(preferences)) {
    connect(&m_pointer, &PointerSource::moved, this, &MVRedDotViewShow::followPointer);
}

MVRedDotViewShow::~MVRedDotViewShow() {
    stopFollowing();
    delete m_speechWindow;
}

QRect MVRedDotViewShow::dotGeometry(QPoint pointer, double largeNum) {
    const int side = std::max(1, int(std::lround(2 * kBaseHalfWidth * usableLargeNum(largeNum))));
    return QRect(pointer.x() - side / 2, pointer.y() - side / 2, side, side);
}

QString MVRedDotViewShow::followLimitation(const QProcessEnvironment &environment) {
    // XWayland hears of the pointer only while it is over one of its own windows.
    if (environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return {};
    return QStringLiteral("on a Wayland desktop the dot follows the pointer over X windows only; over native "
                          "Wayland windows it stays where the pointer left the last X window");
}

QWidget *MVRedDotViewShow::speechWindow() {
    if (m_speechWindow)
        return m_speechWindow;
    // Override-redirect on X11: above managed and full-screen windows, on every workspace,
    // moved without a round trip through the window manager, and never animated by it.
    m_speechWindow = new DotWindow;
    PassiveWindow::apply(m_speechWindow, Qt::WindowTransparentForInput);
    m_speechWindow->setObjectName(QStringLiteral("speechWindow"));
    m_speechWindow->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_speechWindow->setAttribute(Qt::WA_TranslucentBackground);
    m_speechWindow->setGeometry(dotGeometry(QPoint(0, 0), m_preferences.largeNum()));
    return m_speechWindow;
}

void MVRedDotViewShow::showView() {
    if (!m_pointer.isAvailable()) {
        if (!std::exchange(m_reportedUnavailable, true))
            qCWarning(lcPresenter) << "laser dot unavailable:" << m_pointer.unavailableReason();
        return;
    }
    if (!std::exchange(m_reportedLimitation, true)) {
        if (const QString limitation = followLimitation(QProcessEnvironment::systemEnvironment());
            !limitation.isEmpty())
            qCInfo(lcPresenter).noquote() << "laser dot:" << limitation;
    }
    QWidget *window = speechWindow();
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, m_preferences.digitalLaserColor());
    window->setPalette(palette);

    const QPoint pointer = m_pointer.position();
    const QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const double refreshRate =
        screen && screen->refreshRate() > 1 ? screen->refreshRate() : kFallbackRefreshRate;
    // Two moves a frame keep the dot within one frame of the pointer and never cost more.
    m_followIntervalMs = std::max<qint64>(1, qint64(500.0 / refreshRate));
    m_pollIntervalMs = std::max<qint64>(1, qint64(1000.0 / refreshRate));

    moveToPointer();
    window->show();
    window->raise();
    m_shown = true;
    beginEventMonitor();
}

void MVRedDotViewShow::beginEventMonitor() {
    m_pointer.startWatching(); // a second call keeps the one watch
    // Motion reports only what the devices did: a pointer warped by the window manager or an
    // application is found by looking once a frame.
    if (!m_followTask)
        scheduleFollow(m_pollIntervalMs);
}

void MVRedDotViewShow::dismissView() {
    stopFollowing();
    if (m_pointer.isAvailable())
        speechWindow()->hide();
    m_shown = false;
}

void MVRedDotViewShow::stopFollowing() {
    m_pointer.stopWatching();
    if (m_followTask)
        m_scheduler.cancel(std::exchange(m_followTask, 0));
}

void MVRedDotViewShow::followPointer() {
    if (!m_shown)
        return;
    const qint64 now = m_clock.monotonicMs();
    const qint64 sinceLastMove = now - m_lastMoveMs;
    if (sinceLastMove >= m_followIntervalMs) {
        moveToPointer();
        return;
    }
    // The look that is due reads the newest position; it only has to come soon enough.
    const qint64 delay = m_followIntervalMs - sinceLastMove;
    if (m_followTask && m_followDueMs <= now + delay)
        return;
    if (m_followTask)
        m_scheduler.cancel(std::exchange(m_followTask, 0));
    scheduleFollow(delay);
}

void MVRedDotViewShow::scheduleFollow(qint64 delayMs) {
    m_followDueMs = m_clock.monotonicMs() + delayMs;
    m_followTask = m_scheduler.schedule(delayMs, [this] {
        m_followTask = 0;
        if (!m_shown)
            return;
        moveToPointer();
        scheduleFollow(m_pollIntervalMs);
    });
}

void MVRedDotViewShow::moveToPointer() {
    const QRect geometry = dotGeometry(m_pointer.position(), m_preferences.largeNum());
    QWidget *window = speechWindow();
    if (m_shown && geometry == window->geometry())
        return; // the pointer rests: nothing to tell the server
    if (m_maskSide != geometry.width()) {
        m_maskSide = geometry.width();
        window->setMask(roundedSquare(m_maskSide));
    }
    window->setGeometry(geometry);
    m_lastMoveMs = m_clock.monotonicMs();
}
