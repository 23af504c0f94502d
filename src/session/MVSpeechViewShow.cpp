/*
 * Drives the small listening window that the voice sessions show: which image the key gets, a
 * sound-level bar, and a tip text that is shrunk, wrapped or cut until it fits. Every public call
 * posts its work to the main thread through ThreadHop and captures its arguments by value, so
 * callers on other threads never touch widgets. A dismiss can be immediate or timed; each show or
 * new timed dismiss first cancels the pending timer, so only the latest request decides when the
 * window hides. The shared instance is created once, on the main thread, even when first asked for
 * from elsewhere.
 */
#include "session/MVSpeechViewShow.h"

#include "assistant/client/AssistantClient.h"
#include "platform/Platform.h"
#include "platform/ThreadHop.h"
#include "platform/desktop/PassiveWindow.h"
#include "session/SpeechViewImages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMetaObject>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Which image a key or prompt type (or a Bluetooth event) shows; the command key's image
// depends on the mouse model, so its row names none.
struct ImageRow {
    // Key or prompt types that pick this row; a row matches when either the type or the Bluetooth
    // event is listed.
    std::initializer_list<qint64> types;
    std::initializer_list<qint64> bleEvents;
    const char *image;
};
// Rows are tried in order and the first match wins; a type or event found in no row yields an
// empty name, and callers then keep the current image.
const ImageRow kImageRows[] = {
    {{33, 30, 81}, {21, 51}, "SpeechLeft"},
    {{35}, {23}, nullptr},
    {{37, 31}, {25}, "SpeechLeft2"},
};

constexpr int kWindowWidth = 190;
constexpr int kWindowHeight = 40;
constexpr int kRightInset = 200;
constexpr int kBottomInset = 80;
// Levels below this show the empty bar; from here on the bar is the level divided by ten, so the
// first step shown is level_5 and level_1 to level_4 are never picked.
constexpr qint64 kFirstLevelStep = 51;
constexpr int kTextLeft = 55;
constexpr int kTextRightInset = 4;
constexpr int kTextPixelSize = 16;
constexpr int kSmallestOneLinePixelSize = 12;
constexpr int kTwoLinePixelSize = 14;
constexpr int kSmallestTextPixelSize = 10;
constexpr int kTextVerticalInset = 2;
} // namespace

// Function-local static initialisation runs once, and any other thread asking at the same time
// waits until it ends; the application object must already exist, since its thread is read.
MVSpeechViewShow *MVSpeechViewShow::sharedMVSpeechViewShow() {
    static MVSpeechViewShow *shared = [] {
        MVSpeechViewShow *indicator = nullptr;
        const auto create = [&indicator] {
            indicator = new MVSpeechViewShow(Platform::scheduler(), [] {
                return AssistantClient::sharedAssistantClient()->isGPTModelDevice();
            });
        };
        // Widgets exist only on the main thread; start-up creates the indicator there first.
        QCoreApplication *app = QCoreApplication::instance();
        if (QThread::currentThread() == app->thread())
            create();
        else
            QMetaObject::invokeMethod(app, create, Qt::BlockingQueuedConnection);
        return indicator;
    }();
    return shared;
}

