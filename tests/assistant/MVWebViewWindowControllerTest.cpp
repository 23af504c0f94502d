/*
 * Checks MVWebViewWindowController through the collaborators and recorders of the AssistantPorts
 * fixture. The controller builds its start address from a base address, a page key and the device
 * fields: a base64 data part followed by a 32-character check value, all inside the URL fragment.
 * A static navigation policy sorts each URL into allow, read as blob, open outside or refuse.
 * Tests also check that no window or web view exists until the page is shown, and they read the
 * recorded toasts and dialogs to see what the controller did with an empty address or with script
 * messages that arrive before any page.
 */
#include "AssistantPorts.h"
#include "app/XLTLocalizedString.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using Navigation = MVWebViewWindowController::Navigation;

// The base ends in a slash, and the expected address appends "#/?key=" directly after it.
const QString kBase = QStringLiteral("https://assistant.example/ai-assistant/");
// Used for the static getUrl calls, where changing the key must also change the check value.
const QString kKey = AssistantPorts::kPageKey;

// Inheriting AssistantPorts gives each test collaborators() and the toasts and dialogs recorders.
// gtest builds a new fixture for every TEST_F, so these recorders start empty in each test.
class MVWebViewWindowControllerTest : public ::testing::Test, protected AssistantPorts {};

TEST_F(MVWebViewWindowControllerTest, StartAddressCarriesTheSignedIdentity) {
    MVWebViewWindowController controller(collaborators(kBase));
    // model=2 between the serial number and pcid, whole seconds, action click.
    const QString data = QStringLiteral("Y2hhbm5lbF9pZD0wMSZkZXZpY2VfaWQ9MGExYjJjM2Q0ZTVmJm1vZGVsPTImcGNpZD0w"
                                        "MjoxQToyQjozQzo0RDo1RSZ0aW1lc3RyYW1w"
                                        "PTE3MDAwMDAwMDAmYWN0aW9uPWNsaWNr");
    // Decoding the data part here pins the order and spelling of the fields it carries, not only
    // the encoded bytes.
    EXPECT_EQ(QString::fromLatin1(QByteArray::fromBase64(data.toLatin1())),
              QStringLiteral("channel_id=01&device_id=0a1b2c3d4e5f&model=2&pcid=02:1A:2B:3C:4D:5E&"
                             "timestramp=1700000000&action=click"));
    // The whole query sits in the fragment after '#', so it is read by the page itself and never
    // sent to the server in the request.
    const QString expected = kBase + QStringLiteral("#/?key=AI&data=") + data +
                             QStringLiteral("&cc=40443d428747d3095669b9e768e45e7b");
    // The fully encoded form equals the plain string, so nothing in these values needs
    // percent-encoding.
    EXPECT_EQ(controller.getUrl().toString(QUrl::FullyEncoded), expected);
    // fragment() leaves out the '#', so the expected text starts at "/?key=".
    EXPECT_EQ(controller.getUrl().fragment(QUrl::FullyDecoded),
              QStringLiteral("/?key=AI&data=") + data +
                  QStringLiteral("&cc=40443d428747d3095669b9e768e45e7b"));
}

TEST_F(MVWebViewWindowControllerTest, CheckValueChangesWithEveryField) {
    // Field order as the cases below name it: serial number, type, pcid, time.
    const MVWebViewWindowController::UrlFields base{QStringLiteral("sn1"), 2, QStringLiteral("AA:BB"), 100};
    const auto cc = [](const QString &key, const MVWebViewWindowController::UrlFields &fields) {
        const QString url = MVWebViewWindowController::getUrl(kBase, key, fields);
        // The offset of 4 skips the four characters of "&cc=", leaving only the check value.
        return url.mid(url.lastIndexOf(QLatin1String("&cc=")) + 4);
    };
    const QString original = cc(kKey, base);
    // The check value is always 32 characters, whatever the inputs.
    EXPECT_EQ(original.size(), 32);
    struct Case {
        const char *name;
        QString key;
        MVWebViewWindowController::UrlFields fields;
    };
    // Each row changes exactly one input (one of the four fields, or the key), so every input must
    // feed the check value.
    const Case cases[] = {
        {"serial number", kKey, {QStringLiteral("sn2"), 2, QStringLiteral("AA:BB"), 100}},
        {"type", kKey, {QStringLiteral("sn1"), 18, QStringLiteral("AA:BB"), 100}},
        {"pcid", kKey, {QStringLiteral("sn1"), 2, QStringLiteral("AA:BC"), 100}},
        {"time", kKey, {QStringLiteral("sn1"), 2, QStringLiteral("AA:BB"), 101}},
        {"key", QStringLiteral("OTHER"), base},
    };
    for (const Case &c : cases) {
        // A failure names the input whose change left the check value the same.
        SCOPED_TRACE(c.name);
        EXPECT_NE(cc(c.key, c.fields), original);
    }
    // No serial number yet: the field is empty, not the text of an absent value.
    const QString url = MVWebViewWindowController::getUrl(kBase, kKey, {{}, 0, {}, 0});
    // Takes the text after "&data=" up to the next '&', which is the data part without "&cc=...".
    const QString data = url.section(QLatin1String("&data="), 1).section(QLatin1Char('&'), 0, 0);
    // Empty strings and zeros give empty device_id and pcid with 0 for model and time, while
    // channel_id and action keep their fixed values.
    EXPECT_EQ(QByteArray::fromBase64(data.toLatin1()),
              "channel_id=01&device_id=&model=0&pcid=&timestramp=0&action=click");
}

