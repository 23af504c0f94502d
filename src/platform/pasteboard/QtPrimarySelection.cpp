/*
 * Backs PrimarySelection with QClipboard's Selection mode for change signals and, on X11, an
 * XcbSelectionReader for the text itself. The constructor connects selectionChanged to changed()
 * only where the desktop supports a selection. requestText prefers the reader; otherwise it reads
 * QClipboard directly, cuts the text to the byte limit and delivers it through the event loop, so
 * the callback runs after the call returns.
 */
#include "platform/pasteboard/QtPrimarySelection.h"

#include "platform/Platform.h"
#include "platform/pasteboard/XcbSelectionReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPrimarySelection, "tarvo.platform")

QClipboard *desktopClipboard() {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::clipboard();
}
} // namespace

PrimarySelection &PrimarySelection::system() {
    // Built once, on the first call, as a child of the application object, which therefore deletes
    // it.
    static QtPrimarySelection *selection =
        new QtPrimarySelection(Platform::scheduler(), QCoreApplication::instance());
    return *selection;
}

QtPrimarySelection::QtPrimarySelection(Scheduler &scheduler, QObject *parent) : PrimarySelection(parent) {
    QClipboard *clipboard = desktopClipboard();
    if (!clipboard || !clipboard->supportsSelection()) {
        qCInfo(lcPrimarySelection) << "this desktop has no selection to watch";
        return;
    }
    connect(clipboard, &QClipboard::selectionChanged, this,
            [this, clipboard] { emit changed(clipboard->ownsSelection()); });
    // QClipboard would wait for the owner's answer, and take all of a huge selection.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        m_reader = new XcbSelectionReader(scheduler, QByteArray(), this);
}

bool QtPrimarySelection::isAvailable() const {
    QClipboard *clipboard = desktopClipboard();
    return clipboard && clipboard->supportsSelection();
}

void QtPrimarySelection::requestText(qsizetype maxBytes, TextCallback callback) {
    if (m_reader && m_reader->isAvailable()) {
        m_reader->requestText("PRIMARY", maxBytes, std::move(callback));
        return;
    }
    // Elsewhere the platform's own selection is all there is.
    QClipboard *clipboard = isAvailable() ? desktopClipboard() : nullptr;
    QString text = clipboard ? clipboard->text(QClipboard::Selection) : QString();
    QByteArray bytes = text.toUtf8();
    // The cut counts UTF-8 bytes: maxBytes 3 on "héllo" (6 bytes) keeps "hé" and reports
    // truncated; a negative maxBytes keeps nothing.
    const bool truncated = bytes.size() > maxBytes;
    if (truncated)
        text = QString::fromUtf8(bytes.left(std::max<qsizetype>(0, maxBytes)));
    // Queued, so the callback runs after requestText returns, as it does on the reader path.
    QMetaObject::invokeMethod(
        this, [callback = std::move(callback), text, truncated] { callback(text, truncated); },
        Qt::QueuedConnection);
}
