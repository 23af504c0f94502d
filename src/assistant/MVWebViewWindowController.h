#pragma once

#include "assistant/client/AssistantClient.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

class AssistantDownloader;
class QLabel;
class QStackedLayout;
class RendererRestartPolicy;
class Scheduler;
class AssistantWebPage;
class Clock;
class DesktopOpener;
class FileDialogs;
class QNetworkAccessManager;
class QWebEngineProfile;
class QWebEngineView;

// The assistant web window: the partner's assistant page in an embedded browser, signed with the
// mouse's identity. It lives in the helper program tarvo-assistant; QtWebEngine starts only when
// the window is first shown.
class MVWebViewWindowController : public QObject {
    Q_OBJECT
public:
    struct Collaborators {
        QString baseUrl; // the assistant page; empty: not configured
        QString pageKey; // signs the start address
        std::function<QString()> serialNumber;
        std::function<qint64()> mouseType;
        std::function<QString()> hardwareAddress;
        Clock &clock;
        Scheduler &scheduler;
        DesktopOpener &desktop;
        FileDialogs &dialogs;
        QNetworkAccessManager &network;
        std::function<void(const QString &text)> toast;
        QString downloadsFolder;
        QString profileStorage; // empty: nothing of the page is kept on disk
        // When set, the start address comes from here instead of being signed in this process.
        std::function<QUrl()> startAddress = {};
        // When set, answers the page's device query instead of serialNumber: origin is the page's,
        // answer takes the reply.
        std::function<void(const QUrl &origin, const QJsonValue &request,
                           std::function<void(const QJsonObject &reply)> answer)>
            deviceQuery = {};
    };

    // What happens to one navigation request.
    enum class Navigation { Allow, ReadBlob, OpenOutside, Refuse };

    using UrlFields = AssistantClient::UrlFields;

    static constexpr const char *kUserAgent = "QDeskora";
    // At most one address goes to the desktop's browser in this time.
    static constexpr qint64 kOutsideOpenIntervalMs = 1000;

    static MVWebViewWindowController *sharedMVWebViewWindowController();
    static Collaborators defaultCollaborators();

    explicit MVWebViewWindowController(Collaborators collaborators, QObject *parent = nullptr);
    ~MVWebViewWindowController() override;

    // Every mouse gets the assistant: its command key opens it and types into it.
    bool isGPTModelDevice() const;
    void setIsAiPress(bool isAiPress);
    bool isAiPress() const { return m_isAiPress; }
    // Brings the window to the front, building it on first use.
    void showWebView();

    // The start address: the identity as Base64 in the fragment, signed with the page key.
    QUrl getUrl() const;
    static QString getUrl(const QString &baseUrl, const QString &pageKey, const UrlFields &fields);
    static Navigation navigationPolicy(const QUrl &url, bool isMainFrame);
    // Evaluates "callback(payload);" when callback is a plain or dotted JavaScript identifier.
    void injectJsCode(const QString &payload, const QString &callbackName);
    void downloadFile(const QJsonValue &body);
    // A script message of the page: "PlaySound" or "CefViewQuery". Honoured only while the
    // window shows the configured assistant's own page.
    void didReceiveScriptMessage(const QString &name, const QJsonValue &body);

    // Null until the window was first shown.
    QWidget *window() const { return m_window; }
    QWebEngineView *webView() const { return m_webView; }
    // Shown instead of the page once its render process kept ending.
    QLabel *errorView() const { return m_errorView; }

signals:
    // The user closed the window.
    void windowClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initWindow();
    void initWebView();
    void createPage();
    void loadStartAddress();
    void startAfresh();
    void answerDeviceQuery(const QJsonObject &body);
    void readBlob(const QUrl &url, const QString &fileName);
    void openOutside(const QUrl &url);
    void openNewWindow(const QUrl &url, bool userInitiated);
    void renderProcessEnded();
    void showError(bool shown);
    bool showsAssistantPage() const;
    // True for the assistant's own page; otherwise logs, once per page, that `what` was refused.
    bool fromAssistant(const QString &what);
    void refuse(const QString &what);

    Collaborators m_c;
    bool m_isAiPress = false;
    QPointer<QWidget> m_window;
    QWebEngineProfile *m_profile = nullptr;
    AssistantWebPage *m_page = nullptr;
    QWebEngineView *m_webView = nullptr;
    QLabel *m_errorView = nullptr;
    QStackedLayout *m_stack = nullptr;
    std::unique_ptr<AssistantDownloader> m_downloader;
    std::unique_ptr<RendererRestartPolicy> m_restarts;
    QSet<QString> m_refusedOnThisPage;
    qint64 m_lastOutsideOpenMs = 0;
    bool m_openedOutside = false;
};
