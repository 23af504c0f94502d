#include "home/MVSettingView.h"

#include "app/MVLanguageManager.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "app/XLTLocalizedString.h"
#include "ui_MVSettingView.h"

namespace {
const QString kUILanguageNotification = QStringLiteral("HadUILanguageChangeNotifation");
} // namespace

MVSettingView::MVSettingView(std::shared_ptr<const HomeCollaborators> collaborators, QWidget *parent)
    : HomePage(std::move(collaborators), parent), m_ui(std::make_unique<Ui::MVSettingView>()) {
    m_ui->setupUi(this);
    for (QComboBox *box : findChildren<QComboBox *>()) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            if (!m_filling)
                doSelectPopUpButton(box);
        });
    }
    connect(m_ui->bootUpSwitchBtn, &QAbstractButton::clicked, this, &MVSettingView::doSelectBootUpSwitch);
}

MVSettingView::~MVSettingView() = default;

void MVSettingView::fillTexts() {
    setTexts({
        {m_ui->settingTitleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "通用设置")},
        {m_ui->softwareSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "软件设置")},
        {m_ui->bootUpLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "开机自启动")},
        {m_ui->uiLanguageLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "界面语言")},
        {m_ui->mKeySectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "M键设置")},
        {m_ui->mKeyFunctionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "功能选择")},
        {m_ui->mKeyNoteLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "该功能只支持带M键鼠标使用")},
    });
    nameAfterLabels({
        {m_ui->bootUpSwitchBtn, m_ui->bootUpLb},
        {m_ui->baseSetUILanguageBtn, m_ui->uiLanguageLb},
        {m_ui->mKeyFuctionSetBtn, m_ui->mKeyFunctionLb},
    });
    nameButtons();
    alignFormLabels();
}

void MVSettingView::fillPopUps() {
    m_filling = true;
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    selectIndex(m_ui->baseSetUILanguageBtn, languages.uiLanguageArray(), languages.uiLanguageIndex());
    selectIndex(m_ui->mKeyFuctionSetBtn, languages.mKeyArray(), languages.mKeyIndex());
    m_filling = false;
}

void MVSettingView::load() {
    if (!c().prefs)
        return;
    // The first start turns the login item on; later the switch shows what the user chose.
    if (!c().prefs->hasBootUpSwitch())
        c().prefs->setBootUpSwitch(true);
    showAutostart();
}

void MVSettingView::showAutostart() {
    if (!c().prefs)
        return;
    const bool chosen = c().prefs->bootUpSwitch();
    if (!c().autostartEnabled) {
        setCheckImage(m_ui->bootUpSwitchBtn, chosen);
        return;
    }
    // The entry may have been deleted by hand, or the write at start may have failed.
    bool present = c().autostartEnabled();
    if (chosen && !present && c().setAutostart)
        present = c().setAutostart(true);
    setCheckImage(m_ui->bootUpSwitchBtn, present);
}

void MVSettingView::doSelectPopUpButton(QComboBox *sender) {
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    const int index = sender->currentIndex();
    if (index < 0)
        return;
    if (sender == m_ui->baseSetUILanguageBtn) {
        if (uint(index) == languages.uiLanguageIndex())
            return;
        const QString title = sender->currentText();
        languages.setUiLanguageIndex(uint(index));
        emit interfaceLanguageChanged();
        report("18", "切换界面显示语言", title);
        if (c().center)
            c().center->post(kUILanguageNotification);
    } else if (sender == m_ui->mKeyFuctionSetBtn) {
        languages.setMKeyIndex(uint(index));
    }
}

void MVSettingView::doSelectBootUpSwitch() {
    QAbstractButton *sender = m_ui->bootUpSwitchBtn;
    const bool on = !isChecked(sender);
    setCheckImage(sender, on);
    if (!c().prefs)
        return;
    const bool done = !c().setAutostart || c().setAutostart(on);
    if (!done) {
        setCheckImage(sender, !on);
        showErrorMsg(XLTLocalizedString::xltAppLocalizedString("设置失败"),
                     XLTLocalizedString::xltAppLocalizedString("无法修改开机自启动"));
        return;
    }
    c().prefs->setBootUpSwitch(on);
}
