/*
 * Builds the settings page: start at login, the interface-language and M-key pop-ups, and the note
 * under the M key. fillTexts and fillPopUps fill the controls, and load sets the first-start
 * default before showAutostart reads it back. Pop-up changes and the switch's clicks come back
 * through doSelectPopUpButton and doSelectBootUpSwitch. m_filling keeps selections made by
 * fillPopUps from being taken as the user's. fitMKeyNote runs again on each resize of the note
 * label, and the last width it fitted is cached in m_mKeyNoteWidth.
 */
#include "home/MVSettingView.h"

#include "app/MVLanguageManager.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "app/XLTLocalizedString.h"
#include "ui_MVSettingView.h"

#include <QEvent>
#include <QTextLayout>

namespace {
const QString kUILanguageNotification = QStringLiteral("HadUILanguageChangeNotifation");
constexpr int kNoteLines = 2;
// The smallest the note's font becomes before its end is cut, as a share of the page's font.
constexpr qreal kNoteShrinkSteps[] = {1.0, 0.92, 0.85};

// The lines `text` wraps into at `width`, at most `maxLines`; the last one takes the rest.
QStringList wrappedLines(const QString &text, const QFont &font, int width, int maxLines) {
    // With maxLines 2, the first line is taken at its own length and the second takes all the text
    // that is left, so `lines` holds at most two entries.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Once maxLines - 1 lines are taken, the line being laid out gets the whole rest of the
        // text and the loop stops.
        if (lines.size() == maxLines - 1) {
            lines.append(text.mid(line.textStart()));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}
} // namespace

MVSettingView::MVSettingView(std::shared_ptr<const HomeCollaborators> collaborators, QWidget *parent)
    : HomePage(std::move(collaborators), parent), m_ui(std::make_unique<Ui::MVSettingView>()) {
    m_ui->setupUi(this);
    // A change made while m_filling is set comes from fillPopUps, not the user, so it is not
    // written back.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            if (!m_filling)
                doSelectPopUpButton(box);
        });
    }
    connect(m_ui->bootUpSwitchBtn, &QAbstractButton::clicked, this, &MVSettingView::doSelectBootUpSwitch);
    // Resizes of the label reach eventFilter, which fits the note again at the new width.
    m_ui->mKeyNoteLb->installEventFilter(this);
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
    });
    m_mKeyNote = localizedText(QT_TRANSLATE_NOOP("XLTLocalizedString", "该功能只支持带M键鼠标使用"));
    // The text has changed, so the cache is cleared so that fitMKeyNote does its work even if the
    // width is the same.
    m_mKeyNoteWidth = -1;
    fitMKeyNote();
    nameAfterLabels({
        {m_ui->bootUpSwitchBtn, m_ui->bootUpLb},
        {m_ui->baseSetUILanguageBtn, m_ui->uiLanguageLb},
        {m_ui->mKeyFuctionSetBtn, m_ui->mKeyFunctionLb},
    });
    nameButtons();
    alignFormLabels();
}

void MVSettingView::fillPopUps() {
    // Without this guard, selectIndex would reach doSelectPopUpButton, which could store the
    // language again and emit interfaceLanguageChanged during a refill.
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
    // With no way to ask for the login item, the switch shows only the stored choice.
    if (!c().autostartEnabled) {
        setCheckImage(m_ui->bootUpSwitchBtn, chosen);
        return;
    }
    // The entry may have been deleted by hand, or the write at start may have failed.
    bool present = c().autostartEnabled();
    // The entry is written again only when the user's choice is on. When the choice is off and an
    // entry is present, the switch still shows on.
    if (chosen && !present && c().setAutostart)
        present = c().setAutostart(true);
    setCheckImage(m_ui->bootUpSwitchBtn, present);
}

bool MVSettingView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_ui->mKeyNoteLb && event->type() == QEvent::Resize)
        fitMKeyNote();
    return HomePage::eventFilter(watched, event);
}

void MVSettingView::fitMKeyNote() {
    QLabel *note = m_ui->mKeyNoteLb;
    const int width = note->contentsRect().width();
    // The width cache makes repeat resize events at the same width cost nothing.
    if (width == m_mKeyNoteWidth)
        return;
    m_mKeyNoteWidth = width;
    note->setToolTip(QString());
    note->setAccessibleName(m_mKeyNote);
    QFont font = this->font();
    // pointSizeF is -1 for a font set in pixels, so the actual point size comes from QFontInfo.
    const qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    // A 12 pt page font is tried at 12, 11.04 and 10.2 pt. The first size whose word-wrapped
    // height fits in two line spacings wins. A width of 0 or less, before layout, takes the full
    // text at the first size.
    for (const qreal step : kNoteShrinkSteps) {
        font.setPointSizeF(size * step);
        note->setFont(font);
        const QFontMetrics metrics(font);
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, qMax(1, width), QWIDGETSIZE_MAX), Qt::TextWordWrap, m_mKeyNote);
        if (width <= 0 || needed.height() <= kNoteLines * metrics.lineSpacing()) {
            note->setText(m_mKeyNote);
            return;
        }
    }
    // Still too long at the smallest font: the second line ends in an ellipsis, and the whole
    // note is in the tooltip and heard by a screen reader.
    QStringList lines = wrappedLines(m_mKeyNote, font, width, kNoteLines);
    const QFontMetrics metrics(font);
    // simplified joins the remaining text's whitespace runs into single spaces, so the cut line is
    // elided as one line to the width.
    lines.last() = metrics.elidedText(lines.last().simplified(), Qt::ElideRight, width);
    note->setText(lines.join(QLatin1Char('\n')));
    note->setToolTip(m_mKeyNote);
}

void MVSettingView::doSelectPopUpButton(QComboBox *sender) {
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    const int index = sender->currentIndex();
    if (index < 0)
        return;
    if (sender == m_ui->baseSetUILanguageBtn) {
        if (uint(index) == languages.uiLanguageIndex())
            return;
        // The title is read before the index changes, because the refill that follows the signal
        // fills the pop-ups again.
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
    // The new state is the opposite of the one shown. The image flips at once and is flipped back
    // if the write fails.
    const bool on = !isChecked(sender);
    setCheckImage(sender, on);
    if (!c().prefs)
        return;
    // When there is no setAutostart, this counts as success and only the stored choice changes.
    const bool done = !c().setAutostart || c().setAutostart(on);
    if (!done) {
        setCheckImage(sender, !on);
        showErrorMsg(XLTLocalizedString::xltAppLocalizedString("设置失败"),
                     XLTLocalizedString::xltAppLocalizedString("无法修改开机自启动"));
        return;
    }
    // The choice is stored only after the login item was written.
    c().prefs->setBootUpSwitch(on);
}
