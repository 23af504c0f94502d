/*
 * Builds and drives the selection-translation panel's content inside a TranslateWindow.
 * loadIntoWindow lays out the widgets, wires their signals and fits the window. After that,
 * translateText sends the input to the chosen Translate service, and refreshWithTranslateResult
 * shows what comes back. The chosen languages and the pin and fold flags live in the shared
 * Configuration, so menus, buttons and requests all read them from there rather than from the
 * widgets. m_seed numbers each request so that only the newest callback may change the view, and
 * m_monitoring decides whether losing activation hides the panel.
 */
#include "translation/TranslateViewController.h"

#include "app/XLTLocalizedString.h"
#include "platform/desktop/DesktopOpener.h"
#include "platform/pasteboard/Pasteboard.h"
#include "translation/Configuration.h"
#include "translation/TranslateWindow.h"
#include "translation/TranslationLog.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

namespace {
constexpr int kTopButtonSize = 32;
constexpr int kTopRowMargin = 6;
constexpr int kSideMargin = 12;
constexpr int kQueryTopGap = 2;
constexpr int kLanguageRowGap = 12;
constexpr int kResultGap = 12;
constexpr int kResultGapWhenFolded = 2;
constexpr QSize kMenuSize(100, 25);
constexpr int kCopyButtonSize = 24;
constexpr int kKeepOnScreenAnimationMs = 150;

const char *const kTranslating = QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译中...");
const char *const kSourceAuto = QT_TRANSLATE_NOOP("XLTLocalizedString", "自动检测");
const char *const kTargetAuto = QT_TRANSLATE_NOOP("XLTLocalizedString", "自动选择");

// Makes a flat, fixed-size square button whose icon takes 9/16 of its side in integer arithmetic:
// 32 gives 18, 24 gives 13 and 25 gives 14.
QToolButton *imageButton(const char *objectName, int size) {
    auto *button = new QToolButton;
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(size, size);
    button->setIconSize(QSize(size * 9 / 16, size * 9 / 16));
    button->setAutoRaise(true);
    // Clicks leave the keyboard focus where the user is typing.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QIcon image(const QString &name) {
    return QIcon(QStringLiteral(":/images/%1.svg").arg(name));
}

QString languageName(TranslateLanguage language) {
    return XLTLocalizedString::xltAppLocalizedString(translateLanguageName(language));
}
} // namespace

// Starts with the first service and switches to any whose identifier matches the saved one. If
// several match, the last one wins; if none does, the first stays.
TranslateViewController::TranslateViewController(Collaborators collaborators, QObject *parent)
    : QObject(parent), m_c(std::move(collaborators)) {
    Q_ASSERT(!m_c.translateArray.empty());
    m_translate = m_c.translateArray.front().get();
    for (const std::unique_ptr<Translate> &service : m_c.translateArray) {
        if (service->identifier() == m_c.configuration.translateIdentifier())
            m_translate = service.get();
    }
}

TranslateViewController::~TranslateViewController() = default;

TranslateWindow *TranslateViewController::window() const {
    return m_window;
}

// The order matters: m_window must be set and buildView must have created every widget before
// fillTexts and the refresh methods touch them.
void TranslateViewController::loadIntoWindow(TranslateWindow *window) {
    m_window = window;
    buildView();
    fillTexts();
    refreshPinButton();
    refreshFoldState();
    connect(window, &TranslateWindow::shown, this, &TranslateViewController::windowShown);
    connect(window, &TranslateWindow::hidden, this, &TranslateViewController::stopMonitor);
    connect(window, &TranslateWindow::deactivated, this, &TranslateViewController::windowDeactivated);
    // The width starts at kDefaultWidth (380). The height is then fitted to the content with the
    // input area at its minimum of 120.
    window->resize(kDefaultWidth, window->height());
    resizeWindowWithQueryViewExpectHeight(kMinQueryHeight);
}

