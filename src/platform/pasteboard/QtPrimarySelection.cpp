#include "platform/pasteboard/QtPrimarySelection.h"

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
    static QtPrimarySelection *selection = new QtPrimarySelection(QCoreApplication::instance());
    return *selection;
}

QtPrimarySelection::QtPrimarySelection(QObject *parent) : PrimarySelection(parent) {
    QClipboard *clipboard = desktopClipboard();
    if (!clipboard || !clipboard->supportsSelection()) {
        qCInfo(lcPrimarySelection) << "this desktop has no selection to watch";
        return;
    }
    connect(clipboard, &QClipboard::selectionChanged, this,
            [this, clipboard] { emit changed(clipboard->ownsSelection()); });
}

bool QtPrimarySelection::isAvailable() const {
    QClipboard *clipboard = desktopClipboard();
    return clipboard && clipboard->supportsSelection();
}

QString QtPrimarySelection::text() const {
    QClipboard *clipboard = desktopClipboard();
    return clipboard && clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
}
