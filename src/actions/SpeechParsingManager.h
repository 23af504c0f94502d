#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class BaseWindow;
class MVLanguageManager;
class NotificationCenter;
class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

// The floating result window of a voice session: the recognised text as it grows, and in a
// translation session the translation of everything said so far. Shown near the pointer without
// taking the keyboard focus. Main thread only.
class SpeechParsingManager : public QObject {
    Q_OBJECT
public:
    using TranslationDone = std::function<void(const QString &translation)>;
    // Translates the text; calls done with the translation, or not at all.
    using Translator = std::function<void(const QString &text, TranslationDone done)>;
    using Copier = std::function<void(const QString &text)>;
    // The pointer position in desktop coordinates (origin at the top left, y growing down).
    using PointerSource = std::function<QPoint()>;
    // The geometry of the screen that holds the point; empty when there is no screen.
    using ScreenSource = std::function<QRect(const QPoint &point)>;

    struct Collaborators {
        MVLanguageManager &languages;
        Translator translate;
        Copier copy;
        PointerSource pointer;
        ScreenSource screen;
        // Where the interface-language change is announced; none: the texts stay as filled.
        NotificationCenter *center = nullptr;
    };

    static constexpr int kWidth = 410;
    static constexpr int kTranslationHeight = 360;
    static constexpr int kTypingHeight = 110;
    static constexpr int kTitleBarHeight = 40;
    // Distance kept from the screen edge the window would cross.
    static constexpr int kEdgeMargin = 20;

    // The application's window, over the shared language manager, the translation of the shared
    // action manager, the general pasteboard and the real pointer.
    static SpeechParsingManager *sharedSpeechParsingManager();

    explicit SpeechParsingManager(Collaborators collaborators, QObject *parent = nullptr);
    ~SpeechParsingManager() override;

    // Starts a session: empty texts, current language names, the mode's size, placed near the
    // pointer and shown above other windows.
    void showWithType(bool translate);
    // Closes the window at the user's request (its close button, Escape); the session goes on.
    void closeByUser();
    // An interim result: replaces what follows the committed text.
    void setContinueStr(const QString &text);
    // A final result: commits the text and, in translation mode, translates all of it.
    void confirm();
    void hiden();

    QString getOrResultStr() const;
    QString getReResultStr() const;

    bool isTrannslate() const { return m_isTrannslate; }
    QString continueStr() const { return m_continueStr; }
    qsizetype startIndex() const { return m_startIndex; }

    // Where the window's top-left corner goes for a window of this size: its lower-left corner
    // at the pointer, moved back inside the screen across the right and top edges.
    QPoint getLightPointWithWidth(int width, int height) const;
    static QPoint getLightPointWithWidth(int width, int height, const QPoint &pointer, const QRect &screen);

    // Created on first use.
    QWidget *window();
    int titleBarHeight() const;

    // The buttons' actions.
    void orCopyBtnClick();
    void reCopyBtnClick();
    void reBroadcastBtnClick() {}

private:
    void createWindow();
    // The window's own texts, in the interface language.
    void setTexts();
    void setDefault();
    void setLanguage();
    void setIsTrannslate(bool translate);

    Collaborators m_c;
    bool m_isTrannslate = false;
    QString m_continueStr;
    qsizetype m_startIndex = 0;
    // Counts sessions, so that a translation of an earlier session is dropped.
    quint64 m_session = 0;

    std::unique_ptr<BaseWindow> m_window;
    QFrame *m_customsBgView = nullptr;
    QFrame *m_titleBar = nullptr;
    QPushButton *m_orBtn = nullptr;
    QPushButton *m_reBtn = nullptr;
    QTextEdit *m_orTextView = nullptr;
    QPushButton *m_orCopyBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QWidget *m_translationPart = nullptr;
    QLabel *m_reTitleTF = nullptr;
    QTextEdit *m_reTextView = nullptr;
    QPushButton *m_reCopyBtn = nullptr;
    QPushButton *m_reBroadcastBtn = nullptr;
};