void TranslateViewController::buildView() {
    QWidget *content = m_window->contentView();

    m_pinButton = imageButton("pinButton", kTopButtonSize);
    m_foldButton = imageButton("foldButton", kTopButtonSize);
    m_linkButton = imageButton("linkButton", kTopButtonSize);
    m_linkButton->setIcon(image(QStringLiteral("link")));
    auto *topRow = new QHBoxLayout;
    topRow->setContentsMargins(kTopRowMargin, kTopRowMargin, kTopRowMargin, 0);
    topRow->setSpacing(0);
    topRow->addWidget(m_pinButton);
    topRow->addStretch();
    topRow->addWidget(m_foldButton);
    topRow->addWidget(m_linkButton);

    // The query frame stretches vertically and never goes below kMinQueryHeight.
    // resizeWindowWithQueryViewExpectHeight raises that minimum to hold a wished height.
    m_queryView = new QFrame;
    m_queryView->setObjectName(QStringLiteral("queryView"));
    m_queryView->setMinimumHeight(kMinQueryHeight);
    m_queryView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_queryTextView = new QPlainTextEdit;
    m_queryTextView->setObjectName(QStringLiteral("queryTextView"));
    m_queryTextView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_queryTextView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Return and Enter in the input are caught by eventFilter below before the editor sees them.
    m_queryTextView->installEventFilter(this);
    m_queryCopyButton = imageButton("queryCopyButton", kCopyButtonSize);
    m_queryCopyButton->setIcon(image(QStringLiteral("copy")));
    auto *queryButtons = new QHBoxLayout;
    queryButtons->setContentsMargins(0, 0, 4, 4);
    queryButtons->addStretch();
    queryButtons->addWidget(m_queryCopyButton);
    auto *queryLayout = new QVBoxLayout(m_queryView);
    queryLayout->setContentsMargins(1, 1, 1, 1);
    queryLayout->setSpacing(0);
    queryLayout->addWidget(m_queryTextView, 1);
    queryLayout->addLayout(queryButtons);

    m_fromLanguageButton = new QComboBox;
    m_fromLanguageButton->setObjectName(QStringLiteral("fromLanguageButton"));
    m_toLanguageButton = new QComboBox;
    m_toLanguageButton->setObjectName(QStringLiteral("toLanguageButton"));
    for (QComboBox *menu : {m_fromLanguageButton, m_toLanguageButton}) {
        // At least the menu's size; wider when the panel has room, so longer names are not cut.
        menu->setMinimumSize(kMenuSize);
        menu->setFixedHeight(kMenuSize.height());
        menu->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        menu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        menu->setFocusPolicy(Qt::NoFocus);
        menu->setMaxVisibleItems(15);
    }
    m_transformButton = imageButton("transformButton", kMenuSize.height());
    m_transformButton->setIcon(image(QStringLiteral("transform")));
    auto *languageRow = new QHBoxLayout;
    languageRow->setContentsMargins(0, 0, 0, 0);
    languageRow->setSpacing(8);
    languageRow->addWidget(m_fromLanguageButton, 1);
    languageRow->addWidget(m_transformButton);
    languageRow->addWidget(m_toLanguageButton, 1);

    // The input part groups the query frame and the language row, so folding can hide both with
    // one call.
    m_inputPart = new QWidget;
    m_inputPart->setObjectName(QStringLiteral("inputPart"));
    auto *inputLayout = new QVBoxLayout(m_inputPart);
    inputLayout->setContentsMargins(kSideMargin, kQueryTopGap, kSideMargin, 0);
    inputLayout->setSpacing(0);
    inputLayout->addWidget(m_queryView, 1);
    inputLayout->addSpacing(kLanguageRowGap);
    inputLayout->addLayout(languageRow);

    // The result frame holds two views that take turns: the state label for the in-progress text
    // and errors, and the read-only text view for a translation. showState and
    // refreshWithTranslateResult switch between them.
    m_resultView = new QFrame;
    m_resultView->setObjectName(QStringLiteral("resultView"));
    m_resultStateLabel = new QLabel;
    m_resultStateLabel->setObjectName(QStringLiteral("resultStateLabel"));
    m_resultStateLabel->setWordWrap(true);
    m_resultStateLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_resultStateLabel->setContentsMargins(kTextInset, kTextInset, kTextInset, kTextInset);
    m_resultStateLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_resultTextView = new QTextEdit;
    m_resultTextView->setObjectName(QStringLiteral("resultTextView"));
    m_resultTextView->setReadOnly(true);
    m_resultTextView->setAcceptRichText(false);
    m_resultTextView->document()->setDocumentMargin(kTextInset);
    m_resultTextView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultTextView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_resultTextView->hide();
    m_resultCopyButton = imageButton("resultCopyButton", kCopyButtonSize);
    m_resultCopyButton->setIcon(image(QStringLiteral("copy")));
    auto *resultButtons = new QHBoxLayout;
    resultButtons->setContentsMargins(0, 0, 4, 4);
    resultButtons->addStretch();
    resultButtons->addWidget(m_resultCopyButton);
    auto *resultLayout = new QVBoxLayout(m_resultView);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    resultLayout->setSpacing(0);
    resultLayout->addWidget(m_resultStateLabel);
    resultLayout->addWidget(m_resultTextView);
    resultLayout->addLayout(resultButtons);
    // The label is held at kMinResultHeight (84), the least height resultHeightForText gives the
    // text view.
    m_resultStateLabel->setFixedHeight(kMinResultHeight);

    auto *resultRow = new QHBoxLayout;
    resultRow->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    resultRow->addWidget(m_resultView);

    // The spacer is kept in a member so refreshFoldState can shrink it from kResultGap to
    // kResultGapWhenFolded. The layout owns it.
    m_resultSpacer = new QSpacerItem(0, kResultGap, QSizePolicy::Minimum, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, kSideMargin);
    layout->setSpacing(0);
    layout->addLayout(topRow);
    layout->addWidget(m_inputPart, 1);
    layout->addItem(m_resultSpacer);
    layout->addLayout(resultRow);

    connect(m_pinButton, &QToolButton::clicked, this, &TranslateViewController::pinButtonClicked);
    connect(m_foldButton, &QToolButton::clicked, this, &TranslateViewController::foldButtonClicked);
    connect(m_linkButton, &QToolButton::clicked, this, &TranslateViewController::linkButtonClicked);
    connect(m_transformButton, &QToolButton::clicked, this, &TranslateViewController::transformButtonClicked);
    connect(m_queryCopyButton, &QToolButton::clicked, this, &TranslateViewController::queryCopyButtonClicked);
    connect(m_resultCopyButton, &QToolButton::clicked, this,
            &TranslateViewController::resultCopyButtonClicked);
    // Only a choice of the user's, never a selection made here, counts.
    connect(m_fromLanguageButton, &QComboBox::activated, this, &TranslateViewController::fromLanguageChosen);
    connect(m_toLanguageButton, &QComboBox::activated, this, &TranslateViewController::toLanguageChosen);
}

