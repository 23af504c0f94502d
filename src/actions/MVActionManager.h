#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class MVHidapiManager;
class MVHttpRequestManager;
class MVKeyboardEventManager;
class MVLanguageManager;
class Pasteboard;

// What happens to recognised text: delivery into the focused application by way of the
// pasteboard and a paste shortcut the mouse types, and translation. The operations are class operations on
// the shared instance's collaborators. Main thread only.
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

    // Translates the text from the recognition language into the target language. success gets
    // the translation or the service's "Error: <code>"; without an answer nothing is called.
    // An empty text sends nothing.
    static void requestTranslateText(const QString &text, TranslationCallback success);
    // The translation API's code for the text of a recognition-language code.
    static QString translationSourceCode(const QString &recognitionCode);

private:
    Collaborators m_c;
};
