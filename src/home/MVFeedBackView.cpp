/*
 * Builds the feedback form page and sends it. The constructor wires the submit button, and the
 * controller calls fillTexts and fillPopUps to set the translated labels and the device list.
 * submitFeedback checks that telephone and content are filled, then hands the form to the model's
 * feedback request, which answers later through a callback. The callback holds only a weak copy of
 * m_alive and does nothing once that has expired, so a late answer never reaches the page's
 * widgets. A usage event naming the device kind is reported right after the request is made.
 */
#include "home/MVFeedBackView.h"

#include "app/MVLanguageManager.h"
#include "app/XLTLocalizedString.h"
#include "cloud/MVHomeViewModel.h"
#include "ui_MVFeedBackView.h"

MVFeedBackView::MVFeedBackView(std::shared_ptr<const HomeCollaborators> collaborators, QWidget *parent)
    : HomePage(std::move(collaborators), parent), m_ui(std::make_unique<Ui::MVFeedBackView>()) {
    m_ui->setupUi(this);
    connect(m_ui->feedbackSubmitBtn, &QAbstractButton::clicked, this, &MVFeedBackView::submitFeedback);
}

MVFeedBackView::~MVFeedBackView() = default;

void MVFeedBackView::fillTexts() {
    setTexts({
        {m_ui->feedbackTitleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "意见反馈")},
        {m_ui->deviceLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "设备*")},
        {m_ui->nameLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "姓名")},
        {m_ui->contentLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "内容*")},
        {m_ui->maleRadioBtn, QT_TRANSLATE_NOOP("XLTLocalizedString", "先生")},
        {m_ui->femaleRadioBtn, QT_TRANSLATE_NOOP("XLTLocalizedString", "女士")},
        {m_ui->telLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "Tel*")},
        {m_ui->feedbackSubmitBtn, QT_TRANSLATE_NOOP("XLTLocalizedString", "提交")},
    });
    // Each input is paired with the label that describes it, for the page's accessibility names.
    nameAfterLabels({
        {m_ui->typePopUpBtn, m_ui->deviceLb},
        {m_ui->feedbackNameField, m_ui->nameLb},
        {m_ui->feedbackTelField, m_ui->telLb},
        {m_ui->feedbackContentView, m_ui->contentLb},
    });
    nameButtons();
    alignFormLabels();
}

void MVFeedBackView::fillPopUps() {
    // m_filling brackets the refill so that any handler checking it treats the index change as the
    // page's own, not as the user's choice.
    m_filling = true;
    // On the first fill the box is empty and currentIndex() is -1, so qMax picks row 0. On later
    // refills, such as after a language change, the user's earlier choice is kept.
    selectIndex(m_ui->typePopUpBtn, MVLanguageManager::sharedMVLanguageManager().deviceTypeArray(),
                qMax(0, m_ui->typePopUpBtn->currentIndex()));
    m_filling = false;
}

void MVFeedBackView::submitFeedback() {
    const QString phone = m_ui->feedbackTelField->text().trimmed();
    const QString content = m_ui->feedbackContentView->toPlainText().trimmed();
    // Telephone and content are required (their labels carry the asterisk) and are checked after
    // trimming, so input made only of spaces counts as empty. The name is optional.
    if (phone.isEmpty() || content.isEmpty()) {
        showErrorMsg(XLTLocalizedString::xltAppLocalizedString("信息不能为空"),
                     XLTLocalizedString::xltAppLocalizedString("请填写完整后再创建"));
        return;
    }
    // With no model the form passes validation and is then dropped without any message.
    if (!c().model)
        return;
    // Only the row index matters: row 0 is sent as "Mouse" and any other row as "Laser pen",
    // whatever text the list shows.
    const QString device =
        m_ui->typePopUpBtn->currentIndex() != 0 ? QStringLiteral("Laser pen") : QStringLiteral("Mouse");
    const QString name = m_ui->feedbackNameField->text().trimmed();
    // "Female" is sent whenever the male button is not checked, including when neither button is
    // checked.
    const QString sex = m_ui->maleRadioBtn->isChecked() ? QStringLiteral("Male") : QStringLiteral("Female");
    std::weak_ptr<int> alive = m_alive;
    c().model->requestFeedbackWithDevType(
        device, name, sex, phone, content, [this, alive](bool success, const SceneResult &result) {
            if (alive.expired())
                return;
            if (success) {
                // Only the content is cleared on success, so telephone and name stay filled for
                // the next message.
                m_ui->feedbackContentView->clear();
                showErrorMsg(XLTLocalizedString::xltAppLocalizedString("请求成功"), QString());
            } else {
                showErrorMsg(XLTLocalizedString::xltAppLocalizedString("请求失败"),
                             failureText("sending feedback", result));
            }
        });
    // Name and telephone go to the server with the form, not into the log.
    if (c().reportUsageEvent)
        c().reportUsageEvent(QStringLiteral("25"), QStringLiteral("意见反馈"), device);
}
