/*
 * Base for the home window's pages. It holds the shared collaborators and forwards usage events,
 * error alerts and notification observers only when they are set. It also offers helpers for
 * localized texts, accessible names, icons, check images and combo boxes. Push buttons get the
 * padding style at polish time, and alignFormLabels gives first-column grid labels across one or
 * more pages a common minimum width.
 */
#include "home/HomePage.h"

#include "home/ButtonPaddingStyle.h"

#include "app/NotificationCenter.h"
#include "app/XLTLocalizedString.h"
#include "cloud/SceneResult.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

Q_LOGGING_CATEGORY(lcHome, "tarvo.home")

HomePage::HomePage(std::shared_ptr<const HomeCollaborators> collaborators, QWidget *parent)
    : QWidget(parent), m_c(std::move(collaborators)),
      m_buttonStyle(new ButtonPaddingStyle(QApplication::style()->name())) {
    // Parented to the page, so the style lives as long as the buttons that use it.
    m_buttonStyle->setParent(this);
}

bool HomePage::event(QEvent *event) {
    // A page is polished before its widgets, once they all exist and before it is first shown.
    if (event->type() == QEvent::Polish) {
        // Only buttons that exist at polish time get the style.
        for (QPushButton *button : findChildren<QPushButton *>())
            button->setStyle(m_buttonStyle);
    }
    return QWidget::event(event);
}

HomePage::~HomePage() {
    // Matches observe, which registers observers under this page.
    if (m_c->center)
        m_c->center->removeObserver(this);
}

void HomePage::observe(const QString &name, std::function<void()> handler) {
    if (m_c->center)
        m_c->center->addObserver(this, name, std::move(handler));
}

void HomePage::report(const char *typeId, const char *name, const QString &info) const {
    if (m_c->reportUsageEvent)
        m_c->reportUsageEvent(QString::fromLatin1(typeId), QString::fromUtf8(name), info);
}

void HomePage::showErrorMsg(const QString &message, const QString &informative) const {
    if (m_c->showErrorMsg)
        m_c->showErrorMsg(message, informative);
}

QString HomePage::failureText(const char *request, const SceneResult &result) {
    qCWarning(lcHome).noquote() << request << "failed:" << result.message() << result.code();
    // A text is already the application's own, localized when the network was found down.
    if (result.kind() == SceneResult::Kind::Text && !result.text().isEmpty())
        return result.text();
    // Codes and other kinds fall back to a generic localized network-failure text.
    return XLTLocalizedString::xltAppLocalizedString("网络请求失败");
}

void HomePage::setTexts(std::initializer_list<Text> texts) {
    for (const Text &t : texts) {
        const QString text = localizedText(t.text);
        // Labels get only the text; buttons also take it as their accessible name. Other widget
        // types are left alone.
        if (auto *label = qobject_cast<QLabel *>(t.widget)) {
            label->setText(text);
        } else if (auto *button = qobject_cast<QAbstractButton *>(t.widget)) {
            button->setText(text);
            button->setAccessibleName(text);
        }
    }
}

void HomePage::nameAfterLabels(std::initializer_list<Named> named) {
    for (const Named &n : named)
        n.widget->setAccessibleName(qobject_cast<QLabel *>(n.label)->text());
}

void HomePage::nameButtons() {
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        // Names set earlier, for example by setTexts, are kept.
        if (button->accessibleName().isEmpty())
            button->setAccessibleName(button->text());
    }
}

QList<QWidget *> HomePage::formLabels() const {
    QList<QWidget *> labels;
    for (QGridLayout *grid : findChildren<QGridLayout *>()) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            // Only column 0 of each row counts; empty cells and nested layouts are skipped.
            if (QLayoutItem *item = grid->itemAtPosition(row, 0); item && item->widget())
                labels.append(item->widget());
        }
    }
    return labels;
}

void HomePage::alignFormLabels() {
    alignFormLabels({this});
}

void HomePage::alignFormLabels(const QList<HomePage *> &pages) {
    QList<QWidget *> labels;
    for (const HomePage *page : pages)
        labels += page->formLabels();
    int width = 0;
    for (QWidget *label : std::as_const(labels)) {
        label->setMinimumWidth(0);
        width = qMax(width, label->sizeHint().width());
    }
    // Example: hints of 80, 120 and 95 give every label a minimum width of 120.
    for (QWidget *label : std::as_const(labels))
        label->setMinimumWidth(width);
}

QString HomePage::localizedText(const char *text) {
    return XLTLocalizedString::xltAppLocalizedString(QString::fromUtf8(text));
}

QIcon HomePage::image(const QString &name) {
    return QIcon(QStringLiteral(":/images/%1.svg").arg(name));
}

void HomePage::selectIndex(QComboBox *box, const QStringList &items, qsizetype index) {
    box->clear();
    box->addItems(items);
    // An out-of-range index such as -1 leaves the current index as addItems set it.
    if (index >= 0 && index < items.size())
        box->setCurrentIndex(int(index));
}

void HomePage::setCheckImage(QAbstractButton *button, bool on) {
    // The image is the whole check box; the style's pressed frame would draw around it.
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    const QString name = on ? QStringLiteral("check_sel") : QStringLiteral("check_nor");
    // isChecked reads this property, not the button's checked state.
    button->setProperty("imageName", name);
    button->setIcon(image(name));
    button->setChecked(on);
}

bool HomePage::isChecked(QAbstractButton *button) {
    // Reads the image property, so the result follows setCheckImage even if the button's own
    // checked state changes later.
    return button->property("imageName").toString() == QLatin1String("check_sel");
}

void HomePage::setStatusImage(QWidget *widget, const QString &imageName) {
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label)
        return;
    // The pixmap is at least 16x16, and larger when the label's minimum size is.
    const QSize size = label->minimumSize().expandedTo(QSize(16, 16));
    label->setPixmap(image(imageName).pixmap(size));
    label->setProperty("imageName", imageName);
}

QString HomePage::colorStyle(const QColor &color) {
    // Example: red gives background-color: #ff0000 with a thin mid-palette border.
    return QStringLiteral("background-color: %1; border: 1px solid palette(mid); border-radius: 3px;")
        .arg(color.name());
}