TEST_F(MVWebViewWindowControllerTest, NavigationPolicy) {
    struct Case {
        const char *url;
        bool mainFrame;
        Navigation expected;
    };
    // The rows cover the assistant's own and a local http address, blob URLs in either frame,
    // listed external hosts and document or image file endings (matched regardless of case, as
    // .PPT shows), and file:, qrc:, javascript: and about:settings, which are refused in the main
    // frame.
    const Case cases[] = {
        {"https://assistant.example/ai-assistant/#/chat", true, Navigation::Allow},
        {"http://127.0.0.1:8080/inside.html", true, Navigation::Allow},
        {"blob:https://assistant.example/5f1c", true, Navigation::ReadBlob},
        {"blob:https://assistant.example/5f1c", false, Navigation::ReadBlob},
        {"https://docs.qq.com/doc/abc", true, Navigation::OpenOutside},
        {"https://www.beijing.gov.cn/notice", true, Navigation::OpenOutside},
        {"https://files.example/slides.pptx", true, Navigation::OpenOutside},
        {"https://files.example/slides.PPT", true, Navigation::OpenOutside},
        {"https://files.example/README.md", true, Navigation::OpenOutside},
        {"https://files.example/chart.png", true, Navigation::OpenOutside},
        // Endings are file endings: a path that merely ends in the letters stays inside.
        {"https://assistant.example/cmd", true, Navigation::Allow},
        {"https://assistant.example/appt", true, Navigation::Allow},
        // Domains are hosts: a mention in the query is not a visit.
        {"https://assistant.example/search?q=gov.cn", true, Navigation::Allow},
        {"https://notgov.cn.example/", true, Navigation::Allow},
        // Frames inside the page stay inside it.
        {"https://docs.qq.com/embed", false, Navigation::Allow},
        {"data:text/html,<p>hi</p>", true, Navigation::Allow},
        {"about:blank", false, Navigation::Allow},
        {"file:///etc/passwd", true, Navigation::Refuse},
        {"qrc:/images/logo.svg", true, Navigation::Refuse},
        {"javascript:alert(1)", true, Navigation::Refuse},
        {"about:settings", true, Navigation::Refuse},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        // navigationPolicy is static, so it is tested without a window or web engine.
        EXPECT_EQ(MVWebViewWindowController::navigationPolicy(QUrl(QString::fromUtf8(c.url)), c.mainFrame),
                  c.expected);
    }
}

TEST_F(MVWebViewWindowControllerTest, EveryMouseHasTheAssistant) {
    MVWebViewWindowController controller(collaborators(kBase));
    // With the fixture's collaborators the device counts as having the assistant, and the press
    // flag reads back what was set.
    EXPECT_TRUE(controller.isGPTModelDevice());
    controller.setIsAiPress(true);
    EXPECT_TRUE(controller.isAiPress());
    // Nothing of the web engine exists before the window is first shown.
    EXPECT_EQ(controller.window(), nullptr);
    // Reading the accessors must not create the web view.
    EXPECT_EQ(controller.webView(), nullptr);
}

TEST_F(MVWebViewWindowControllerTest, UnconfiguredAddressSaysSoAndOpensNothing) {
    // An empty base address stands for an assistant address that is not configured.
    MVWebViewWindowController controller(collaborators(QString()));
    controller.showWebView();
    // The test compares against the localized lookup, so it passes in any language, and exactly
    // one toast is shown.
    EXPECT_EQ(toasts, QStringList{XLTLocalizedString::xltAppLocalizedString("未设置AI助手地址")});
    EXPECT_EQ(controller.window(), nullptr);
}

TEST_F(MVWebViewWindowControllerTest, MessagesWithoutTheAssistantsPageAreRefused) {
    // The address is valid, but showWebView is never called.
    MVWebViewWindowController controller(collaborators(kBase));
    // No page shown yet: nothing to honour.
    controller.didReceiveScriptMessage(QStringLiteral("PlaySound"), QStringLiteral("data:text/plain,x"));
    // Even a query carrying a request and a success callback name is ignored without a page.
    controller.didReceiveScriptMessage(QStringLiteral("CefViewQuery"),
                                       QJsonObject{{"request", "getSn"}, {"onSuccess", "deviceAnswer"}});
    // Neither a dialog nor a toast results from either message.
    EXPECT_TRUE(dialogs.requests().isEmpty());
    EXPECT_TRUE(toasts.isEmpty());
}

} // namespace
