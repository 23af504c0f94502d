#pragma once

#include "home/HomeCollaborators.h"

#include <QLoggingCategory>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>

class QAbstractButton;
class QStyle;
class SceneResult;

Q_DECLARE_LOGGING_CATEGORY(lcHome)
class QComboBox;
class QIcon;

// One page of the home window: it owns its widgets, its actions and the notifications only it
// observes. The window fills and loads every page in its start order. Main thread only.
class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(std::shared_ptr<const HomeCollaborators> collaborators, QWidget *parent = nullptr);
    ~HomePage() override;

    // All texts of the page in the interface language.
    virtual void fillTexts() = 0;
    // All pop-up menus with their stored choice.
    virtual void fillPopUps() {}
    // Registers the page's notifications and shows the stored state; once, at the window's start.
    virtual void load() {}

    // One label width for the forms of all `pages`, so that their controls start at the same x
    // and stay put when another page is shown.
    static void alignFormLabels(const QList<HomePage *> &pages);

protected:
    bool event(QEvent *event) override;

    struct Text {
        QWidget *widget;
        const char *text;
    };
    struct Named {
        QWidget *widget;
        QWidget *label;
    };

    const HomeCollaborators &c() const { return *m_c; }
    void observe(const QString &name, std::function<void()> handler);
    void report(const char *typeId, const char *name, const QString &info = QString()) const;
    void showErrorMsg(const QString &message, const QString &informative) const;
    // What the user reads of a failed server request, in the interface language; the
    // transport's or server's own words go to the log.
    static QString failureText(const char *request, const SceneResult &result);
    // Label and button texts from the string tables; a button's accessible name follows its text.
    static void setTexts(std::initializer_list<Text> texts);
    // Controls without text of their own take their label's text as accessible name.
    static void nameAfterLabels(std::initializer_list<Named> named);
    // Buttons still without a name are named after their text.
    void nameButtons();
    // The sections of a page are separate grids; one label width per page lines their controls up
    // whatever the language's label lengths.
    void alignFormLabels();
    // The labels in the first column of the page's grids.
    QList<QWidget *> formLabels() const;

    static QString localizedText(const char *text);
    static QIcon image(const QString &name);
    static void selectIndex(QComboBox *box, const QStringList &items, qsizetype index);
    // Check boxes are images: "check_sel" on, "check_nor" off.
    static void setCheckImage(QAbstractButton *button, bool on);
    static bool isChecked(QAbstractButton *button);
    static void setStatusImage(QWidget *label, const QString &imageName);
    static QString colorStyle(const QColor &color);

    // Set while the page fills its pop-ups, whose index changes are no user's choice.
    bool m_filling = false;
    // Callbacks that may outlive the page hold this weakly.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);

private:
    std::shared_ptr<const HomeCollaborators> m_c;
    QStyle *m_buttonStyle; // the page's child
};
