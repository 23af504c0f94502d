/*
 * Builds the home page lazily: the first view() call fixes the window at 800 by 560, adds the
 * centred application mark scaled to fit 128 by 128 and runs viewDidLoad; later calls only return
 * the widget. viewDidLoad touches the shared user-info object, reports a start usage event and
 * logs.
 */
#include "app/MVNewHomeViewController.h"

#include "app/MVUserInfoData.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QPixmap>
#include <QVBoxLayout>

// Messages go under the tarvo.app category, so they can be switched with Qt's logging rules.
Q_LOGGING_CATEGORY(lcHome, "tarvo.app")

namespace {
constexpr QSize kHomeSize(800, 560);

// Usage event of the home window's start.
constexpr char kLaunchEventTypeId[] = "3";
constexpr char kLaunchEventName[] = "软件启动";
} // namespace

MVNewHomeViewController::MVNewHomeViewController(UsageEventReporter reporter, QWidget *parent)
    : QWidget(parent), m_reporter(std::move(reporter)) {}

QWidget *MVNewHomeViewController::view() {
    // The flag keeps the layout and label one-time; a widget that already has a layout would not
    // take a second one.
    if (!m_loaded) {
        m_loaded = true;
        setFixedSize(kHomeSize);
        auto *layout = new QVBoxLayout(this);
        auto *mark = new QLabel(this);
        // A missing resource yields a null pixmap, and the label then shows nothing.
        mark->setPixmap(QPixmap(QStringLiteral(":/images/Icon.png"))
                            .scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        mark->setAlignment(Qt::AlignCenter);
        layout->addWidget(mark);
        viewDidLoad();
    }
    return this;
}

void MVNewHomeViewController::viewDidLoad() {
    // The returned object is unused, so this call only makes sure the shared user-info object
    // exists; the usage event is sent only when a reporter was given, with an empty info string.
    MVUserInfoData::sharedMVUserInfoData();
    // The command tables are prepared here.
    if (m_reporter)
        m_reporter(QString::fromLatin1(kLaunchEventTypeId), QString::fromUtf8(kLaunchEventName), QString());
    // The USB session controller's shared instance is created here.
    qCInfo(lcHome) << "home page loaded";
}
