/*
 * Runs the floating result window of a voice session. The widgets are built lazily, on the first
 * call to window(), showWithType or setContinueStr. showWithType starts a session: it bumps the
 * session counter, clears the texts, fills in the language names, then sizes and places the window
 * for typing or translation mode. An interim result replaces everything after m_startIndex.
 * confirm moves m_startIndex to the end of the shown text and, in translation mode, sends the
 * whole text to the translator; the answer is applied only while the same session is current.
 * Interface-language notifications refill the labels.
 */
#include "actions/SpeechParsingManager.h"

#include "actions/ActionsLog.h"
#include "actions/BaseWindow.h"
#include "actions/MVActionManager.h"
#include "app/MVLanguageManager.h"
#include "app/NotificationCenter.h"
#include "app/XLTLocalizedString.h"
#include "platform/pasteboard/Pasteboard.h"

#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Must match the posted notification name exactly, spelling included, or language changes are
// never seen.
const QString kUILanguageChange = QStringLiteral("HadUILanguageChangeNotifation");

// Rules are matched by object name and class, so the setObjectName calls in createWindow must keep
// these names.
const QString kStyleSheet = QStringLiteral(R"(
QFrame#customsBgView { background: #FFFFFF; border-radius: 8px; }
QFrame#titleBar { background: #FF9500; border-top-left-radius: 8px; border-top-right-radius: 8px; }
QFrame#titleBar QPushButton { color: #FFFFFF; background: transparent; border: none; font-weight: bold; }
QTextEdit { background: transparent; color: #333333; border: none; selection-background-color: #007AFF; }
QLabel { color: #333333; }
)");

// When the point lies on no screen, for example in a gap between monitors, the primary screen is
// used; with no screen at all the result is an empty rectangle.
QRect screenHolding(const QPoint &point) {
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QPushButton *flatButton(const QString &title) {
    auto *button = new QPushButton(title);
    // A click must not take the focus from the text the user may be editing.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

SpeechParsingManager *SpeechParsingManager::sharedSpeechParsingManager() {
    // The translator forwards to the action manager, so a service failure reaches the window as
    // "Error: <code>" text in the translation view, and a missing answer leaves the view
    // unchanged.
    static SpeechParsingManager *shared = new SpeechParsingManager(Collaborators{
        MVLanguageManager::sharedMVLanguageManager(),
        [](const QString &text, TranslationDone done) {
            MVActionManager::requestTranslateText(text, std::move(done));
        },
        [](const QString &text) { Pasteboard::general().wq_generalPasteboardSetString(text); },
        [] { return QCursor::pos(); },
        screenHolding,
        &NotificationCenter::defaultCenter(),
    });
    return shared;
}

SpeechParsingManager::SpeechParsingManager(Collaborators collaborators, QObject *parent)
    : QObject(parent), m_c(std::move(collaborators)) {
    // Registered with this as the owner so the destructor can remove it; the callback refills
    // texts only once a window exists, because setTexts uses its widgets.
    if (m_c.center)
        m_c.center->addObserver(this, kUILanguageChange, [this] {
            if (m_window)
                setTexts();
        });
}

SpeechParsingManager::~SpeechParsingManager() {
    if (m_c.center)
        m_c.center->removeObserver(this);
}

QWidget *SpeechParsingManager::window() {
    if (!m_window)
        createWindow();
    return m_window.get();
}

int SpeechParsingManager::titleBarHeight() const {
    // kTitleBarHeight in translation mode and 0 in typing mode, because setFixedHeight also sets
    // the maximum; 0 before the window exists.
    return m_titleBar ? m_titleBar->maximumHeight() : 0;
}

void SpeechParsingManager::createWindow() {
    // Only m_window is owned here; every other widget is parented through the layouts and is
    // deleted with it.
    m_window = std::make_unique<BaseWindow>();
    m_window->setObjectName(QStringLiteral("SpeechParsingManager"));
    m_window->setStyleSheet(kStyleSheet);
    // A cap until setIsTrannslate fixes the size for the chosen mode.
    m_window->setMaximumSize(kWidth, kTranslationHeight);
    // Escape hides the window just as the close button does, and keeps the session state.
    connect(m_window.get(), &BaseWindow::escapePressed, this, &SpeechParsingManager::closeByUser);

    m_customsBgView = new QFrame;
    m_customsBgView->setObjectName(QStringLiteral("customsBgView"));
    auto *windowLayout = new QVBoxLayout(m_window.get());
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(m_customsBgView);

    m_titleBar = new QFrame;
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    // The language names are filled in by setLanguage, and the other texts by setTexts.
    m_orBtn = flatButton(QString());
    m_reBtn = flatButton(QString());
    auto *titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setContentsMargins(12, 0, 12, 0);
    titleLayout->addWidget(m_orBtn);
    titleLayout->addStretch();
    titleLayout->addWidget(new QLabel(QStringLiteral("→")));
    titleLayout->addStretch();
    titleLayout->addWidget(m_reBtn);

    m_orTextView = new QTextEdit;
    m_orTextView->setObjectName(QStringLiteral("orTextView"));
    m_orTextView->setAcceptRichText(false);
    m_orCopyBtn = flatButton(QString());
    m_orCopyBtn->setObjectName(QStringLiteral("orCopyBtn"));
    connect(m_orCopyBtn, &QPushButton::clicked, this, &SpeechParsingManager::orCopyBtnClick);
    m_closeBtn = flatButton(QString());
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    connect(m_closeBtn, &QPushButton::clicked, this, &SpeechParsingManager::closeByUser);

    m_translationPart = new QWidget;
    m_reTitleTF = new QLabel;
    m_reTextView = new QTextEdit;
    m_reTextView->setObjectName(QStringLiteral("reTextView"));
    m_reTextView->setAcceptRichText(false);
    m_reCopyBtn = flatButton(QString());
    m_reCopyBtn->setObjectName(QStringLiteral("reCopyBtn"));
    m_reBroadcastBtn = flatButton(QString());
    m_reBroadcastBtn->setObjectName(QStringLiteral("reBroadcastBtn"));
    connect(m_reCopyBtn, &QPushButton::clicked, this, &SpeechParsingManager::reCopyBtnClick);
    connect(m_reBroadcastBtn, &QPushButton::clicked, this, &SpeechParsingManager::reBroadcastBtnClick);
    auto *reButtons = new QHBoxLayout;
    reButtons->addStretch();
    reButtons->addWidget(m_reBroadcastBtn);
    reButtons->addWidget(m_reCopyBtn);
    auto *translationLayout = new QVBoxLayout(m_translationPart);
    translationLayout->setContentsMargins(0, 0, 0, 0);
    translationLayout->addWidget(m_reTitleTF);
    translationLayout->addWidget(m_reTextView, 1);
    translationLayout->addLayout(reButtons);

    auto *orButtons = new QHBoxLayout;
    orButtons->addStretch();
    orButtons->addWidget(m_orCopyBtn);
    orButtons->addWidget(m_closeBtn);
    auto *content = new QVBoxLayout;
    content->setContentsMargins(12, 6, 12, 6);
    content->addWidget(m_orTextView, 1);
    content->addLayout(orButtons);
    content->addWidget(m_translationPart, 1);

    auto *layout = new QVBoxLayout(m_customsBgView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addLayout(content, 1);
    // Last, because setTexts uses every button and label created above; the window is not visible
    // yet, so the language names wait for showWithType.
    setTexts();
}

void SpeechParsingManager::setTexts() {
    m_orCopyBtn->setText(XLTLocalizedString::xltAppLocalizedString("复制"));
    m_closeBtn->setText(XLTLocalizedString::xltAppLocalizedString("关闭"));
    m_reTitleTF->setText(XLTLocalizedString::xltAppLocalizedString("译文"));
    m_reCopyBtn->setText(XLTLocalizedString::xltAppLocalizedString("复制"));
    m_reBroadcastBtn->setText(XLTLocalizedString::xltAppLocalizedString("播报"));
    // An empty panel would not tell whether anything was heard.
    m_orTextView->setPlaceholderText(XLTLocalizedString::xltAppLocalizedString("尚未识别到任何内容"));
    // A hidden window gets fresh language names in showWithType, so only a visible one is refilled
    // here.
    if (m_window->isVisible())
        setLanguage();
}

void SpeechParsingManager::showWithType(bool translate) {
    // Makes sure the widgets exist before they are cleared and sized.
    window();
    // A new number makes translations requested in an earlier session drop their answers.
    ++m_session;
    setDefault();
    setLanguage();
    setIsTrannslate(translate);
    m_window->show();
    m_window->raise();
}

void SpeechParsingManager::setDefault() {
    m_orTextView->clear();
    m_reTextView->clear();
    m_continueStr.clear();
    // Nothing is committed, so the next interim result replaces the whole text.
    m_startIndex = 0;
}

void SpeechParsingManager::setLanguage() {
    m_orBtn->setText(m_c.languages.readAudioLanguageName());
    m_reBtn->setText(m_c.languages.readToLanguageName());
}

void SpeechParsingManager::setIsTrannslate(bool translate) {
    m_isTrannslate = translate;
    // Translation mode is 410×360 with a 40-pixel title bar; typing mode is 410×110, with no title
    // bar and the translation part hidden.
    const int height = translate ? kTranslationHeight : kTypingHeight;
    m_titleBar->setFixedHeight(translate ? kTitleBarHeight : 0);
    m_translationPart->setVisible(translate);
    m_window->setFixedSize(kWidth, height);
    // Placed after sizing, because the position depends on the height.
    m_window->move(getLightPointWithWidth(kWidth, height));
}

QPoint SpeechParsingManager::getLightPointWithWidth(int width, int height) const {
    // The screen is the one holding the pointer, so on several monitors the window opens beside
    // the pointer.
    const QPoint pointer = m_c.pointer();
    return getLightPointWithWidth(width, height, pointer, m_c.screen(pointer));
}

QPoint SpeechParsingManager::getLightPointWithWidth(int width, int height, const QPoint &pointer,
                                                    const QRect &screen) {
    // Relative to the screen's top-left corner. The window's bottom edge sits at the pointer, so
    // its top crosses the screen's top edge when pointer y - height <= 0.
    int x = pointer.x() - screen.x();
    int top = pointer.y() - screen.y() - height;
    // E.g. a 1920-wide screen at the origin, pointer (1700, 200), window 410×360: 1700+410 >=
    // 1920, so x = 1920-410-20 = 1490; top = 200-360 = -160 <= 0, so top = 20, giving (1490, 20).
    if (x + width >= screen.width())
        x = screen.width() - width - kEdgeMargin;
    if (top <= 0)
        top = kEdgeMargin;
    // Back to desktop coordinates.
    return {screen.x() + x, screen.y() + top};
}

void SpeechParsingManager::setContinueStr(const QString &text) {
    // Interim results can arrive before showWithType, so the window is built here too.
    window();
    m_continueStr = text;
    // With "Hello " committed (m_startIndex 6), the interims "wor" and then "world" show "Hello
    // wor" and then "Hello world"; user edits in the first 6 characters survive, and anything
    // after them is replaced.
    m_orTextView->setPlainText(getOrResultStr().left(m_startIndex) + text);
    // Keeps the caret, and so the scroll position, at the newest text.
    m_orTextView->moveCursor(QTextCursor::End);
}

void SpeechParsingManager::confirm() {
    // Reads the view rather than m_continueStr, so the user's edits are committed and translated
    // too.
    const QString source = getOrResultStr();
    m_startIndex = source.size();
    // The commit happens in every mode; only the translation depends on the mode and on a
    // translator being set.
    if (!m_isTrannslate || !m_c.translate)
        return;
    // QPointer becomes null if the manager is destroyed, and the session check drops answers from
    // before the last showWithType; each confirm translates the whole text, so a later answer
    // replaces an earlier one.
    m_c.translate(source, [self = QPointer(this), session = m_session](const QString &translation) {
        if (!self || self->m_session != session || !self->m_reTextView)
            return;
        self->m_reTextView->setPlainText(translation);
    });
}

void SpeechParsingManager::closeByUser() {
    qCInfo(lcActions) << "result window closed by the user";
    hiden();
}

void SpeechParsingManager::hiden() {
    // Only hides: the texts, the committed index and the session number stay, so later results
    // continue in the same text.
    if (m_window)
        m_window->hide();
}

QString SpeechParsingManager::getOrResultStr() const {
    // Empty before the window exists.
    return m_orTextView ? m_orTextView->toPlainText() : QString();
}

QString SpeechParsingManager::getReResultStr() const {
    return m_reTextView ? m_reTextView->toPlainText() : QString();
}

void SpeechParsingManager::orCopyBtnClick() {
    // A manager built without a copier ignores the click.
    if (m_c.copy)
        m_c.copy(getOrResultStr());
}

void SpeechParsingManager::reCopyBtnClick() {
    if (m_c.copy)
        m_c.copy(getReResultStr());
}
