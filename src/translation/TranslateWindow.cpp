/*
 * A frameless, always-on-top tool window that hosts the translation panel's content view and
 * stands in for the window manager's decorations. It paints the content through one of two style
 * sheets and rounds its corners with a mask redone on every resize. It resizes from its left,
 * right and bottom edges, moves when dragged by its background, and hides on Escape. Its shown,
 * hidden and deactivated signals are what the panel's controller listens to.
 */
#include "translation/TranslateWindow.h"

#include "app/XLTLocalizedString.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// Colours of the content. The light panel has a faint border too: frameless windows get no
// shadow from X11 window managers, and white on white would have no edge.
const QString kLightStyle = QStringLiteral(R"(
QWidget#contentView { background: #FFFFFF; border: 1px solid #DCDFE6; border-radius: 4px; }
QWidget { color: #333333; }
QFrame#queryView { background: #FFFFFF; border: 1px solid #DCDFE6; border-radius: 4px; }
QPlainTextEdit, QTextEdit { background: transparent; border: none; color: #333333;
    selection-background-color: #2F7BF5; selection-color: #FFFFFF; }
QLabel#resultStateLabel { color: #8A8F99; }
QFrame#resultView { background: #F5F7FA; border: none; border-radius: 4px; }
QComboBox { combobox-popup: 0; background: #FFFFFF; color: #333333; border: 1px solid #DCDFE6; border-radius: 4px; padding: 0 6px; }
QComboBox::drop-down { border: none; width: 16px; }
QComboBox::down-arrow { image: url(:/images/menu_arrow.svg); width: 10px; height: 10px; }
QComboBox QAbstractItemView::item { min-height: 22px; padding: 0 4px; }
QComboBox QAbstractItemView { background: #FFFFFF; color: #333333; selection-background-color: #2F7BF5;
    selection-color: #FFFFFF; }
QToolButton { border: none; border-radius: 4px; background: transparent; }
QToolButton:hover { background: rgba(0, 0, 0, 0.06); }
QToolTip { background: #FFFFFF; color: #333333; border: 1px solid #DCDFE6; }
)");
// Holds the same rules as the light sheet with dark colours. Selectors such as contentView,
// queryView and resultView apply only to widgets given those object names.
const QString kDarkStyle = QStringLiteral(R"(
QWidget#contentView { background: #26292C; border: 1px solid rgba(255, 255, 255, 38); border-radius: 4px; }
QWidget { color: #E6E6E6; }
QFrame#queryView { background: #26292C; border: 1px solid rgba(255, 255, 255, 38); border-radius: 4px; }
QPlainTextEdit, QTextEdit { background: transparent; border: none; color: #E6E6E6;
    selection-background-color: #2F7BF5; selection-color: #FFFFFF; }
QLabel#resultStateLabel { color: #9DA3AD; }
QFrame#resultView { background: #303438; border: none; border-radius: 4px; }
QComboBox { combobox-popup: 0; background: #303438; color: #E6E6E6; border: 1px solid rgba(255, 255, 255, 38); border-radius: 4px;
    padding: 0 6px; }
QComboBox::drop-down { border: none; width: 16px; }
QComboBox::down-arrow { image: url(:/images/menu_arrow.svg); width: 10px; height: 10px; }
QComboBox QAbstractItemView::item { min-height: 22px; padding: 0 4px; }
QComboBox QAbstractItemView { background: #303438; color: #E6E6E6; selection-background-color: #2F7BF5;
    selection-color: #FFFFFF; }
QToolButton { border: none; border-radius: 4px; background: transparent; }
QToolButton:hover { background: rgba(255, 255, 255, 0.10); }
QToolTip { background: #303438; color: #E6E6E6; border: 1px solid rgba(255, 255, 255, 38); }
)");
} // namespace

// Without a frame, the window supplies its own moving, resizing and corner shape below.
TranslateWindow::TranslateWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TranslateWindow"));
    setWindowTitle(XLTLocalizedString::xltAppLocalizedString("划词翻译"));
    m_contentView = new QWidget;
    m_contentView->setObjectName(QStringLiteral("contentView"));
    // A plain QWidget paints a style sheet's background and border only with this attribute set.
    m_contentView->setAttribute(Qt::WA_StyledBackground);
    // Moves over the background reach the panel, which shows the resize cursors at its edges.
    m_contentView->setMouseTracking(true);
    setMouseTracking(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_contentView);
    // The light sheet applies until a caller asks for dark.
    setDarkAppearance(false);
}

void TranslateWindow::setDarkAppearance(bool dark) {
    m_dark = dark;
    setStyleSheet(dark ? kDarkStyle : kLightStyle);
}

void TranslateWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    emit shown();
}

void TranslateWindow::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    emit hidden();
}

void TranslateWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // Emitted only for a loss of activation while still visible, so hiding the panel does not also
    // report a deactivation.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        emit deactivated();
}

void TranslateWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Without a compositor a translucent window shows black corners; a mask rounds them off.
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

// Points within kResizeBorder of the left, right or bottom count as edges, and a bottom corner
// gives two. There is no top edge, so a press near the top moves the panel instead.
Qt::Edges TranslateWindow::edgesAt(const QPoint &point) const {
    Qt::Edges edges;
    if (point.x() < kResizeBorder)
        edges |= Qt::LeftEdge;
    if (point.x() >= width() - kResizeBorder)
        edges |= Qt::RightEdge;
    if (point.y() >= height() - kResizeBorder)
        edges |= Qt::BottomEdge;
    return edges;
}

void TranslateWindow::mouseMoveEvent(QMouseEvent *event) {
    const Qt::Edges edges = edgesAt(event->position().toPoint());
    // Diagonal cursors for the two bottom corners, horizontal for a side, vertical for the bottom
    // alone; elsewhere the cursor is reset.
    if (edges == (Qt::BottomEdge | Qt::RightEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if (edges == (Qt::BottomEdge | Qt::LeftEdge))
        setCursor(Qt::SizeBDiagCursor);
    else if (edges & (Qt::LeftEdge | Qt::RightEdge))
        setCursor(Qt::SizeHorCursor);
    else if (edges)
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}

void TranslateWindow::mousePressEvent(QMouseEvent *event) {
    // Frameless, the panel has no borders of the window manager's: its own edges resize it and
    // its background moves it.
    if (event->button() == Qt::LeftButton && windowHandle()) {
        const Qt::Edges edges = edgesAt(event->position().toPoint());
        // If the platform cannot start the system resize or move, the press falls through to the
        // default handling.
        if (edges ? windowHandle()->startSystemResize(edges) : windowHandle()->startSystemMove()) {
            event->accept();
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void TranslateWindow::keyPressEvent(QKeyEvent *event) {
    // Hiding emits hidden, which also stops the controller's monitoring.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}
