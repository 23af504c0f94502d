/*
 * Subclasses the engine's page so that navigation and new-window decisions go to handlers, alerts
 * and script popups are swallowed, and console output is filtered. installMessageHandlers puts the
 * web channel library in front of a shim and injects both at document creation. Page code can then
 * call window.webkit.messageHandlers.<name>.postMessage, which reaches AssistantScriptBridge and
 * then messageReceived.
 */
#include "assistant/AssistantWebPage.h"

#include "assistant/AssistantLog.h"
#include "assistant/AssistantScriptBridge.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebChannel>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {
// The bridge is registered under this name, and the shim reads channel.objects by the same name
// through its %2 argument, so the two stay in step.
constexpr auto kBridgeName = "tarvoAssistant";

// Messages posted before the channel is up wait in a queue, so a page that posts while it
// loads loses nothing.
constexpr auto kShim = R"JS(
(function () {
    if (window.webkit && window.webkit.messageHandlers)
        return;
    var bridge = null, waiting = [];
    function send(name, body) {
        if (bridge)
            bridge.postMessage(name, body === undefined ? null : body);
        else
            waiting.push([name, body]);
    }
    var handlers = {};
    %1.forEach(function (name) {
        handlers[name] = { postMessage: function (body) { send(name, body); } };
    });
    window.webkit = { messageHandlers: handlers };
    new QWebChannel(qt.webChannelTransport, function (channel) {
        bridge = channel.objects.%2;
        waiting.splice(0).forEach(function (m) { send(m[0], m[1]); });
    });
})();
)JS";
} // namespace

AssistantWebPage::AssistantWebPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent) {
    // Scripts cannot open windows without a user action; a window asked for by a click or key
    // still raises newWindowRequested.
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    // Reached once createWindow() gave no page; left unhandled, the engine drops the new
    // window's contents, so nothing is kept for a window that never navigates.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        // With no handler set, the request is simply dropped.
        if (m_newWindow)
            m_newWindow(request.requestedUrl(), request.isUserInitiated());
    });
}

void AssistantWebPage::installMessageHandlers(const QStringList &names) {
    // The shim constructs a QWebChannel, so the library must come before it in the same script;
    // without the library nothing is installed.
    QFile library(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!library.open(QIODevice::ReadOnly)) {
        qCWarning(lcAssistant) << "the web channel's script is missing; the page cannot post messages";
        return;
    }
    // The channel and the bridge are made once; a later call only adds another script.
    if (!m_channel) {
        m_channel = new QWebChannel(this);
        auto *bridge = new AssistantScriptBridge(m_channel);
        connect(bridge, &AssistantScriptBridge::messageReceived, this, &AssistantWebPage::messageReceived);
        m_channel->registerObject(QString::fromLatin1(kBridgeName), bridge);
        setWebChannel(m_channel, QWebEngineScript::MainWorld);
    }
    // The names become a compact JSON array that the shim iterates, e.g.
    // ["PlaySound","CefViewQuery"].
    const QString list =
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact));
    QWebEngineScript script;
    script.setName(QStringLiteral("tarvo-message-handlers"));
    // Running at document creation makes window.webkit exist before any of the page's own scripts
    // run.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(QString::fromUtf8(library.readAll()) +
                         QString::fromLatin1(kShim).arg(list, QString::fromLatin1(kBridgeName)));
    scripts().insert(script);
}

bool AssistantWebPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) {
    // With no handler, every navigation is allowed.
    return !m_navigation || m_navigation(url, isMainFrame);
}

QWebEnginePage *AssistantWebPage::createWindow(WebWindowType) {
    // Returning no page makes the engine raise newWindowRequested, which the constructor handles.
    return nullptr;
}

void AssistantWebPage::javaScriptAlert(const QUrl &, const QString &) {}

void AssistantWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                                int lineNumber, const QString &sourceID) {
    // The page may print what the user typed, and its addresses carry the mouse's identity.
    if (qEnvironmentVariable("TARVO_LOG_TEXT") == QLatin1String("1"))
        qCInfo(lcAssistant).noquote() << "page console:" << message << sourceID << lineNumber;
    else if (level == ErrorMessageLevel)
        qCInfo(lcAssistant) << "page script error at line" << lineNumber << "-" << message.size()
                            << "characters";
}