// Can run again later to re-localize the panel. It returns early until loadIntoWindow has supplied
// a window.
void TranslateViewController::fillTexts() {
    if (!m_window)
        return;
    m_window->setWindowTitle(XLTLocalizedString::xltAppLocalizedString("划词翻译"));
    m_linkButton->setToolTip(XLTLocalizedString::xltAppLocalizedString("跳转网页"));
    m_queryCopyButton->setToolTip(XLTLocalizedString::xltAppLocalizedString("复制"));
    m_resultCopyButton->setToolTip(XLTLocalizedString::xltAppLocalizedString("复制"));
    m_transformButton->setToolTip(XLTLocalizedString::xltAppLocalizedString("交换语言"));
    m_queryTextView->setPlaceholderText(XLTLocalizedString::xltAppLocalizedString("输入要翻译的文字"));
    // Only the in-progress text is re-localized here; an error shown in the label keeps its text.
    if (m_isTranslating)
        m_resultStateLabel->setText(XLTLocalizedString::xltAppLocalizedString(kTranslating));
    fillLanguageMenus();
    refreshPinButton();
    refreshFoldState();
}

// Rebuilds both menus from the current service's languages in that same order, so an index maps
// straight back through languages().at(index) in languageChosen. The automatic value is labelled
// differently in the source and the target menu. Clearing and filling a menu does not emit
// activated, so no language change is recorded here.
void TranslateViewController::fillLanguageMenus() {
    const QList<TranslateLanguage> &languages = m_translate->languages();
    for (QComboBox *menu : {m_fromLanguageButton, m_toLanguageButton}) {
        const bool source = menu == m_fromLanguageButton;
        menu->clear();
        for (const TranslateLanguage language : languages) {
            menu->addItem(language == TranslateLanguageAuto
                              ? XLTLocalizedString::xltAppLocalizedString(source ? kSourceAuto : kTargetAuto)
                              : languageName(language));
        }
        const TranslateLanguage chosen = source ? m_c.configuration.from() : m_c.configuration.to();
        menu->setCurrentIndex(m_translate->indexForLanguage(chosen));
    }
}

