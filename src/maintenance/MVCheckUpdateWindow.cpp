/*
 * Builds the update offer window from its designer form, with a header image whose corners are
 * rounded. Its two buttons are only relayed as noUpdateRequested and gotoUpdateRequested; the
 * window does not act on them itself. showRelease fills every text from the two versions and the
 * release notes and copies those texts into accessible names. It then fits the window to its
 * contents and centres it on the primary screen.
 */
#include "maintenance/MVCheckUpdateWindow.h"

#include "app/AppIcon.h"
#include "app/XLTLocalizedString.h"
#include "ui_MVCheckUpdateWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {
// Draws the source onto a transparent pixmap of the same size through a rounded-rectangle clip, so
// the corners outside the radius stay transparent. Antialiasing smooths the clipped edge.
QPixmap rounded(const QPixmap &source, qreal radius) {
    QPixmap out(source.size());
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(out.rect()), radius, radius);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, source);
    return out;
}
} // namespace

MVCheckUpdateWindow::MVCheckUpdateWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::MVCheckUpdateWindow>()) {
    m_ui->setupUi(this);
    setWindowIcon(AppIcon::icon());
    // The header icon is rendered at 420 by 96 pixels, with its corners rounded at radius 5.
    m_ui->headView->setPixmap(
        rounded(QIcon(QStringLiteral(":/images/update_head.svg")).pixmap(QSize(420, 96)), 5));
    QFont notes = m_ui->imfomationTextView->font();
    notes.setPixelSize(16);
    m_ui->imfomationTextView->setFont(notes);
    connect(m_ui->NoUpdateBtn, &QPushButton::clicked, this, &MVCheckUpdateWindow::noUpdateRequested);
    connect(m_ui->goToUpdateBtn, &QPushButton::clicked, this, &MVCheckUpdateWindow::gotoUpdateRequested);
}

MVCheckUpdateWindow::~MVCheckUpdateWindow() = default;

void MVCheckUpdateWindow::showRelease(const QString &newVersion, const QString &currentVersion,
                                      const QString &notes) {
    setWindowTitle(XLTLocalizedString::xltAppLocalizedString("发现新版本"));
    m_ui->subtitleLb->setText(XLTLocalizedString::xltAppLocalizedString("新版本号%1，您当前版本号为%2。")
                                  .arg(newVersion, currentVersion));
    m_ui->imfomationTextView->setText(notes);
    m_ui->NoUpdateBtn->setText(XLTLocalizedString::xltAppLocalizedString("暂不更新"));
    m_ui->goToUpdateBtn->setText(XLTLocalizedString::xltAppLocalizedString("立即更新"));
    m_ui->NoUpdateBtn->setAccessibleName(m_ui->NoUpdateBtn->text());
    m_ui->goToUpdateBtn->setAccessibleName(m_ui->goToUpdateBtn->text());
    m_ui->headView->setAccessibleName(windowTitle());
    m_ui->imfomationTextView->setAccessibleName(notes);
    // The window is resized before it is centred, so the offset uses its size after the new texts.
    // With no primary screen the window keeps its position.
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
