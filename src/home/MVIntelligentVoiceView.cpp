/*
 * Voice settings page: recognition and target language, paste command, punctuation, selection
 * translation and caption colour. The constructor sends every combo box change to
 * doSelectPopUpButton unless m_filling is set, four switch buttons to doSelectSwitch, and the
 * colour well to the collaborator's colour chooser. fillPopUps fills the three boxes from the
 * language manager's lists and stored indices. load, which also sets m_loaded, subscribes to
 * receiver notifications and shows the stored preferences. User changes are written back to the
 * language manager or to prefs. setWordInputSwitch starts selection translation, and the
 * destructor stops it if load had turned it on.
 */
#include "home/MVIntelligentVoiceView.h"

#include "app/MVLanguageManager.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "ui_MVIntelligentVoiceView.h"

#include <QPointer>

namespace {
// The paste command's two variants; key names are the same in every language.
const char *const kCopyCmdItems[] = {"Command+V", "Control+V"};
// Kind 2 is the laser pen's receiver.
constexpr qint64 kLaserPenReceiver = 2;
} // namespace

MVIntelligentVoiceView::MVIntelligentVoiceView(std::shared_ptr<const HomeCollaborators> collaborators,
                                               QWidget *parent)
    : HomePage(std::move(collaborators), parent), m_ui(std::make_unique<Ui::MVIntelligentVoiceView>()) {
    m_ui->setupUi(this);
    // findChildren runs after setupUi, so it catches every combo box the form created, including
    // the three this page reads in doSelectPopUpButton.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        // Programmatic refills set m_filling, which keeps them from being stored or reported as
        // the user's selection.
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            if (!m_filling)
                doSelectPopUpButton(box);
        });
    }
    // Each of these only flips its image in doSelectSwitch; sprtPuncBtn and wordInputSwitchBtn
    // also store their new state in prefs.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(m_ui->translateOriginalBtn),
                                    static_cast<QAbstractButton *>(m_ui->wordInputSwitchBtn),
                                    static_cast<QAbstractButton *>(m_ui->sprtPuncBtn),
                                    static_cast<QAbstractButton *>(m_ui->sprtLanguageBtn)})
        connect(button, &QAbstractButton::clicked, this, [this, button] { doSelectSwitch(button); });
    connect(m_ui->captionColorWell, &QAbstractButton::clicked, this, [this] {
        if (!c().chooseColor || !c().prefs)
            return;
        // The chooser may answer after the page is gone, so the callback holds a QPointer and
        // checks it before using the page.
        QPointer<MVIntelligentVoiceView> self(this);
        c().chooseColor(c().prefs->captionWordColor(), [self](const QColor &color) {
            // An invalid colour leaves the stored colour and the well unchanged.
            if (!self || !color.isValid())
                return;
            self->c().prefs->setCaptionWordColor(color);
            self->m_ui->captionColorWell->setStyleSheet(colorStyle(color));
        });
    });
}

// This runs only when load ran and the stored switch is on, which is exactly when load's
// setWordInputSwitch turned selection translation on.
MVIntelligentVoiceView::~MVIntelligentVoiceView() {
    // Selection translation follows the window's switch; the window going away ends it.
    if (c().setSelectionTranslation && m_loaded && c().prefs && c().prefs->wordInputSwitch())
        c().setSelectionTranslation(false);
}

void MVIntelligentVoiceView::fillTexts() {
    setTexts({
        {m_ui->intelligentVoiceTitleLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "智能语音")},
        {m_ui->languageSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "语言")},
        {m_ui->asrLanguageLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "识别语言")},
        {m_ui->toLanguageLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译语言")},
        {m_ui->translateSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译")},
        {m_ui->translateOriginalLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译原文")},
        {m_ui->wordInputLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "划词翻译")},
        {m_ui->typingSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "打字")},
        {m_ui->copyCmdLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "系统粘贴指令")},
        {m_ui->sprtPuncLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "识别带标点符号")},
        {m_ui->sprtLanguageLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "识别标点语言")},
        {m_ui->captionSectionLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "字幕")},
        {m_ui->captionColorLb, QT_TRANSLATE_NOOP("XLTLocalizedString", "字体颜色")},
    });
    nameAfterLabels({
        {m_ui->languageSetVoiceInputBtn, m_ui->asrLanguageLb},
        {m_ui->languageSetVoiceOutputBtn, m_ui->toLanguageLb},
        {m_ui->translateOriginalBtn, m_ui->translateOriginalLb},
        {m_ui->wordInputSwitchBtn, m_ui->wordInputLb},
        {m_ui->baseSetCopyCmdBtn, m_ui->copyCmdLb},
        {m_ui->sprtPuncBtn, m_ui->sprtPuncLb},
        {m_ui->sprtLanguageBtn, m_ui->sprtLanguageLb},
        {m_ui->captionColorWell, m_ui->captionColorLb},
    });
    nameButtons();
    alignFormLabels();
}

