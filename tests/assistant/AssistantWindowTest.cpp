// The real web view against a local stand-in of the assistant site: the page's script messages,
// its downloads, its links and the window's life, as a user would meet them.
#include "AssistantPorts.h"
#include "Wait.h"
#include "app/XLTLocalizedString.h"
#include "assistant/AssistantWebPage.h"
#include "assistant/RendererRestartPolicy.h"
#include "peers/AssistantPagePeer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutex>
#include <QNetworkProxy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>

namespace {

// The engine's first start takes a while on a loaded machine.
constexpr int kTimeoutMs = 60000;

// What the assistant window logs while it lives.
class AssistantLogCapture {
public:
    AssistantLogCapture() {
        s_self = this;
        m_previous = qInstallMessageHandler(&AssistantLogCapture::handle);
    }
    ~AssistantLogCapture() {
        qInstallMessageHandler(m_previous);
        s_self = nullptr;
    }
    QStringList lines() const {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    qsizetype count(const QString &text) const { return lines().filter(text).size(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (s_self && qstrcmp(context.category, "tarvo.assistant") == 0) {
            QMutexLocker lock(&s_self->m_mutex);
            s_self->m_lines.append(message);
        }
        if (s_self && s_self->m_previous)
            s_self->m_previous(type, context, message);
    }

    static inline AssistantLogCapture *s_self = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

class AssistantWindowTest : public ::testing::Test, protected AssistantPorts {
protected:
    AssistantWindowTest() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    QWebEnginePage *page() const { return controller.webView()->page(); }

    // The value of a script in the page, once the page has answered.
    QVariant evaluate(const QString &script) {
        auto result = std::make_shared<std::optional<QVariant>>();
        page()->runJavaScript(script, [result](const QVariant &value) { *result = value; });
        if (!waitUntil([&] { return result->has_value(); }, kTimeoutMs))
            return QStringLiteral("<no answer to %1>").arg(script);
        return **result;
    }
    int replies() {
        return evaluate(QStringLiteral("window.tarvoTest ? tarvoTest.replies.length : -1")).toInt();
    }
    qsizetype pageRequests() const {
        return peer.paths().count(QString::fromLatin1(AssistantPagePeer::kPagePath));
    }
    // A real click of the user on an element of the page.
    void click(const QString &id) {
        const QJsonArray box = QJsonDocument::fromVariant(
                                   evaluate(QStringLiteral("(function (r) { return [r.left + r.width / 2, "
                                                           "r.top + r.height / 2]; })(document."
                                                           "getElementById('%1').getBoundingClientRect())")
                                                .arg(id)))
                                   .array();
        const QPoint at(qRound(box.at(0).toDouble()), qRound(box.at(1).toDouble()));
        QWidget *target =
            controller.webView()->focusProxy() ? controller.webView()->focusProxy() : controller.webView();
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }
    bool logged(const QString &text) {
        return waitUntil([&] { return log.count(text) > 0; }, kTimeoutMs);
    }

    AssistantLogCapture log;

    AssistantPagePeer peer;
    MVWebViewWindowController controller{collaborators(peer.pageUrl())};
};

TEST_F(AssistantWindowTest, PageTalksToTheApplicationThroughItsScriptMessages) {
    ASSERT_TRUE(peer.isListening());
    controller.showWebView();
    ASSERT_NE(controller.window(), nullptr);
    EXPECT_TRUE(controller.window()->isVisible());

    // On load the page asks for the device and gets the serial number through onSuccess.
    ASSERT_TRUE(waitUntil([&] { return replies() == 1; }, kTimeoutMs));
    const QJsonObject reply =
        QJsonDocument::fromVariant(evaluate(QStringLiteral("tarvoTest.replies[0]"))).object();
    EXPECT_EQ(reply, (QJsonObject{{"message", QStringLiteral("获取成功")},
                                  {"code", 0},
                                  {"data", kSerialNumber},
                                  {"request", QStringLiteral("getSn")}}));
    EXPECT_EQ(pageRequests(), 1);
    EXPECT_EQ(controller.webView()->url().fragment(QUrl::FullyEncoded),
              controller.getUrl().fragment(QUrl::FullyEncoded));
    EXPECT_EQ(controller.window()->windowTitle(), QStringLiteral("AI 助手 · Assistant"));

    // A query without onSuccess gets no reply; the next one does, in order.
    evaluate(QStringLiteral("tarvoTest.askWithoutCallback(); tarvoTest.ask();"));
    ASSERT_TRUE(waitUntil([&] { return replies() >= 2; }, kTimeoutMs));
    EXPECT_EQ(replies(), 2);

    // injectJsCode calls dotted names and refuses anything else.
    controller.injectJsCode(QStringLiteral("{\"data\":\"x\"}"), QStringLiteral("window.deviceAnswer"));
    controller.injectJsCode(QStringLiteral("{\"data\":\"y\"}"),
                            QStringLiteral("deviceAnswer;tarvoTest.replies.push"));
    ASSERT_TRUE(waitUntil([&] { return replies() >= 3; }, kTimeoutMs));
    EXPECT_EQ(replies(), 3);

    // A data address is offered for saving as what its media type says.
    evaluate(QStringLiteral("tarvoTest.offerGif()"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.requests().size() == 1; }, kTimeoutMs));
    EXPECT_EQ(dialogs.requests()[0].suggestedPath, downloads.filePath(QStringLiteral("Unknown.gif")));
    EXPECT_EQ(dialogs.requests()[0].type, QStringLiteral("gif"));
    dialogs.answer(downloads.filePath(QStringLiteral("pixel.gif")));
    QFile gif(downloads.filePath(QStringLiteral("pixel.gif")));
    ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
    EXPECT_TRUE(gif.readAll().startsWith("GIF89a"));

    // A blob is read by the page and comes back as a data address; the page stays.
    evaluate(QStringLiteral("tarvoTest.offerBlob()"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.requests().size() == 2; }, kTimeoutMs));
    EXPECT_EQ(dialogs.requests()[1].suggestedPath, downloads.filePath(QStringLiteral("Unknown.txt")));
    EXPECT_EQ(dialogs.requests()[1].type, QStringLiteral("txt"));
    dialogs.answer(downloads.filePath(QStringLiteral("blob.txt")));
    QFile blob(downloads.filePath(QStringLiteral("blob.txt")));
    ASSERT_TRUE(blob.open(QIODevice::ReadOnly));
    EXPECT_EQ(blob.readAll(), QByteArray("hello from a blob"));
    EXPECT_EQ(page()->url().path(), QString::fromLatin1(AssistantPagePeer::kPagePath));

    // A presentation opens outside; the page neither leaves nor fetches it.
    evaluate(QStringLiteral("document.getElementById('pptx').click()"));
    ASSERT_TRUE(waitUntil([&] { return !desktop.opened().isEmpty(); }, kTimeoutMs));
    EXPECT_EQ(desktop.opened(), QList<QUrl>{QUrl(peer.baseUrl() + QStringLiteral("/files/slides.pptx"))});
    // So does a new window the user asked for with a click.
    clock.advance(MVWebViewWindowController::kOutsideOpenIntervalMs);
    click(QStringLiteral("popup"));
    ASSERT_TRUE(waitUntil([&] { return desktop.opened().size() == 2; }, kTimeoutMs));
    EXPECT_EQ(desktop.opened().last(), QUrl(QStringLiteral("https://outside.example/news")));
    EXPECT_FALSE(peer.paths().contains(QStringLiteral("/files/slides.pptx")));

    // An ordinary link loads inside, under the application's user agent.
    evaluate(QStringLiteral("document.getElementById('inside').click()"));
    ASSERT_TRUE(waitUntil(
        [&] { return page()->url().path() == QLatin1String(AssistantPagePeer::kInsidePath); }, kTimeoutMs));
    EXPECT_EQ(peer.requests().last().headers.value("user-agent"), MVWebViewWindowController::kUserAgent);
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(AssistantWindowTest, WindowStartsFreshAfterClosingAndReloadsAfterTheRendererEnds) {
    ASSERT_TRUE(peer.isListening());
    controller.showWebView();
    ASSERT_TRUE(waitUntil([&] { return replies() == 1; }, kTimeoutMs));
    evaluate(QStringLiteral("window.leftOver = true"));

    // Closing hides the window and loads a new start address, signed with the new time: a new
    // document, although the address differs from the old one only after the "#".
    clock.advance(5000);
    controller.window()->close();
    EXPECT_FALSE(controller.window()->isVisible());
    ASSERT_TRUE(
        waitUntil([&] { return pageRequests() == 2 && page()->url() == controller.getUrl(); }, kTimeoutMs));
    ASSERT_TRUE(waitUntil([&] { return replies() == 1; }, kTimeoutMs));
    EXPECT_FALSE(evaluate(QStringLiteral("window.leftOver === true")).toBool());
    controller.showWebView();
    EXPECT_TRUE(controller.window()->isVisible());

    // Closing while a followed link still loads comes back to the start page too.
    evaluate(QStringLiteral("document.getElementById('inside').click()"));
    ASSERT_TRUE(waitUntil(
        [&] { return page()->url().path() == QLatin1String(AssistantPagePeer::kInsidePath); }, kTimeoutMs));
    controller.window()->close();
    ASSERT_TRUE(waitUntil([&] { return pageRequests() == 3 && replies() == 1; }, kTimeoutMs));
    controller.showWebView();

    // The render process ends: the page comes back by itself, a second later.
    const qint64 pid = page()->renderProcessPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    ASSERT_TRUE(waitUntil([&] { return scheduler.pending() == 1; }, kTimeoutMs));
    scheduler.advance(RendererRestartPolicy::kFirstDelayMs - 1);
    EXPECT_EQ(pageRequests(), 3);
    scheduler.advance(1);
    ASSERT_TRUE(waitUntil([&] { return pageRequests() == 4 && replies() == 1; }, kTimeoutMs));
}

TEST_F(AssistantWindowTest, RendererThatKeepsEndingIsGivenUpUntilTheWindowOpensAgain) {
    ASSERT_TRUE(peer.isListening());
    controller.showWebView();
    ASSERT_TRUE(waitUntil([&] { return replies() == 1; }, kTimeoutMs));
    auto *error = controller.window()->findChild<QLabel *>(QStringLiteral("assistantErrorView"));
    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(error->isVisible());

    // Each end waits twice as long before the reload; the fourth within a minute is the last.
    const auto end = [&] {
        emit page()->renderProcessTerminated(QWebEnginePage::CrashedTerminationStatus, 11);
    };
    qsizetype loads = pageRequests();
    for (const qint64 delay : {1000, 2000, 4000}) {
        SCOPED_TRACE(delay);
        end();
        ASSERT_EQ(scheduler.pending(), 1u);
        scheduler.advance(delay - 1);
        EXPECT_EQ(pageRequests(), loads);
        scheduler.advance(1);
        ++loads;
        ASSERT_TRUE(waitUntil([&] { return pageRequests() == loads; }, kTimeoutMs));
    }
    end();
    EXPECT_EQ(scheduler.pending(), 0u);
    EXPECT_TRUE(error->isVisible());
    EXPECT_FALSE(controller.webView()->isVisible());
    EXPECT_EQ(error->text(), XLTLocalizedString::xltAppLocalizedString("打开失败"));
    EXPECT_EQ(error->accessibleName(), error->text());
    scheduler.advance(RendererRestartPolicy::kLongestDelayMs);
    EXPECT_EQ(pageRequests(), loads);

    // Opening the window again starts afresh.
    controller.window()->close();
    ASSERT_TRUE(waitUntil([&] { return pageRequests() == loads + 1 && replies() == 1; }, kTimeoutMs));
    controller.showWebView();
    EXPECT_FALSE(error->isVisible());
    EXPECT_TRUE(controller.webView()->isVisible());
    end();
    scheduler.advance(RendererRestartPolicy::kFirstDelayMs);
    ASSERT_TRUE(waitUntil([&] { return pageRequests() == loads + 2; }, kTimeoutMs));
}

TEST_F(AssistantWindowTest, ClosingWhileTheSiteIsSlowStillStartsAfresh) {
    ASSERT_TRUE(peer.isListening());
    controller.showWebView();
    ASSERT_TRUE(waitUntil([&] { return replies() == 1; }, kTimeoutMs));
    evaluate(QStringLiteral("window.leftOver = true"));

    // The renderer ends and its reload still waits on the site when the user closes the window.
    const qsizetype loads = pageRequests();
    peer.hold();
    emit page()->renderProcessTerminated(QWebEnginePage::CrashedTerminationStatus, 11);
    scheduler.advance(RendererRestartPolicy::kFirstDelayMs);
    ASSERT_TRUE(waitUntil([&] { return pageRequests() == loads + 1; }, kTimeoutMs));
    clock.advance(5000);
    controller.window()->close();
    ASSERT_TRUE(waitUntil([&] { return pageRequests() == loads + 2 || page()->url() == controller.getUrl(); },
                          kTimeoutMs));
    peer.release();
    ASSERT_TRUE(waitUntil([&] { return pageRequests() == loads + 2 && replies() == 1; }, kTimeoutMs));
    EXPECT_FALSE(evaluate(QStringLiteral("window.leftOver === true")).toBool());

    // Opened and closed twice in a row.
    controller.showWebView();
    evaluate(QStringLiteral("window.leftOver = true"));
    clock.advance(5000);
    controller.window()->close();
    controller.window()->close();
    ASSERT_TRUE(waitUntil([&] { return pageRequests() == loads + 3 && replies() == 1; }, kTimeoutMs));
    EXPECT_FALSE(evaluate(QStringLiteral("window.leftOver === true")).toBool());
    EXPECT_EQ(page()->url(), controller.getUrl());
}

TEST_F(AssistantWindowTest, PopupsNeedTheUsersClickAndComeAtMostOnceASecond) {
    ASSERT_TRUE(peer.isListening());
    controller.showWebView();
    ASSERT_TRUE(waitUntil([&] { return replies() == 1; }, kTimeoutMs));

    // Opened by the page on its own, with or without an address: nothing opens, nothing is kept.
    evaluate(QStringLiteral("for (var i = 0; i < 20; ++i) { window.open('https://outside.example/loop'); "
                            "window.open(); window.open('about:blank'); }"
                            "document.getElementById('popup').click();"));
    clock.advance(MVWebViewWindowController::kOutsideOpenIntervalMs);
    click(QStringLiteral("popup"));
    ASSERT_TRUE(waitUntil([&] { return desktop.opened().size() == 1; }, kTimeoutMs));
    EXPECT_EQ(desktop.opened(), QList<QUrl>{QUrl(QStringLiteral("https://outside.example/news"))});
    EXPECT_TRUE(page()->findChildren<QWebEnginePage *>().isEmpty());

    // A second click within the second opens nothing more; a click a second later does.
    click(QStringLiteral("popup"));
    ASSERT_TRUE(logged(QStringLiteral("refused: opening more than one address a second outside")));
    EXPECT_EQ(desktop.opened().size(), 1);
    clock.advance(MVWebViewWindowController::kOutsideOpenIntervalMs);
    click(QStringLiteral("popup"));
    ASSERT_TRUE(waitUntil([&] { return desktop.opened().size() == 2; }, kTimeoutMs));
}

TEST_F(AssistantWindowTest, PageOfAnotherSiteGetsNothing) {
    ASSERT_TRUE(peer.isListening());
    controller.showWebView();
    ASSERT_TRUE(waitUntil([&] { return replies() == 1; }, kTimeoutMs));
    auto *assistantPage = qobject_cast<AssistantWebPage *>(page());
    ASSERT_NE(assistantPage, nullptr);
    int messages = 0;
    QObject::connect(assistantPage, &AssistantWebPage::messageReceived, [&] { ++messages; });

    // A service on the user's own computer, and another site that a link inside the assistant
    // leads to. The other site's page asks for the device as it loads.
    AssistantPagePeer service;
    AssistantPagePeer other;
    evaluate(QStringLiteral("location.href = '%1'").arg(other.pageUrl()));
    ASSERT_TRUE(
        waitUntil([&] { return page()->url() == QUrl(other.pageUrl()) && messages == 1; }, kTimeoutMs));
    const QString admin = service.baseUrl() + QStringLiteral("/admin");
    evaluate(QStringLiteral("for (var i = 0; i < 3; ++i) {"
                            "  window.webkit.messageHandlers.PlaySound.postMessage("
                            "      {data: {url: '%1', headers: {'X-Admin': 'on'}}, ids: [1]});"
                            "  window.webkit.messageHandlers.PlaySound.postMessage('%1');"
                            "  tarvoTest.offerGif();"
                            "}")
                 .arg(admin));
    ASSERT_TRUE(waitUntil([&] { return messages == 10; }, kTimeoutMs));
    evaluate(QStringLiteral("tarvoTest.offerBlob()"));
    ASSERT_TRUE(logged(QStringLiteral("refused: blob download from a page other than the assistant")));

    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_TRUE(dialogs.requests().isEmpty());
    EXPECT_TRUE(toasts.isEmpty());
    EXPECT_EQ(replies(), 0);
    EXPECT_FALSE(evaluate(QStringLiteral("document.body.textContent")).toString().contains(kSerialNumber));
    // Once per page in the log, however often the page posts.
    EXPECT_EQ(log.count(QStringLiteral("refused: PlaySound from a page other than the assistant")), 1);
    EXPECT_EQ(log.count(QStringLiteral("refused: CefViewQuery from a page other than the assistant")), 1);

    // Back on the assistant everything is honoured again, a blob named in a message too.
    page()->load(QUrl(peer.pageUrl()));
    ASSERT_TRUE(waitUntil([&] { return replies() == 1; }, kTimeoutMs));
    evaluate(
        QStringLiteral("window.webkit.messageHandlers.PlaySound.postMessage(JSON.stringify({filename: "
                       "'notes.txt', pdf: URL.createObjectURL(new Blob(['kept'], {type: 'text/plain'}))}))"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.requests().size() == 1; }, kTimeoutMs));
    EXPECT_EQ(dialogs.requests()[0].suggestedPath, downloads.filePath(QStringLiteral("notes.txt")));
    dialogs.answer(downloads.filePath(QStringLiteral("notes.txt")));
    QFile notes(downloads.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("kept"));
}

} // namespace