MVSpeechViewShow::MVSpeechViewShow(Scheduler &scheduler, std::function<bool()> isGPTModelDevice,
                                   QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_isGPTModelDevice(std::move(isGPTModelDevice)),
      m_speechWindow(new QWidget), m_tipImageView(new QLabel(m_speechWindow)),
      m_volumeView(new QLabel(m_speechWindow)), m_tipTextView(new QLabel(m_speechWindow)) {
    // Never takes the keyboard focus: the recognised text is pasted into the focused application.
    PassiveWindow::apply(m_speechWindow);
    m_speechWindow->setObjectName(QStringLiteral("speechWindow"));
    m_speechWindow->setFixedSize(kWindowWidth, kWindowHeight);
    QPalette palette = m_speechWindow->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_speechWindow->setPalette(palette);
    m_speechWindow->setAutoFillBackground(true);

    // The image fills the left 40 px, the level bar takes the 12 px after it, and the text starts
    // at 55 px; showTipText later moves and resizes the text label.
    m_tipImageView->setGeometry(0, 0, 40, 40);
    m_tipTextView->setGeometry(kTextLeft, 9, kWindowWidth - kTextLeft - kTextRightInset, 18);
    m_volumeView->setGeometry(40, 0, 12, 40);
    QFont font = m_tipTextView->font();
    font.setPixelSize(kTextPixelSize);
    m_tipTextView->setFont(font);
    m_tipTextView->setStyleSheet(QStringLiteral("color: rgb(10, 10, 10); background: transparent;"));
    // The window starts with the plain key image and the empty level bar, so it never appears
    // blank.
    setImage(QStringLiteral("SpeechLeft"));
    m_levelImageName = levelImageNameFor(0);
    m_volumeView->setPixmap(SpeechViewImages::image(m_levelImageName));
}

// The timer is cancelled first so that the scheduler cannot call dismiss on a deleted object; the
// labels are children of the window and go with it.
MVSpeechViewShow::~MVSpeechViewShow() {
    cancelDismiss();
    delete m_speechWindow;
}

// Example: type 35 matches the row with no image, so the answer is SpeechLeft for an assistant
// model and SpeechLeft1 otherwise.
QString MVSpeechViewShow::imageNameFor(qint64 type, qint64 bleEvent) const {
    for (const ImageRow &row : kImageRows) {
        if (std::find(row.types.begin(), row.types.end(), type) == row.types.end() &&
            std::find(row.bleEvents.begin(), row.bleEvents.end(), bleEvent) == row.bleEvents.end())
            continue;
        if (row.image)
            return QString::fromLatin1(row.image);
        // With no function set this counts as not an assistant model.
        const bool assistantModel = m_isGPTModelDevice && m_isGPTModelDevice();
        return assistantModel ? QStringLiteral("SpeechLeft") : QStringLiteral("SpeechLeft1");
    }
    return {};
}

// Example: 50 gives level_0, 51 gives level_5, 120 gives 12, which is clamped to level_8.
QString MVSpeechViewShow::levelImageNameFor(qint64 level) {
    if (level < kFirstLevelStep)
        return QStringLiteral("level_0");
    // 16-bit samples cannot go above 87; clamp anything else to the full bar.
    return QStringLiteral("level_%1").arg(std::min<qint64>(level / 10, 8));
}

void MVSpeechViewShow::showSpeechView(const QString &text, qint64 type, qint64 bleEvent) {
    // The flag changes with the window, on the main thread only.
    ThreadHop::runOnThreadOf(this, [this, text, type, bleEvent] {
        m_isShow = true;
        // A timed dismiss left over from the previous session is dropped, so it cannot hide the
        // window that is now being shown.
        cancelDismiss();
        if (const QString image = imageNameFor(type, bleEvent); !image.isEmpty())
            setImage(image);
        setTipText(text);
        placeWindow();
        m_speechWindow->show();
        m_speechWindow->raise();
    });
}

void MVSpeechViewShow::changePromptImgByType(qint64 type) {
    ThreadHop::runOnThreadOf(this, [this, type] {
        // -1 is listed in no row, so only the type can choose the image.
        if (const QString image = imageNameFor(type, -1); !image.isEmpty())
            setImage(image);
    });
}

void MVSpeechViewShow::changeVolumeLevel(qint64 level) {
    ThreadHop::runOnThreadOf(this, [this, level] {
        const QString name = levelImageNameFor(level);
        // Skips reloading the same pixmap, since levels arrive with every audio buffer.
        if (name == m_levelImageName)
            return;
        m_levelImageName = name;
        m_volumeView->setPixmap(SpeechViewImages::image(name));
    });
}

void MVSpeechViewShow::dismissWithFinishString(const QString &text) {
    // 500 ms becomes 0.5 s here, then back to 500 ms in scheduleDismiss.
    dismissWithFinishString(text, kDefaultFinishDelayMs / 1000.0);
}

void MVSpeechViewShow::dismissWithFinishString(const QString &text, double delaySeconds) {
    ThreadHop::runOnThreadOf(this, [this, text, delaySeconds] {
        // An empty finish text hides at once instead of showing an empty label for the delay.
        if (text.isEmpty()) {
            dismiss();
            return;
        }
        setTipText(text);
        scheduleDismiss(delaySeconds);
    });
}

void MVSpeechViewShow::dismissSpeechView() {
    ThreadHop::runOnThreadOf(this, [this] { dismiss(); });
}

void MVSpeechViewShow::dismissSpeechView(double delaySeconds) {
    ThreadHop::runOnThreadOf(this, [this, delaySeconds] { scheduleDismiss(delaySeconds); });
}

void MVSpeechViewShow::dismiss() {
    ThreadHop::runOnThreadOf(this, [this] {
        m_isShow = false;
        cancelDismiss();
        m_speechWindow->hide();
    });
}

QString MVSpeechViewShow::text() const {
    return m_text;
}

void MVSpeechViewShow::setTipText(const QString &text) {
    m_text = text;
    // 190 − 55 − 4 = 131 px is all the room the text has.
    const int width = kWindowWidth - kTextLeft - kTextRightInset;
    QFont font = m_tipTextView->font();
    // One line while it fits at a readable size.
    for (int size = kTextPixelSize; size >= kSmallestOneLinePixelSize; --size) {
        font.setPixelSize(size);
        // Flag 0 measures one unwrapped line, so the width is the whole text's width; it fits when
        // that is at most 131 px.
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, width, kWindowHeight), 0, text);
        if (needed.width() <= width)
            return showTipText(text, font, needed.height(), false);
    }
    // Longer texts of some languages break into two lines rather than lose a word.
    for (int size = kTwoLinePixelSize; size >= kSmallestTextPixelSize; --size) {
        font.setPixelSize(size);
        const QRect needed =
            QFontMetrics(font).boundingRect(QRect(0, 0, width, kWindowHeight * 4), Qt::TextWordWrap, text);
        // Two lines must fit within 40 − 2·2 = 36 px of height as well as the width; the sizes run
        // from 14 down to 10.
        if (needed.width() <= width && needed.height() <= kWindowHeight - 2 * kTextVerticalInset)
            return showTipText(text, font, needed.height(), true);
    }
    font.setPixelSize(kSmallestTextPixelSize);
    // At 10 px the text is cut at the right with an ellipsis; m_text still keeps the whole text.
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    showTipText(elided, font,
                QFontMetrics(font).boundingRect(QRect(0, 0, width, kWindowHeight), 0, elided).height(),
                false);
}

