// The real web view against a local stand-in of the assistant site: the page's script messages,
// its downloads, its links and the window's life, as a user would meet them.
#include "AssistantPorts.h"
#include "Wait.h"
#include "peers/AssistantPagePeer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>

namespace {

// The engine's first start takes a while on a loaded machine.
constexpr int kTimeoutMs = 60000;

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
    // So does a new window.
    evaluate(QStringLiteral("window.open('https://outside.example/news', '_blank')"));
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

    // The render process ends: the page comes back by itself.
    const qint64 pid = page()->renderProcessPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    ASSERT_TRUE(waitUntil([&] { return pageRequests() == 4 && replies() == 1; }, kTimeoutMs));
}

TEST_F(AssistantWindowTest, DeviceQueryOfAnotherSiteIsNotAnswered) {
    ASSERT_TRUE(peer.isListening());
    controller.showWebView();
    ASSERT_TRUE(waitUntil([&] { return replies() == 1; }, kTimeoutMs));

    // The same page from another origin, as a link inside the assistant could lead to.
    AssistantPagePeer other;
    page()->load(QUrl(other.pageUrl()));
    ASSERT_TRUE(
        waitUntil([&] { return page()->url() == QUrl(other.pageUrl()) && replies() == 0; }, kTimeoutMs));
    // Its query on load went first; once its later download is offered, no answer is pending.
    evaluate(QStringLiteral("tarvoTest.offerGif()"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.requests().size() == 1; }, kTimeoutMs));
    EXPECT_EQ(replies(), 0);
    EXPECT_FALSE(evaluate(QStringLiteral("document.body.textContent")).toString().contains(kSerialNumber));
}

} // namespace
