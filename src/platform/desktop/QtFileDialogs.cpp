/*
 * Shows a non-modal-blocking save dialog that deletes itself on close and hands the chosen path,
 * or an empty string on cancel, to the callback.
 */
#include "platform/desktop/QtFileDialogs.h"

#include <QFileDialog>

void QtFileDialogs::chooseSavePath(QWidget *parent, const QString &suggestedPath, const QString &type,
                                   std::function<void(const QString &path)> done) {
    auto *dialog = new QFileDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!type.isEmpty()) {
        // For type "pdf" the filter reads "pdf (*.pdf)" and ".pdf" is appended when the typed name
        // lacks a suffix.
        dialog->setNameFilter(QStringLiteral("%1 (*.%1)").arg(type));
        dialog->setDefaultSuffix(type);
    }
    dialog->selectFile(suggestedPath);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QStringList chosen = dialog->selectedFiles();
        done(result == QDialog::Accepted && !chosen.isEmpty() ? chosen.first() : QString());
    });
    dialog->open();
}
