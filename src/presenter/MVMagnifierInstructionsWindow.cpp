#include "presenter/MVMagnifierInstructionsWindow.h"

#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "app/XLTLocalizedString.h"
#include "platform/desktop/PassiveWindow.h"
#include "presenter/MagnifierNotifications.h"
#include "ui_MVMagnifierInstructionsWindow.h"

#include <QIcon>
#include <QLayout>
#include <algorithm>

namespace {
constexpr int kTitleLines = 2;
const QSize kPictureSize(432, 150);
} // namespace

MVMagnifierInstructionsWindow::MVMagnifierInstructionsWindow(MVUserInfoData &prefs,
                                                             NotificationCenter &center, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::MVMagnifierInstructionsWindow>()),
      m_prefs(prefs), m_center(center) {
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("Tarvo"));
    // Shown when the magnifier key is pressed over another application, which keeps the focus.
    PassiveWindow::apply(this);
    m_ui->pictureView->setPixmap(
        QIcon(QStringLiteral(":/images/MagnifierInstructions.svg")).pixmap(kPictureSize, devicePixelRatio()));
    m_ui->titleLabel->setMaximumHeight(m_ui->titleLabel->fontMetrics().lineSpacing() * kTitleLines);
    // The same check images as the settings window's switches, not the style's own box.
    m_ui->noMoreBtn->setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: 18px; height: 18px; }"
                       "QCheckBox::indicator:checked { image: url(:/images/check_sel.svg); }"
                       "QCheckBox::indicator:unchecked { image: url(:/images/check_nor.svg); }"));
    m_ui->noMoreBtn->setChecked(m_prefs.MagnifyingSwitch());
    setTexts();
    connect(m_ui->okButton, &QPushButton::clicked, this, &MVMagnifierInstructionsWindow::closeWindowAction);
    connect(m_ui->noMoreBtn, &QCheckBox::clicked, this, &MVMagnifierInstructionsWindow::setSwitch);
}

MVMagnifierInstructionsWindow::~MVMagnifierInstructionsWindow() = default;

QLabel *MVMagnifierInstructionsWindow::titleLabel() const {
    return m_ui->titleLabel;
}
QPushButton *MVMagnifierInstructionsWindow::okButton() const {
    return m_ui->okButton;
}
QCheckBox *MVMagnifierInstructionsWindow::noMoreBtn() const {
    return m_ui->noMoreBtn;
}

void MVMagnifierInstructionsWindow::setTexts() {
    // The desktop's own names of its settings, not another system's.
    m_ui->titleLabel->setText(
        m_zoomAvailable
            ? XLTLocalizedString::xltAppLocalizedString("使用放大镜功能请先前往：设置 - 无障碍，进行如下设置")
            : XLTLocalizedString::xltAppLocalizedString("此桌面没有可供Tarvo开关的屏幕缩放功能"));
    m_ui->okButton->setText(XLTLocalizedString::xltAppLocalizedString("知道了"));
    m_ui->noMoreBtn->setText(XLTLocalizedString::xltAppLocalizedString("不再弹出"));
}

void MVMagnifierInstructionsWindow::setZoomAvailable(bool available) {
    if (available == m_zoomAvailable)
        return;
    m_zoomAvailable = available;
    // The picture shows the settings, which are of no use without a zoom.
    m_ui->pictureView->setVisible(available);
    setTexts();
    // Keeps its width, so that the text stays within its two lines; only the height follows.
    const int keptWidth = std::max(width(), minimumSizeHint().width());
    layout()->activate();
    const int neededHeight = hasHeightForWidth() ? heightForWidth(keptWidth) : sizeHint().height();
    resize(keptWidth, std::max(neededHeight, minimumSizeHint().height()));
}

void MVMagnifierInstructionsWindow::closeWindowAction() {
    hide();
}

void MVMagnifierInstructionsWindow::setSwitch() {
    m_prefs.setMagnifyingSwitch(m_ui->noMoreBtn->isChecked());
    m_center.post(MagnifierNotifications::kSwitchChange);
}
