#pragma once

#include "platform/time/Scheduler.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <functional>

class Clock;
class PointerSource;
class QWidget;

// The laser dot: a small coloured window at the pointer that follows it over every
// application and screen while the laser key is held. It never takes the keyboard focus nor
// the pointer's clicks. While hidden it watches nothing. Main thread only.
class MVRedDotViewShow : public QObject {
    Q_OBJECT
public:
    static constexpr double kBaseHalfWidth = 15;
    static constexpr int kCornerRadius = 15;

    // What the dot reads from the preferences at each use.
    struct Preferences {
        std::function<QColor()> digitalLaserColor;
        std::function<double()> largeNum;
    };

    static MVRedDotViewShow *sharedMVRedDotViewShow();

    MVRedDotViewShow(PointerSource &pointer, Scheduler &scheduler, Clock &clock, Preferences preferences,
                     QObject *parent = nullptr);
    ~MVRedDotViewShow() override;

    // The dot window, created on first call and kept.
    QWidget *speechWindow();
    void showView();
    void dismissView();
    // Starts following the pointer; called by showView.
    void beginEventMonitor();

    bool isShown() const { return m_shown; }
    // The dot's geometry for a pointer position and size factor: a square of side
    // 2 × 15 × factor, centred on the pointer.
    static QRect dotGeometry(QPoint pointer, double largeNum);
    // Where the dot cannot follow the pointer on the desktop of this environment, for the log
    // once; empty where it follows everywhere.
    static QString followLimitation(const QProcessEnvironment &environment);
    // The shortest time between two moves of the window: half a frame of the display.
    qint64 followIntervalMs() const { return m_followIntervalMs; }
    // How often the pointer is looked at while shown, for moves no device made: one frame.
    qint64 pollIntervalMs() const { return m_pollIntervalMs; }

private:
    void followPointer();
    void moveToPointer();
    void stopFollowing();
    void scheduleFollow(qint64 delayMs);

    PointerSource &m_pointer;
    Scheduler &m_scheduler;
    Clock &m_clock;
    Preferences m_preferences;
    QWidget *m_speechWindow = nullptr;
    bool m_shown = false;
    bool m_reportedUnavailable = false;
    bool m_reportedLimitation = false;
    qint64 m_followIntervalMs = 8;
    qint64 m_pollIntervalMs = 16;
    qint64 m_followDueMs = 0;
    qint64 m_lastMoveMs = 0;
    int m_maskSide = 0;
    Scheduler::TaskId m_followTask = 0;
};
