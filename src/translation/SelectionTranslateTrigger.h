#pragma once

#include "platform/time/Scheduler.h"

#include <QObject>
#include <functional>

class PrimarySelection;

// Starts a selection translation when the user has selected text in another application:
// 0.5 s after the last change of the desktop's selection, while the feature is switched on.
// Changes made by this application's own windows are ignored.
class SelectionTranslateTrigger : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kSettleDelayMs = 500;

    // enabled: read at every change, so that the switch takes effect at once.
    SelectionTranslateTrigger(PrimarySelection &selection, Scheduler &scheduler,
                              std::function<bool()> enabled, std::function<void()> selectionTranslate,
                              QObject *parent = nullptr);
    ~SelectionTranslateTrigger() override;

    // The application's trigger: the desktop's selection, the preferences' switch or
    // TARVO_SELECTION_TRANSLATION=1, and the shared panel.
    static void install();
    // The home window's switch: off while the window is gone, whatever the stored preference.
    static void setWindowSwitch(bool on);

private:
    void selectionChanged(bool ownedByThisApplication);

    Scheduler &m_scheduler;
    std::function<bool()> m_enabled;
    std::function<void()> m_selectionTranslate;
    Scheduler::TaskId m_pending = 0;
};
