#pragma once

#include "assistant/MVWebViewWindowController.h"
#include "platform/time/Scheduler.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>

class AssistantChannel;

// The helper program's end of the channel: shows, closes and scripts the assistant window as tarvo
// asks, passes the page's device query and toasts to tarvo, and ends the program once the window
// stayed closed for kIdleExitMs, or when tarvo is gone.
class AssistantHelper : public QObject {
    Q_OBJECT
public:
    // The program returns its memory once the window stayed closed this long.
    static constexpr qint64 kIdleExitMs = 5 * 60 * 1000;
    // The longest wait for the window to be focused before it is reported shown anyway.
    static constexpr qint64 kFocusWaitMs = 1500;
    // Device queries waiting for tarvo's answer at once; the oldest is dropped beyond.
    static constexpr std::size_t kMostPendingQueries = 16;

    // window: the window's collaborators; its start address, device query and toasts are filled
    // in here. quit ends the program.
    AssistantHelper(AssistantChannel *channel, MVWebViewWindowController::Collaborators window,
                    std::function<void()> quit, QObject *parent = nullptr);
    ~AssistantHelper() override;

    MVWebViewWindowController &controller() { return *m_controller; }

private:
    void handleMessage(const QString &op, const QJsonObject &message);
    void show(const QJsonObject &message);
    void reportShownWhenFocused();
    void reportShown(bool focused);
    void startIdleTimer();
    void exitIdle();
    void refuse(const QString &reason);

    QPointer<AssistantChannel> m_channel;
    Scheduler &m_scheduler;
    std::function<void()> m_quit;
    QUrl m_startAddress;
    QUrl m_assistant;
    std::unique_ptr<MVWebViewWindowController> m_controller;
    std::map<qint64, std::function<void(const QJsonObject &)>> m_queries;
    qint64 m_nextQuery = 0;
    Scheduler::TaskId m_idleTimer = 0;
    Scheduler::TaskId m_focusTimer = 0;
    QMetaObject::Connection m_focusWatch;
    bool m_awaitingFocus = false;
    bool m_quitting = false;
};
