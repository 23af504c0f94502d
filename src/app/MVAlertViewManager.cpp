/*
 * Shows message boxes with one or two buttons, localizing the title, message and button labels,
 * and reports which button was pressed. The single-button form is the two-button form with an
 * empty second title. Each box is built later on the application object's thread, deletes itself
 * when closed and opens without blocking, so the answer arrives only through the completion.
 */
#include "app/MVAlertViewManager.h"

#include "app/AppDelegate.h"
#include "app/XLTLocalizedString.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void MVAlertViewManager::showSingleBtnAlertViewWithTitle(const QString &title, const QString &message,
                                                         const QString &buttonTitle, Completion completion) {
    showDoubleBtnAlertViewWithTitle(title, message, buttonTitle, QString(), std::move(completion));
}

void MVAlertViewManager::showDoubleBtnAlertViewWithTitle(const QString &title, const QString &message,
                                                         const QString &leftTitle, const QString &rightTitle,
                                                         Completion completion) {
    // Queued onto the application object, so the box is built in its thread after the caller has
    // returned, whichever thread the caller is on.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [=] {
            // Without a delegate or a window the box has no parent and becomes application modal
            // below.
            QWidget *parent = AppDelegate::instance() ? AppDelegate::instance()->window() : nullptr;
            auto *alert = new QMessageBox(parent);
            alert->setAttribute(Qt::WA_DeleteOnClose);
            alert->setIcon(QMessageBox::Information);
            alert->setWindowTitle(QStringLiteral("Tarvo"));
            alert->setText(XLTLocalizedString::xltAppLocalizedString(title));
            alert->setInformativeText(XLTLocalizedString::xltAppLocalizedString(message));
            QPushButton *first = alert->addButton(XLTLocalizedString::xltAppLocalizedString(leftTitle),
                                                  QMessageBox::AcceptRole);
            // The first button is the default, so Enter chooses it.
            alert->setDefaultButton(first);
            if (!rightTitle.isEmpty())
                alert->addButton(XLTLocalizedString::xltAppLocalizedString(rightTitle),
                                 QMessageBox::RejectRole);
            alert->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
            // Raised by a key press over another application: the alert shows, but the user's
            // window keeps the focus. Its buttons work by click.
            if (!QApplication::activeWindow())
                alert->setAttribute(Qt::WA_ShowWithoutActivating);
            QObject::connect(alert, &QMessageBox::buttonClicked, alert,
                             [alert, first, completion](QAbstractButton *b) {
                                 if (completion)
                                     completion(b == first ? kFirstButtonReturn : kSecondButtonReturn);
                             });
            // open() returns at once; the completion runs later, from the click.
            alert->open();
        },
        Qt::QueuedConnection);
}
