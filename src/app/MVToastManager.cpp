/*
 * Shows a message in a frameless, always-on-top tool window filled by one flat, styled push
 * button, centred on the primary screen's available area. The shared instance uses the scheduler
 * from Platform and is parented to the application object. Each showText call sets the text, moves
 * and shows the window, cancels the pending close task and schedules a new one kShowMs later, so
 * repeated calls restart the timer. The destructor cancels that task before deleting the window,
 * because the task's lambda touches m_window through this.
 */
#include "app/MVToastManager.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace {
constexpr QSize kToastSize(200, 100);
constexpr int kFontSize = 16;
} // namespace

MVToastManager *MVToastManager::sharedMVToastManager() {
    static MVToastManager *manager = new MVToastManager(Platform::scheduler(), QCoreApplication::instance());
    return manager;
}

MVToastManager::MVToastManager(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler),
      m_window(new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)) {
    m_window->setAttribute(Qt::WA_TranslucentBackground);
    m_window->setFixedSize(kToastSize);
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(m_window);
    m_button->setFlat(true);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFont font = m_button->font();
    font.setPixelSize(kFontSize);
    font.setWeight(QFont::Medium);
    m_button->setFont(font);
    m_button->setStyleSheet(QStringLiteral("QPushButton { background-color: rgba(0, 0, 0, 204); color: white;"
                                           " border: none; border-radius: 8px; }"));
    layout->addWidget(m_button);
}

MVToastManager::~MVToastManager() {
    m_scheduler.cancel(m_closeTask);
    delete m_window;
}

QString MVToastManager::text() const {
    return m_button->text();
}

void MVToastManager::showText(const QString &text) {
    m_button->setText(text);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The top-left corner is the area's centre minus half the fixed size; on a 1920x1080 area
        // at the origin, QRect::center gives (959, 539), so the window goes to (859, 489).
        m_window->move(area.center() - QPoint(kToastSize.width() / 2, kToastSize.height() / 2));
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();

    m_scheduler.cancel(m_closeTask);
    m_closeTask = m_scheduler.schedule(kShowMs, [this] {
        // Clearing the id first means a later cancel, from showText or the destructor, is not
        // handed the id of a task that already ran.
        m_closeTask = 0;
        m_window->close();
    });
}
