// Not run by default: renders the assistant window into $TARVO_ASSISTANT_SHOTS for a look by eye,
// in Chinese and English: the stand-in page, the page again after the window was closed and
// opened, and the error shown once the render process kept ending. Checks what a screen reader
// hears of the window and its error. Run under a real display (Xvfb) with
// --gtest_also_run_disabled_tests.
#include "AssistantPorts.h"
#include "Wait.h"
#include "app/MVLanguageManager.h"
#include "assistant/RendererRestartPolicy.h"
#include "peers/AssistantPagePeer.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QNetworkProxy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr int kTimeoutMs = 60000;

QString heardName(QObject *object) {
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(object);
    return heard ? heard->text(QAccessible::Name) : QString();
}

bool blank(const QImage &image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

// The window as the user sees it, once the engine has painted something in it.
void shoot(QWidget *window, const QString &file) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QImage image;
    EXPECT_TRUE(waitUntil([&] { return !blank(image = window->grab().toImage()); }, kTimeoutMs));
    EXPECT_TRUE(image.save(file)) << file.toStdString();
}

} // namespace

TEST(AssistantWindowShots, DISABLED_FreshStartAndErrorInBothLanguages) {
    const QString out = qEnvironmentVariable("TARVO_ASSISTANT_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "TARVO_ASSISTANT_SHOTS is not set";
    QDir().mkpath(out);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    for (const auto &[index, name] : {std::pair{0u, "zh"}, std::pair{2u, "en"}}) {
        SCOPED_TRACE(name);
        MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(index);
        AssistantPorts ports;
        AssistantPagePeer peer;
        MVWebViewWindowController controller{ports.collaborators(peer.pageUrl())};
        const auto pageRequests = [&] {
            return peer.paths().count(QString::fromLatin1(AssistantPagePeer::kPagePath));
        };
        const auto title = [&] { return controller.window()->windowTitle(); };
        const auto script = [&](const QString &source) {
            std::optional<QVariant> result;
            controller.webView()->page()->runJavaScript(source,
                                                        [&](const QVariant &value) { result = value; });
            return waitUntil([&] { return result.has_value(); }, kTimeoutMs) ? *result : QVariant();
        };
        // The page shows the device once its query was answered, and a frame later on the screen.
        const auto answeredAndPainted = [&] {
            if (script(QStringLiteral("window.tarvoTest ? tarvoTest.replies.length : 0")).toInt() != 1)
                return false;
            script(QStringLiteral("window.painted = false; requestAnimationFrame(() => "
                                  "requestAnimationFrame(() => { window.painted = true; }))"));
            return waitUntil([&] { return script(QStringLiteral("window.painted")).toBool(); }, kTimeoutMs);
        };

        controller.showWebView();
        ASSERT_TRUE(waitUntil(answeredAndPainted, kTimeoutMs));
        EXPECT_EQ(heardName(controller.window()), title());
        shoot(controller.window(), QStringLiteral("%1/assistant-%2-page.png").arg(out, QLatin1String(name)));

        controller.window()->close();
        ASSERT_TRUE(waitUntil([&] { return pageRequests() == 2; }, kTimeoutMs));
        controller.showWebView();
        ASSERT_TRUE(waitUntil(answeredAndPainted, kTimeoutMs));
        EXPECT_EQ(heardName(controller.window()), title());
        shoot(controller.window(),
              QStringLiteral("%1/assistant-%2-reopened.png").arg(out, QLatin1String(name)));

        for (int end = 0; end < RendererRestartPolicy::kMostEndsPerWindow; ++end)
            emit controller.webView()->page()->renderProcessTerminated(
                QWebEnginePage::CrashedTerminationStatus, 11);
        QLabel *error = controller.errorView();
        ASSERT_TRUE(error->isVisible());
        EXPECT_EQ(heardName(error), error->text());
        shoot(controller.window(), QStringLiteral("%1/assistant-%2-error.png").arg(out, QLatin1String(name)));
        controller.window()->close();
    }
    MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(0);
}