void TranslateViewController::refreshPinButton() {
    const bool pinned = m_c.configuration.isPin();
    m_pinButton->setIcon(image(pinned ? QStringLiteral("pin_selected") : QStringLiteral("pin_normal")));
    m_pinButton->setToolTip(pinned ? XLTLocalizedString::xltAppLocalizedString("取消钉住")
                                   : XLTLocalizedString::xltAppLocalizedString("钉住"));
}

// Hides the input part and narrows the gap above the result, leaving the top row and the result
// area. Invalidating the content layout makes the new spacer size take effect.
void TranslateViewController::refreshFoldState() {
    const bool folded = m_c.configuration.isFold();
    m_foldButton->setIcon(image(folded ? QStringLiteral("fold_down") : QStringLiteral("fold_up")));
    m_foldButton->setToolTip(folded ? XLTLocalizedString::xltAppLocalizedString("展开")
                                    : XLTLocalizedString::xltAppLocalizedString("折叠"));
    m_inputPart->setVisible(!folded);
    m_resultSpacer->changeSize(0, folded ? kResultGapWhenFolded : kResultGap, QSizePolicy::Minimum,
                               QSizePolicy::Fixed);
    m_window->contentView()->layout()->invalidate();
}

void TranslateViewController::resizeWindowWithQueryViewExpectHeight(int expectedHeight) {
    if (!m_window)
        return;
    const QPoint topLeft = m_window->pos();
    const int height = expectedHeight > 0 ? expectedHeight : m_queryView->height();
    // The input area's minimum becomes the wished height, at least 120. The window is then resized
    // to the layout's minimum height, so the panel ends exactly as tall as its content with the
    // input at that height.
    m_queryView->setMinimumHeight(std::max(kMinQueryHeight, height));
    // A panel that is not shown yet keeps stale size hints until its layouts are redone.
    m_window->contentView()->layout()->invalidate();
    m_window->contentView()->layout()->activate();
    m_window->layout()->invalidate();
    m_window->layout()->activate();
    m_window->resize(m_window->width(), m_window->layout()->minimumSize().height());
    // Moving back to the saved corner keeps the top-left fixed while only the height changes.
    m_window->move(topLeft);
}

void TranslateViewController::showState(const QString &text) {
    m_resultTextView->hide();
    m_resultStateLabel->setText(text);
    m_resultStateLabel->show();
}

