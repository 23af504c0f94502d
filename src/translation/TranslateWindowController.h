#pragma once

#include "translation/Selection.h"
#include "translation/TranslateViewController.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <memory>

class DarkModeManager;
class TranslateWindow;

// Owns the translation panel and its content, positions the panel near the pointer and
// translates the user's selection. Main thread only.
class TranslateWindowController : public QObject {
    Q_OBJECT
public:
    using PointerSource = std::function<QPoint()>;

    struct Collaborators {
        TranslateViewController::Collaborators content;
        Selection selection;
        // The pointer in desktop coordinates.
        PointerSource pointer;
        // The desktop's appearance, followed for as long as the panel exists; none: light.
        DarkModeManager *appearance = nullptr;
    };

    // The application's panel, over the shared services, built on first use.
    static TranslateWindowController *shared();

    explicit TranslateWindowController(Collaborators collaborators, QObject *parent = nullptr);
    ~TranslateWindowController() override;

    // Translates the current selection in a panel at the pointer once its owner has answered;
    // an empty selection, or none in time, does nothing.
    void selectionTranslate();
    // Positions the panel at the pointer unless it is shown and pinned.
    void ensureShowAtMouseLocation();
    void showAtMouseLocation();

    // The panel's top-left corner for a pointer position: the pointer, moved so that the panel
    // stays kScreenMargin inside the visible frame.
    static QPoint clampedTopLeft(const QPoint &pointer, const QSize &panel, const QRect &visibleFrame);

    TranslateWindow *window() const { return m_window.get(); }
    TranslateViewController *viewController() const { return m_viewController; }
    bool hadShow() const { return m_hadShow; }

private:
    void translateSelection(const QString &text);

    Selection m_selection;
    PointerSource m_pointer;
    TranslateViewController::ScreenSource m_screens;
    std::unique_ptr<TranslateWindow> m_window;
    TranslateViewController *m_viewController = nullptr;
    bool m_hadShow = false;
};
