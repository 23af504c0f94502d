/*
 * Implements the pasteboard on QClipboard's Clipboard mode; each call first checks that a GUI
 * application exists, and a write counts only once it reads back.
 */
#include "platform/pasteboard/QtPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPasteboard, "tarvo.platform")

QClipboard *desktopClipboard() {
    // A console-only run has no clipboard; callers then clear nothing, store nothing and read an
    // empty text.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        qCWarning(lcPasteboard) << "no clipboard: this run has no GUI application";
        return nullptr;
    }
    return QGuiApplication::clipboard();
}
} // namespace

void QtPasteboard::clearContents() {
    if (QClipboard *clipboard = desktopClipboard())
        clipboard->clear(QClipboard::Clipboard);
}

bool QtPasteboard::setString(const QString &text) {
    QClipboard *clipboard = desktopClipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text, QClipboard::Clipboard);
    // Reading back catches a display server that drops the write without reporting it.
    if (clipboard->text(QClipboard::Clipboard) != text) {
        qCWarning(lcPasteboard) << "the desktop clipboard did not take the text";
        return false;
    }
    return true;
}

QString QtPasteboard::string() const {
    QClipboard *clipboard = desktopClipboard();
    return clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
}