// Any earlier result is dropped at once, so retry, the link button and the result copy button stop
// using it while this request runs.
void TranslateViewController::translateText(const QString &text) {
    m_isTranslating = true;
    m_currentResult.reset();
    // setPlainText resets the editor's cursor and undo history, so the text is set only when it
    // differs.
    if (m_queryTextView->toPlainText() != text)
        m_queryTextView->setPlainText(text);
    showState(XLTLocalizedString::xltAppLocalizedString(kTranslating));
    resizeWindowWithQueryViewExpectHeight(0);

    // Wraps one step before the maximum: from 5 the seed goes to 6, but from max() - 1 it goes to
    // 0, so max() itself is never used.
    m_seed = m_seed + 1 == std::numeric_limits<quint32>::max() ? 0 : m_seed + 1;
    const quint32 seed = m_seed;
    const TranslateLanguage from = m_c.configuration.from();
    const TranslateLanguage to = m_c.configuration.to();
    // The guarded pointer turns null if the controller is destroyed before the service answers,
    // and the callback then does nothing.
    QPointer<TranslateViewController> self(this);
    m_translate->translate(text, from, to,
                           [self, seed](const std::optional<TranslateResult> &result,
                                        const std::optional<TranslateError> &error) {
                               // A newer request supersedes this one.
                               if (!self || self->m_seed != seed)
                                   return;
                               self->m_isTranslating = false;
                               self->refreshWithTranslateResult(result, error);
                           });

    // The usage event carries the query and both configured language names. It is sent whether or
    // not the translation later succeeds.
    report({QStringLiteral("31"), QStringLiteral("划词翻译事件"), text, translateLanguageName(from),
            translateLanguageName(to)});
}

// Does nothing while a request is pending. Otherwise the last successful result's text is
// preferred over the current input, and an empty input sends nothing.
void TranslateViewController::retry() {
    if (m_isTranslating)
        return;
    if (m_currentResult) {
        translateText(m_currentResult->text);
        return;
    }
    const QString text = m_queryTextView->toPlainText();
    if (!text.isEmpty())
        translateText(text);
}

// Lays the text out in a scratch document with the result view's font, then adds 2·kTextInset + 10
// = 22 to the text's height and clamps the sum to 84..500. The width is the result view's width
// minus 24, or the window's width minus 36 while that view is 10 or narrower. Example: a 356-wide
// view lays out at 332; a 40-pixel text gives 62, raised to 84, while a 600-pixel text gives 622,
// cut to 500.
int TranslateViewController::resultHeightForText(const QString &text) const {
    const int viewWidth = m_resultView->width();
    const int width = viewWidth > 10 ? viewWidth - 4 * kTextInset : m_window->width() - 24 - 2 * kTextInset;
    QTextDocument document;
    document.setDefaultFont(m_resultTextView->font());
    document.setDocumentMargin(0);
    document.setPlainText(text);
    document.setTextWidth(std::max(1, width));
    const int height = qCeil(document.documentLayout()->documentSize().height()) + 2 * kTextInset + 10;
    return std::clamp(height, kMinResultHeight, kMaxResultHeight);
}

void TranslateViewController::refreshWithTranslateResult(const std::optional<TranslateResult> &result,
                                                         const std::optional<TranslateError> &error) {
    // Auto-copy runs whenever a result arrives and the option is on, even if an error came with
    // it.
    if (result && m_c.configuration.autoCopyTranslateResult())
        m_c.pasteboard.wq_generalPasteboardSetString(result->normalResults.join(QLatin1Char('\n')));
    // An error wins over a result. With neither, the label is set to an empty QString.
    if (error || !result) {
        const QString description = error ? error->localizedDescription() : QString();
        qCInfo(lcTranslation).noquote()
            << "translation failed:" << (error ? error->description() : QString());
        showState(description);
    } else {
        // Only a successful result is stored, so after a failed request m_currentResult stays
        // empty as translateText left it.
        m_currentResult = result;
        const QString translation = result->normalResults.join(QLatin1Char('\n'));
        qCInfo(lcTranslation).noquote() << "translation shown:" << loggedText(translation);
        m_resultStateLabel->hide();
        m_resultTextView->setPlainText(translation);
        // A fixed height makes the layout's minimum height, and so the window fit below, follow
        // the text's length.
        m_resultTextView->setFixedHeight(resultHeightForText(translation));
        m_resultTextView->show();
    }
    resizeWindowWithQueryViewExpectHeight(0);
    // Queued, so it runs on a later pass of the event loop after the resize above has been
    // handled. Only then is the panel nudged back onto the screen and the input's minimum returned
    // to 120, letting the user shrink it again.
    QMetaObject::invokeMethod(
        this,
        [this] {
            keepWindowOnScreen();
            m_queryView->setMinimumHeight(kMinQueryHeight);
        },
        Qt::QueuedConnection);
}

