/*
 * Builds and drives the single translation panel. shared() assembles the translation service,
 * configuration, pasteboard, desktop opener, usage reporting and screen list into one controller
 * parented to the application object. The constructor hands the content collaborators to a
 * TranslateViewController, which loads itself into the owned TranslateWindow, and keeps the
 * panel's light or dark look in step with the desktop. selectionTranslate asks the selection for
 * its text asynchronously; a non-blank answer shows the panel near the pointer, refills its texts
 * and starts the translation. Placement picks the screen under the pointer and clamps the panel
 * inside that screen's available area.
 */
#include "translation/TranslateWindowController.h"

#include "app/DarkModeManager.h"
#include "cloud/MVHttpRequestManager.h"
#include "cloud/MVStatisticalEventModel.h"
#include "platform/desktop/DesktopOpener.h"
#include "platform/pasteboard/Pasteboard.h"
#include "platform/pasteboard/PrimarySelection.h"
#include "translation/BaiduTranslate.h"
#include "translation/Configuration.h"
#include "translation/TranslateWindow.h"
#include "translation/TranslationLog.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {
// The web page of the translation service, opened from the link button.
constexpr const char *kTranslateSite = "https://fanyi.baidu.com";

// Lists each screen's full geometry together with its available geometry. It is asked anew on
// every placement, so screens added or removed later are counted.
QList<TranslateViewController::ScreenArea> desktopScreens() {
    QList<TranslateViewController::ScreenArea> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append({screen->geometry(), screen->availableGeometry()});
    return screens;
}

// Copies each field of the usage record into a statistical event and posts it through the shared
// request manager, with the two trailing arguments left default-constructed.
void sendUsageEvent(const TranslateViewController::UsageEvent &usage) {
    MVStatisticalEventModel event;
    event.setEventTypeId(usage.eventTypeId);
    event.setEventTypeName(usage.eventTypeName);
    event.setEventInfo(usage.eventInfo);
    event.setIdentifyLang(usage.identifyLang);
    event.setTranslationLang(usage.translationLang);
    MVHttpRequestManager::sharedMVHttpRequestManager()->sendPostRequestWithStatisticalModel(event, {}, {});
}
} // namespace

TranslateWindowController *TranslateWindowController::shared() {
    // Because of the function-local static, the controller is built on the first call only, and
    // later calls return the same pointer. Its parent is the application object, so it is deleted
    // along with it.
    static TranslateWindowController *controller = [] {
        std::vector<std::unique_ptr<Translate>> services;
        services.push_back(std::make_unique<BaiduTranslate>(
            *MVHttpRequestManager::sharedMVHttpRequestManager(), QString::fromLatin1(kTranslateSite)));
        auto *created = new TranslateWindowController(
            Collaborators{
                TranslateViewController::Collaborators{std::move(services), *Configuration::shared(),
                                                       Pasteboard::general(), DesktopOpener::shared(),
                                                       sendUsageEvent, desktopScreens},
                Selection(PrimarySelection::system()),
                [] { return QCursor::pos(); },
                DarkModeManager::shared(),
            },
            QCoreApplication::instance());
        return created;
    }();
    return controller;
}

// m_screens is copied in the initializer list, which runs before the body moves
// collaborators.content into the view controller; copying it afterwards would read a moved-from
// function.
TranslateWindowController::TranslateWindowController(Collaborators collaborators, QObject *parent)
    : QObject(parent), m_selection(collaborators.selection), m_pointer(std::move(collaborators.pointer)),
      m_screens(collaborators.content.screens), m_window(std::make_unique<TranslateWindow>()) {
    m_viewController = new TranslateViewController(std::move(collaborators.content), this);
    m_viewController->loadIntoWindow(m_window.get());
    if (collaborators.appearance) {
        // Every change while the panel lives, not only the appearance at its start.
        collaborators.appearance->excuteLight(
            this,
            [](QObject *owner) {
                // The callbacks receive the owner instead of capturing this. The cast yields null
                // for anything that is not this controller, and then nothing changes.
                if (auto *self = qobject_cast<TranslateWindowController *>(owner))
                    self->m_window->setDarkAppearance(false);
            },
            [](QObject *owner) {
                if (auto *self = qobject_cast<TranslateWindowController *>(owner))
                    self->m_window->setDarkAppearance(true);
            });
    }
}

// Defined here, where TranslateWindow is a complete type, so the unique_ptr can delete it; the
// header only forward-declares the class.
TranslateWindowController::~TranslateWindowController() = default;

void TranslateWindowController::selectionTranslate() {
    // The QPointer becomes null if the controller is destroyed before the selection answers. That
    // case, a missing answer (nullopt) and whitespace-only text all return without showing
    // anything.
    m_selection.getText([self = QPointer(this)](const std::optional<QString> &text) {
        if (!self || !text || text->trimmed().isEmpty())
            return;
        self->translateSelection(*text);
    });
}

void TranslateWindowController::translateSelection(const QString &text) {
    qCInfo(lcTranslation).noquote() << "translating the selection" << loggedText(text);
    // The panel is placed and shown before the view controller refills its texts and starts the
    // request.
    ensureShowAtMouseLocation();
    m_viewController->fillTexts();
    m_viewController->translateText(text);
}

void TranslateWindowController::ensureShowAtMouseLocation() {
    // The first call always places the panel. Later calls move it to the pointer whenever it is
    // hidden or not pinned.
    if (!m_hadShow)
        showAtMouseLocation();
    // A pinned panel stays where the user left it.
    if (!(m_window->isVisible() && m_viewController->configuration().isPin()))
        showAtMouseLocation();
}

QPoint TranslateWindowController::clampedTopLeft(const QPoint &pointer, const QSize &panel,
                                                 const QRect &visibleFrame) {
    // Example with margin m, a 400×300 panel and visible frame (0, 0, 1440, 900): a pointer at
    // (1430, 880) gives x = min(max(1430, m), 1040 − m) = 1040 − m and y = max(min(880, 600 − m),
    // m) = 600 − m. The right bound is applied last for x and the top bound last for y, so a panel
    // larger than the frame sticks out to the left or bottom.
    constexpr int margin = TranslateViewController::kScreenMargin;
    int x = std::max(pointer.x(), visibleFrame.x() + margin);
    x = std::min(x, visibleFrame.x() + visibleFrame.width() - panel.width() - margin);
    int y = std::min(pointer.y(), visibleFrame.y() + visibleFrame.height() - panel.height() - margin);
    y = std::max(y, visibleFrame.y() + margin);
    return {x, y};
}

void TranslateWindowController::showAtMouseLocation() {
    // Set first, so ensureShowAtMouseLocation treats the panel as placed from now on.
    m_hadShow = true;
    const QPoint pointer = m_pointer();
    // An unset screen source counts as no screens at all.
    const std::optional<TranslateViewController::ScreenArea> screen =
        TranslateViewController::screenContaining(
            m_screens ? m_screens() : QList<TranslateViewController::ScreenArea>(), pointer);
    // When no screen contains the pointer, the panel keeps its previous position.
    if (screen)
        m_window->move(clampedTopLeft(pointer, m_window->size(), screen->visibleFrame));
    m_window->show();
    // Raising and activating bring the panel to the front with the keyboard focus, so that a later
    // click in another window deactivates it.
    m_window->raise();
    m_window->activateWindow();
}
