#include "assistant/AssistantWebPage.h"

#include "assistant/AssistantLog.h"
#include "assistant/AssistantScriptBridge.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {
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

// A page that exists only to learn where a new window would go; it loads nothing.
class NewWindowCatcher : public QWebEnginePage {
public:
    NewWindowCatcher(QWebEngineProfile *profile, AssistantWebPage::NewWindowHandler handler, QObject *parent)
        : QWebEnginePage(profile, parent), m_handler(std::move(handler)) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override {
        if (m_handler && !url.isEmpty())
            m_handler(url);
        m_handler = {};
        deleteLater();
        return false;
    }

private:
    AssistantWebPage::NewWindowHandler m_handler;
};
} // namespace

AssistantWebPage::AssistantWebPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent) {}

void AssistantWebPage::installMessageHandlers(const QStringList &names) {
    QFile library(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!library.open(QIODevice::ReadOnly)) {
        qCWarning(lcAssistant) << "the web channel's script is missing; the page cannot post messages";
        return;
    }
    if (!m_channel) {
        m_channel = new QWebChannel(this);
        auto *bridge = new AssistantScriptBridge(m_channel);
        connect(bridge, &AssistantScriptBridge::messageReceived, this, &AssistantWebPage::messageReceived);
        m_channel->registerObject(QString::fromLatin1(kBridgeName), bridge);
        setWebChannel(m_channel, QWebEngineScript::MainWorld);
    }
    const QString list =
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact));
    QWebEngineScript script;
    script.setName(QStringLiteral("tarvo-message-handlers"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(QString::fromUtf8(library.readAll()) +
                         QString::fromLatin1(kShim).arg(list, QString::fromLatin1(kBridgeName)));
    scripts().insert(script);
}

bool AssistantWebPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) {
    return !m_navigation || m_navigation(url, isMainFrame);
}

QWebEnginePage *AssistantWebPage::createWindow(WebWindowType) {
    return new NewWindowCatcher(profile(), m_newWindow, this);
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