// Moves the corner only up and left, and only as far as needed. Example: a visible frame of
// (0,0,1920,1080) gives limits 1070 and 1910, so a 300-high frame at y 900 (bottom 1200) moves to
// y 770, while a 380-wide frame at x 1500 (right 1880) stays.
QPoint TranslateViewController::keptOnScreen(const QRect &frame, const QRect &visibleFrame) {
    QPoint topLeft = frame.topLeft();
    const int maxBottom = visibleFrame.y() + visibleFrame.height() - kScreenMargin;
    const int maxRight = visibleFrame.x() + visibleFrame.width() - kScreenMargin;
    if (frame.y() + frame.height() > maxBottom)
        topLeft.setY(maxBottom - frame.height());
    if (frame.x() + frame.width() > maxRight)
        topLeft.setX(maxRight - frame.width());
    return topLeft;
}

// QRect::contains includes right() and bottom(), which are one less than x+width and y+height. The
// second pass grows each frame by one pixel, so a point just past a far edge, such as x 1920 on a
// 1920-wide screen at 0, still finds that screen when none holds it outright. In each pass the
// first screen in list order wins.
std::optional<TranslateViewController::ScreenArea>
TranslateViewController::screenContaining(const QList<ScreenArea> &screens, const QPoint &point) {
    for (const ScreenArea &screen : screens) {
        if (screen.frame.contains(point))
            return screen;
    }
    for (const ScreenArea &screen : screens) {
        if (screen.frame.adjusted(0, 0, 1, 1).contains(point))
            return screen;
    }
    return std::nullopt;
}

