/*
 * Shows the application's version, an after-sale logo with contact texts, and an update button
 * that stays hidden until the update checker reports a newer version. showUpdateButton recomputes
 * the button's visibility, both right after a requested check and on each checkFinished signal
 * from the checker.
 */
#include "home/MVAboutUsView.h"

#include "app/MVUserInfoData.h"
#include "app/XLTLocalizedString.h"
#include "maintenance/CheckUpdateInfo.h"
#include "ui_MVAboutUsView.h"

#include <QIcon>

MVAboutUsView::MVAboutUsView(std::shared_ptr<const HomeCollaborators> collaborators, QWidget *parent)
    : HomePage(std::move(collaborators), parent), m_ui(std::make_unique<Ui::MVAboutUsView>()) {
    m_ui->setupUi(this);
    m_ui->logoImgView->setPixmap(image(QStringLiteral("after_sale")).pixmap(120, 120));
    m_ui->checkUpdateBtn->hide();
    // A click does nothing unless a newer version is already known; it then clears the stored
    // no-remind version before checking again.
    connect(m_ui->checkUpdateBtn, &QAbstractButton::clicked, this, [this] {
        if (!c().updates || !c().updates->getNewVersion())
            return;
        if (c().prefs)
            c().prefs->setNoRemindVersion(QString());
        c().updates->checkVersion();
    });
    if (c().updates)
        connect(c().updates, &CheckUpdateInfo::checkFinished, this, &MVAboutUsView::showUpdateButton);
}

// Defined here, where Ui::MVAboutUsView is complete, so that the unique_ptr can destroy it.
MVAboutUsView::~MVAboutUsView() = default;

void MVAboutUsView::fillTexts() {
    setTexts({
        {m_ui->aboutTitleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "关于我们")},
        {m_ui->versionSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "版本信息")},
        {m_ui->supportSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "技术支持")},
        {m_ui->afterSaleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "售后技术服务：")},
        {m_ui->supportNoteLb,
         QT_TRANSLATE_NOOP("XLTLocalizedString",
                           "如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。")},
        {m_ui->checkUpdateBtn, QT_TRANSLATE_NOOP("XLTLocalizedString", "检查更新")},
    });
    m_ui->versionLb->setText(QStringLiteral("V%1").arg(c().appVersion));
    m_ui->logoImgView->setAccessibleName(XLTLocalizedString::xltAppLocalizedString("售后技术服务："));
    nameButtons();
    alignFormLabels();
}

void MVAboutUsView::load() {
    observe(QStringLiteral("HadDeviceSnInfoNotification"), [this] {
        if (c().prefs)
            m_ui->logoImgView->show();
    });
}

void MVAboutUsView::checkForUpdates() {
    if (!c().updates)
        return;
    c().updates->checkVersion();
    // Shows the state known now; the result of this check arrives later through checkFinished.
    showUpdateButton();
}

void MVAboutUsView::showUpdateButton() {
    m_ui->checkUpdateBtn->setVisible(c().updates && c().updates->getNewVersion());
}
