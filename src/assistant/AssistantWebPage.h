#pragma once

#include <QStringList>
#include <QWebEnginePage>
#include <functional>

class QWebChannel;

// The assistant's page: its navigation requests, new windows and alerts go to the controller,
// and it offers window.webkit.messageHandlers.<name>.postMessage as a WebKit view does. Popups
// need a click or key of the user.
class AssistantWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    // True lets the navigation go ahead.
    using NavigationHandler = std::function<bool(const QUrl &url, bool isMainFrame)>;
    // userInitiated: the page asked in answer to a click or key of the user.
    using NewWindowHandler = std::function<void(const QUrl &url, bool userInitiated)>;

    AssistantWebPage(QWebEngineProfile *profile, QObject *parent = nullptr);

    void setNavigationHandler(NavigationHandler handler) { m_navigation = std::move(handler); }
    void setNewWindowHandler(NewWindowHandler handler) { m_newWindow = std::move(handler); }
    // Makes window.webkit.messageHandlers.<name>.postMessage(body) reach messageReceived, from
    // every document loaded from now on.
    void installMessageHandlers(const QStringList &names);

signals:
    void messageReceived(const QString &name, const QJsonValue &body);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    // No page is created for a new window: its address goes to the new-window handler.
    QWebEnginePage *createWindow(WebWindowType type) override;
    // Alerts are completed at once, without a dialog.
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;

private:
    NavigationHandler m_navigation;
    NewWindowHandler m_newWindow;
    QWebChannel *m_channel = nullptr;
};
