/*
 * Turns changes of the desktop's selection into a delayed call of the panel's selection
 * translation. Every change cancels the pending task. A change from another application, while
 * enabled returns true, schedules a new task after kSettleDelayMs, so only the last change of a
 * quick series triggers. install() builds the application's trigger, parented to the selection
 * object.
 */
#include "translation/SelectionTranslateTrigger.h"

#include "app/MVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/pasteboard/PrimarySelection.h"
#include "translation/TranslateWindowController.h"
#include "translation/TranslationLog.h"

SelectionTranslateTrigger::SelectionTranslateTrigger(PrimarySelection &selection, Scheduler &scheduler,
                                                     std::function<bool()> enabled,
                                                     std::function<void()> selectionTranslate,
                                                     QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_enabled(std::move(enabled)),
      m_selectionTranslate(std::move(selectionTranslate)) {
    connect(&selection, &PrimarySelection::changed, this, &SelectionTranslateTrigger::selectionChanged);
}

SelectionTranslateTrigger::~SelectionTranslateTrigger() {
    // The scheduled lambda captures this, so cancelling here keeps it from running on a destroyed
    // object.
    m_scheduler.cancel(m_pending);
}

void SelectionTranslateTrigger::selectionChanged(bool ownedByThisApplication) {
    // A newer selection, even our own, replaces the one that was settling.
    m_scheduler.cancel(m_pending);
    m_pending = 0;
    if (ownedByThisApplication || !m_enabled())
        return;
    m_pending = m_scheduler.schedule(kSettleDelayMs, [this] {
        // Cleared before the call, so a later change does not cancel an id that has already run.
        m_pending = 0;
        m_selectionTranslate();
    });
}

namespace {
// Starts on, so the stored preference alone decides until the home window switches it off.
bool g_windowSwitch = true; // main thread only
} // namespace

void SelectionTranslateTrigger::setWindowSwitch(bool on) {
    g_windowSwitch = on;
}

void SelectionTranslateTrigger::install() {
    PrimarySelection &selection = PrimarySelection::system();
    // Read once here and captured by value, so changing the variable later has no effect.
    const bool forced = qEnvironmentVariable("TARVO_SELECTION_TRANSLATION") == QLatin1String("1");
    if (!selection.isAvailable()) {
        qCInfo(lcTranslation) << "selection translation is unavailable: the desktop has no selection";
        return;
    }
    qCInfo(lcTranslation) << "selection translation"
                          << (forced || MVUserInfoData::sharedMVUserInfoData()->wordInputSwitch() ? "on"
                                                                                                  : "off");
    new SelectionTranslateTrigger(
        selection, Platform::scheduler(),
        [forced] {
            return forced || (g_windowSwitch && MVUserInfoData::sharedMVUserInfoData()->wordInputSwitch());
        },
        [] { TranslateWindowController::shared()->selectionTranslate(); }, &selection);
}
