#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class DesktopOpener;
class MVCmdService;
class MVHidapiManager;
class MVHomeViewModel;
class MVHttpRequestManager;
class MVKeyboardEventManager;
class MVLanguageManager;
class MVSpeechViewShow;
class MVUserInfoData;
class NotificationCenter;
class Pasteboard;

// What happens to recognised text: delivery into the focused application by way of the
// pasteboard and a paste shortcut the mouse types, translation, and voice commands with the web
// search behind them; also the search key's short click and the DPI key's step. The operations
// are class operations on the shared instance's collaborators. Main thread only.
class MVActionManager {
public:
    // Writes a command frame to the mouse over Bluetooth.
    using BluetoothSender = std::function<void(const QByteArray &frame)>;
    using TranslationCallback = std::function<void(const QString &translation)>;

    struct Collaborators {
        Pasteboard &pasteboard;
        MVHidapiManager &receiver;
        BluetoothSender bluetooth;
        MVLanguageManager &languages;
        MVKeyboardEventManager &keyboard;
        MVHttpRequestManager &http;
        // Voice commands.
        MVHomeViewModel &commands;
        MVCmdService &cmdService;
        MVSpeechViewShow &indicator;
        NotificationCenter &center;
        MVUserInfoData &prefs;
        DesktopOpener &desktop;
        // Brings the main window forward.
        std::function<void()> openApp;
    };

    // The instance the class operations use: the one installed with setSharedMVActionManager,
    // else the application's, over the shared instances, created on first use.
    static MVActionManager *sharedMVActionManager();
    // Null returns to the application's instance.
    static void setSharedMVActionManager(MVActionManager *manager);

    // Every collaborator must outlive the manager.
    explicit MVActionManager(Collaborators collaborators);

    // Puts the text on the pasteboard and has the mouse type the paste shortcut over the given
    // link. A failed pasteboard write sends nothing.
    static void copyAndPasteResult(const QString &text, bool isBlueTooth);
    // Has the mouse press Return over the given link.
    static void sendEnterWithModeIsBlueTooth(bool isBlueTooth);
    // Type Return or forward Delete from the application itself.
    static void sendEnterWithKeyBoard();
    static void sendDelWithKeyBoard();

    // How long the indicator says that translation is not set up.
    static constexpr qint64 kNotSetUpDismissMs = 2000;

    // Translates the text from the recognition language into the target language. success gets
    // the translation or the service's "Error: <code>"; without an answer nothing is called.
    // An empty text sends nothing; without an account the indicator says translation is not set up.
    static void requestTranslateText(const QString &text, TranslationCallback success);
    // The translation API's code for the text of a recognition-language code.
    static QString translationSourceCode(const QString &recognitionCode);

    // Runs the spoken command: the first of the user's own commands, then of the application
    // commands, whose word and the normalised text contain one another, else the first common
    // command whose word equals it ignoring case, else the semantic analysis. The indicator is
    // closed, or shows "打开失败" when the target could not be opened.
    static void requestMatchingCmd(const QString &text);
    // Opens what the semantic-analysis service makes of the text; without an address from it,
    // searches the text on the web with the chosen search engine.
    static void requestMatchingSemanticAnalysis(const QString &text);
    // The search key: the mouse's product page, or the main window when there is none.
    static void searchButtonShortClickAction();
    // Asks the device page to step the DPI ("HadMKeyDpiChangeNotification").
    static void changeDpi();
    // The web-search address before the text, by search-engine tag.
    static QString searchPrefix(uint searchEngineTag);

private:
    // Opens the target of a matched command and shows the outcome on the indicator.
    void openCommand(const QString &path, const QString &cmdType);

    Collaborators m_c;
    // Answers of the semantic service that arrive after the manager is gone are dropped.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