void MVSpeechViewShow::showTipText(const QString &shown, const QFont &font, int height, bool wrapped) {
    m_tipTextView->setFont(font);
    m_tipTextView->setWordWrap(wrapped);
    const int width = kWindowWidth - kTextLeft - kTextRightInset;
    // Centres the label vertically, e.g. a height of 18 gives y = (40 − 18) / 2 = 11.
    m_tipTextView->setGeometry(kTextLeft, (kWindowHeight - height) / 2, width, height);
    m_tipTextView->setText(shown);
}

void MVSpeechViewShow::setImage(const QString &name) {
    m_imageName = name;
    m_tipImageView->setPixmap(SpeechViewImages::image(name));
}

void MVSpeechViewShow::scheduleDismiss(double delaySeconds) {
    cancelDismiss();
    // Negative delays become 0 and fractions round to whole milliseconds, e.g. 0.75 s gives 750
    // ms.
    const qint64 delayMs = qint64(std::llround(std::max(0.0, delaySeconds) * 1000.0));
    m_timer = m_scheduler.schedule(delayMs, [this] {
        // Cleared before dismiss runs, so the cancelDismiss inside it finds no task and does not
        // cancel the task that is already firing.
        m_timer = 0;
        dismiss();
    });
}

void MVSpeechViewShow::cancelDismiss() {
    if (m_timer)
        m_scheduler.cancel(std::exchange(m_timer, 0));
}

void MVSpeechViewShow::placeWindow() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen the window keeps its last position.
    if (!screen)
        return;
    // With a 190 px window and a 200 px inset the window ends 10 px short of the right edge, and
    // its top sits 120 px above the bottom.
    const QRect frame = screen->geometry();
    // Bottom right corner, measured from the bottom of the screen.
    m_speechWindow->move(frame.x() + frame.width() - kRightInset,
                         frame.y() + frame.height() - kBottomInset - kWindowHeight);
}