// Does nothing while the panel is hidden, without a screen source, or when its corner is on no
// screen. Otherwise the corner glides to the kept-on-screen point over 150 ms; the animation is
// parented to the window and deletes itself when it stops.
void TranslateViewController::keepWindowOnScreen() {
    if (!m_window || !m_window->isVisible() || !m_c.screens)
        return;
    const QRect frame = m_window->geometry();
    const std::optional<ScreenArea> screen = screenContaining(m_c.screens(), frame.topLeft());
    if (!screen)
        return;
    const QPoint target = keptOnScreen(frame, screen->visibleFrame);
    if (target == frame.topLeft())
        return;
    auto *animation = new QPropertyAnimation(m_window, "pos", m_window);
    animation->setDuration(kKeepOnScreenAnimationMs);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TranslateViewController::startMonitor() {
    m_monitoring = true;
}

void TranslateViewController::stopMonitor() {
    m_monitoring = false;
}

// Only an unpinned panel watches for losing activation. The input takes focus only when unfolded,
// since a folded input part is hidden.
void TranslateViewController::windowShown() {
    if (!m_c.configuration.isPin())
        startMonitor();
    if (!m_c.configuration.isFold())
        m_queryTextView->setFocus();
}

// While monitoring, losing activation hides the panel, and the hidden signal then runs stopMonitor
// again.
void TranslateViewController::windowDeactivated() {
    if (!m_monitoring)
        return;
    stopMonitor();
    m_window->hide();
}

// Pinning stops monitoring at once. Unpinning starts it only for a visible panel, because
// windowShown starts it the next time the panel appears.
void TranslateViewController::pinButtonClicked() {
    const bool pinned = !m_c.configuration.isPin();
    m_c.configuration.setIsPin(pinned);
    refreshPinButton();
    if (pinned)
        stopMonitor();
    else if (m_window && m_window->isVisible())
        startMonitor();
}

// Folding saves the input area's height, and unfolding resizes with that saved value (120 before
// any fold), so the input comes back as tall as it was. The minimum is reset to 120 afterwards so
// the input can shrink again.
void TranslateViewController::foldButtonClicked() {
    const bool folded = !m_c.configuration.isFold();
    if (folded)
        m_queryHeightWhenFold = m_queryView->height();
    m_c.configuration.setIsFold(folded);
    refreshFoldState();
    resizeWindowWithQueryViewExpectHeight(m_queryHeightWhenFold);
    if (!folded)
        m_queryTextView->setFocus();
    m_queryView->setMinimumHeight(kMinQueryHeight);
}

// The result's own page is used only while the input still holds the text that result came from;
// otherwise the service's general page opens. An unpinned panel hides afterwards, whether or not
// the page opened.
void TranslateViewController::linkButtonClicked() {
    QString link = m_translate->link();
    if (m_currentResult && !m_currentResult->link.isEmpty() &&
        m_queryTextView->toPlainText() == m_currentResult->text)
        link = m_currentResult->link;
    if (!m_c.opener.openUrl(QUrl(link)))
        qCWarning(lcTranslation) << "could not open the translation service's page" << link;
    if (!m_c.configuration.isPin() && m_window)
        m_window->hide();
}

// Swaps the two saved languages and sets both menus directly. setCurrentIndex does not emit
// activated, so languageChosen does not run, and retry sends the new request itself.
void TranslateViewController::transformButtonClicked() {
    const TranslateLanguage from = m_c.configuration.from();
    m_c.configuration.setFrom(m_c.configuration.to());
    m_c.configuration.setTo(from);
    m_fromLanguageButton->setCurrentIndex(m_translate->indexForLanguage(m_c.configuration.from()));
    m_toLanguageButton->setCurrentIndex(m_translate->indexForLanguage(m_c.configuration.to()));
    retry();
}

void TranslateViewController::fromLanguageChosen(int index) {
    languageChosen(true, index);
}

void TranslateViewController::toLanguageChosen(int index) {
    languageChosen(false, index);
}

// An index outside the service's languages, or the language already saved, changes nothing: no
// request and no report.
void TranslateViewController::languageChosen(bool source, int index) {
    const QList<TranslateLanguage> &languages = m_translate->languages();
    if (index < 0 || index >= languages.size())
        return;
    const TranslateLanguage language = languages.at(index);
    if (language == (source ? m_c.configuration.from() : m_c.configuration.to()))
        return;
    if (source)
        m_c.configuration.setFrom(language);
    else
        m_c.configuration.setTo(language);
    retry();
    // The new language goes into the field matching the menu; the other fields stay empty.
    UsageEvent event{QStringLiteral("10"), QString(), QString(), QString(), QString()};
    if (source) {
        event.eventTypeName = QStringLiteral("切换划词翻译的识别语言");
        event.identifyLang = translateLanguageName(language);
    } else {
        event.eventTypeName = QStringLiteral("切换划词翻译的翻译语言");
        event.translationLang = translateLanguageName(language);
    }
    report(event);
}

void TranslateViewController::queryCopyButtonClicked() {
    m_c.pasteboard.wq_generalPasteboardSetString(m_queryTextView->toPlainText());
}

// Copies nothing before a successful result. The text copied is the result's lines joined with
// line breaks, as the view shows them.
void TranslateViewController::resultCopyButtonClicked() {
    if (m_currentResult)
        m_c.pasteboard.wq_generalPasteboardSetString(m_currentResult->normalResults.join(QLatin1Char('\n')));
}

void TranslateViewController::report(UsageEvent event) const {
    if (m_c.reportUsageEvent)
        m_c.reportUsageEvent(event);
}

// Enter and Return never reach the editor. With Shift they insert a line break; without it, the
// input is translated unless it is empty or only whitespace.
bool TranslateViewController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_queryTextView && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier) {
                // A plain line break, not the editor's line separator.
                m_queryTextView->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            const QString text = m_queryTextView->toPlainText();
            if (!text.trimmed().isEmpty())
                translateText(text);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
