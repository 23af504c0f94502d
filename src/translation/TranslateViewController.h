#pragma once

#include "translation/Translate.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Configuration;
class DesktopOpener;
class Pasteboard;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QSpacerItem;
class QTextEdit;
class QToolButton;
class QWidget;
class TranslateWindow;

// The content of the translation panel: the input area, the language menus, the result area
// and the buttons of the top row. Main thread only.
class TranslateViewController : public QObject {
    Q_OBJECT
public:
    // A usage event of the panel, with the fields it sets.
    struct UsageEvent {
        QString eventTypeId;
        QString eventTypeName;
        QString eventInfo;
        QString identifyLang;
        QString translationLang;
    };
    using UsageEventReporter = std::function<void(const UsageEvent &event)>;

    // A screen's whole frame and the part that windows may use, in desktop coordinates.
    struct ScreenArea {
        QRect frame;
        QRect visibleFrame;
    };
    using ScreenSource = std::function<QList<ScreenArea>()>;

    struct Collaborators {
        std::vector<std::unique_ptr<Translate>> translateArray;
        Configuration &configuration;
        Pasteboard &pasteboard;
        DesktopOpener &opener;
        UsageEventReporter reportUsageEvent;
        ScreenSource screens;
    };

    static constexpr int kMinQueryHeight = 120;
    static constexpr int kMinResultHeight = 84;
    static constexpr int kMaxResultHeight = 500;
    // Inset of the result text inside its view.
    static constexpr int kTextInset = 6;
    static constexpr int kScreenMargin = 10;
    static constexpr int kDefaultWidth = 380;

    explicit TranslateViewController(Collaborators collaborators, QObject *parent = nullptr);
    ~TranslateViewController() override;

    // Fills the panel's content view and applies the saved fold state.
    void loadIntoWindow(TranslateWindow *window);
    TranslateWindow *window() const;

    // Shows the text in the input area and translates it.
    void translateText(const QString &text);
    // Translates again: the current result's text, else the input area's.
    void retry();
    // Fills every text in the interface language.
    void fillTexts();
    // Fits the panel's height to its content, keeping its top-left corner; expectedHeight is
    // the input area's wished height (0 or less: its current one).
    void resizeWindowWithQueryViewExpectHeight(int expectedHeight);

    Translate &translate() const { return *m_translate; }
    Configuration &configuration() const { return m_c.configuration; }
    bool isTranslating() const { return m_isTranslating; }
    const std::optional<TranslateResult> &currentResult() const { return m_currentResult; }
    quint32 seed() const { return m_seed; }
    bool isMonitoring() const { return m_monitoring; }

    // Where the panel's top-left corner goes after showing a result, so that its bottom and right
    // edges stay kScreenMargin inside the visible frame.
    static QPoint keptOnScreen(const QRect &frame, const QRect &visibleFrame);
    // The screen holding the point: first with the frames' right and bottom edges left out,
    // then with them.
    static std::optional<ScreenArea> screenContaining(const QList<ScreenArea> &screens, const QPoint &point);
    // Height of the result area for a text laid out at textWidth.
    int resultHeightForText(const QString &text) const;

    // The controls' actions, as a click would run them.
    void pinButtonClicked();
    void foldButtonClicked();
    void linkButtonClicked();
    void transformButtonClicked();
    void fromLanguageChosen(int index);
    void toLanguageChosen(int index);
    void queryCopyButtonClicked();
    void resultCopyButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildView();
    void fillLanguageMenus();
    void refreshPinButton();
    void refreshFoldState();
    void showState(const QString &text);
    void refreshWithTranslateResult(const std::optional<TranslateResult> &result,
                                    const std::optional<TranslateError> &error);
    void keepWindowOnScreen();
    void startMonitor();
    void stopMonitor();
    void windowShown();
    void windowDeactivated();
    void languageChosen(bool source, int index);
    void report(UsageEvent event) const;

    Collaborators m_c;
    Translate *m_translate = nullptr;
    bool m_isTranslating = false;
    std::optional<TranslateResult> m_currentResult;
    quint32 m_seed = 0;
    // The panel closes when it loses activation while this is set.
    bool m_monitoring = false;
    int m_queryHeightWhenFold = kMinQueryHeight;

    QPointer<TranslateWindow> m_window;
    QToolButton *m_pinButton = nullptr;
    QToolButton *m_foldButton = nullptr;
    QToolButton *m_linkButton = nullptr;
    QWidget *m_inputPart = nullptr;
    QFrame *m_queryView = nullptr;
    QPlainTextEdit *m_queryTextView = nullptr;
    QToolButton *m_queryCopyButton = nullptr;
    QComboBox *m_fromLanguageButton = nullptr;
    QComboBox *m_toLanguageButton = nullptr;
    QToolButton *m_transformButton = nullptr;
    QSpacerItem *m_resultSpacer = nullptr;
    QFrame *m_resultView = nullptr;
    QLabel *m_resultStateLabel = nullptr;
    QTextEdit *m_resultTextView = nullptr;
    QToolButton *m_resultCopyButton = nullptr;
};