void MVIntelligentVoiceView::fillPopUps() {
    m_filling = true;
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    // A stored index past the end of the list is reset to 0 before selecting. For example, a
    // stored 7 with five recognition languages becomes 0. The uint cast matches the manager's
    // unsigned index.
    if (languages.audioLanguageIndex() >= uint(languages.asrLanguageArray().size()))
        languages.setAudioLanguageIndex(0);
    fillRecognitionLanguages();
    selectIndex(m_ui->languageSetVoiceOutputBtn, languages.toLanguageArray(), languages.toLanguageIndex());
    QStringList copyItems;
    // The paste command names are not translated, so fromLatin1 builds the items directly.
    for (const char *item : kCopyCmdItems)
        copyItems.append(QString::fromLatin1(item));
    selectIndex(m_ui->baseSetCopyCmdBtn, copyItems, languages.copyCmdIndex());
    m_filling = false;
}

void MVIntelligentVoiceView::fillRecognitionLanguages() {
    // The previous flag is saved and restored. Called from fillPopUps it stays true until
    // fillPopUps ends; called from the notification handler it returns to false afterwards.
    const bool filling = m_filling;
    m_filling = true;
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    selectIndex(m_ui->languageSetVoiceInputBtn, languages.asrLanguageArray(), languages.audioLanguageIndex());
    m_filling = filling;
}

void MVIntelligentVoiceView::load() {
    m_loaded = true;
    observe(QStringLiteral("HadUSBVidInfoNotification"), [this] { hadUSBVidInfoNotification(); });
    // The laser pen's caption section starts hidden, and the notification hides it again for any
    // receiver kind other than 2.
    m_ui->laserPenCaptionView->hide();
    if (!c().prefs)
        return;
    setCheckImage(m_ui->sprtPuncBtn, c().prefs->sprtPuncSwitch());
    // These two switches show off on every load, whatever was chosen before.
    setCheckImage(m_ui->translateOriginalBtn, false);
    setCheckImage(m_ui->sprtLanguageBtn, false);
    m_ui->captionColorWell->setStyleSheet(colorStyle(c().prefs->captionWordColor()));
    // Going through setWordInputSwitch both sets the image and tells the collaborator, so a stored
    // "on" starts selection translation as soon as the page loads.
    setWordInputSwitch(c().prefs->wordInputSwitch());
}

void MVIntelligentVoiceView::hadUSBVidInfoNotification() {
    if (!c().prefs)
        return;
    if (c().prefs->mouseInfoItem()->devieType() != kLaserPenReceiver)
        m_ui->laserPenCaptionView->hide();
    // The recognition list is refilled under m_filling, so this refill is not treated as a user
    // choice.
    fillRecognitionLanguages();
}

void MVIntelligentVoiceView::doSelectPopUpButton(QComboBox *sender) {
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    const int index = sender->currentIndex();
    // A box that was just cleared reports -1, which must not be stored as an unsigned index.
    if (index < 0)
        return;
    const QString title = sender->currentText();
    if (sender == m_ui->languageSetVoiceInputBtn) {
        languages.setAudioLanguageIndex(uint(index));
        // Language changes are reported with the visible title; a paste command change is stored
        // but not reported.
        report("8", "切换识别语种", title);
    } else if (sender == m_ui->baseSetCopyCmdBtn) {
        languages.setCopyCmdIndex(uint(index));
    } else if (sender == m_ui->languageSetVoiceOutputBtn) {
        languages.setToLanguageIndex(uint(index));
        report("9", "切换翻译语种", title);
    }
}

void MVIntelligentVoiceView::doSelectSwitch(QAbstractButton *sender) {
    // The new state is the opposite of what the button shows now. The image flips before the prefs
    // check, so the switch moves even when nothing is stored.
    const bool on = !isChecked(sender);
    setCheckImage(sender, on);
    if (!c().prefs)
        return;
    if (sender == m_ui->sprtPuncBtn) {
        c().prefs->setSprtPuncSwitch(on);
    } else if (sender == m_ui->wordInputSwitchBtn) {
        c().prefs->setWordInputSwitch(on);
        setWordInputSwitch(on);
    }
}

// The button's image and the selection translation feature are always set together here, so they
// stay in step.
void MVIntelligentVoiceView::setWordInputSwitch(bool on) {
    setCheckImage(m_ui->wordInputSwitchBtn, on);
    if (c().setSelectionTranslation)
        c().setSelectionTranslation(on);
}
