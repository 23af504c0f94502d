/*
 * Checks that MVHttpRequestManager's translate call sends a signed, form-encoded POST to a
 * scripted local MakerServerPeer. It also checks that every possible answer ends in exactly one of
 * the call's two callbacks. The fixture points the manager's translate service at the peer. The
 * translate helper issues one request, checks that no callback ran before the call returned, then
 * waits until one does. Each test first scripts a reply for a path, then translates, then inspects
 * the callback outcome together with the requests the peer recorded.
 */
#include "Wait.h"
#include "cloud/MVHttpRequestManager.h"
#include "peers/MakerServerPeer.h"

#include <QCryptographicHash>
#include <QNetworkProxy>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Reply = MakerServerPeer::Reply;

const QString kPath = QStringLiteral("/api/trans/vip/translate");
const QString kAppId = QStringLiteral("20260101000000001");
const QString kSecret = QStringLiteral("k3y&secret+value=ok");

// Filled by whichever callback runs; calls counts both kinds, so a second callback of either kind
// would show as 2.
struct Outcome {
    int calls = 0;
    std::optional<QString> result;
    std::optional<QString> error;
};

// Splits a form body on '&' and percent-decodes each value. QUrl::fromPercentEncoding leaves a
// bare '+' as it is, so "1+1" only decodes back to the sent text if the client encoded '+' itself.
// A repeated name keeps its last value, and the QMap sorts its keys, which is why the expected key
// list is alphabetical.
QMap<QString, QString> decodeForm(const QByteArray &body) {
    QMap<QString, QString> fields;
    for (const QByteArray &pair : body.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        fields.insert(QString::fromUtf8(pair.left(equals)), QUrl::fromPercentEncoding(pair.mid(equals + 1)));
    }
    return fields;
}

class BaiduTranslateRequest : public ::testing::Test {
protected:
    BaiduTranslateRequest() {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        http.setTranslateService({peer.baseUrl(), kAppId, kSecret, 2000});
    }

    // Sends one request and waits for its outcome; the outcome never comes synchronously.
    Outcome translate(const QString &q, const QString &from = QStringLiteral("zh"),
                      const QString &to = QStringLiteral("en")) {
        // Shared, so the callbacks still write to live memory if one of them fires after this
        // helper has returned.
        auto outcome = std::make_shared<Outcome>();
        http.httpBaiduTranslateRequestWithQ(
            q, from, to,
            [outcome](const QString &result) {
                ++outcome->calls;
                outcome->result = result;
            },
            [outcome](const QString &error) {
                ++outcome->calls;
                outcome->error = error;
            });
        EXPECT_EQ(outcome->calls, 0);
        EXPECT_TRUE(waitUntil([&] { return outcome->calls > 0; }, 10000));
        return *outcome;
    }

    MakerServerPeer peer;
    // Declared after peer, so peer is already constructed when its baseUrl is read here.
    MVHttpRequestManager http{peer.baseUrl(), {}};
};

TEST_F(BaiduTranslateRequest, PostsTheSignedFormAndJoinsTheResultLines) {
    peer.script(kPath, Reply::with(200, "application/json",
                                   R"({"from":"zh","to":"en","trans_result":[{"src":"你好","dst":"Hello"},)"
                                   R"({"src":"世界","dst":"world & more"}]})"));
    // Mixes quotes, an emoji, a newline and the form metacharacters '&', '%', '+' and '=', so any
    // encoding slip changes either the decoded q or the signature.
    const QString q = QStringLiteral("你好 it's 1+1=2 & 100% \"😀\"\n世界");

    const Outcome outcome = translate(q, QStringLiteral("zh"), QStringLiteral("en"));

    // Each entry's dst is joined with a newline: "Hello" and "world & more" become "Hello\nworld &
    // more", and the src values are ignored.
    EXPECT_EQ(outcome.result, QStringLiteral("Hello\nworld & more"));
    ASSERT_EQ(peer.requests().size(), 1);
    const MakerServerPeer::Request &request = peer.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, kPath);
    // Every parameter travels in the body and none in the URL.
    EXPECT_TRUE(request.rawQuery.isEmpty());
    EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");
    const QMap<QString, QString> form = decodeForm(request.body);
    EXPECT_EQ(form.keys(), (QStringList{"appid", "from", "q", "salt", "sign", "to"}));
    EXPECT_EQ(form.value("q"), q);
    EXPECT_EQ(form.value("from"), "zh");
    EXPECT_EQ(form.value("to"), "en");
    EXPECT_EQ(form.value("appid"), kAppId);
    bool numeric = false;
    const uint salt = form.value("salt").toUInt(&numeric);
    // The salt must be a decimal number from 500 to 1000 inclusive; the streamed text shows the
    // received value when this fails.
    EXPECT_TRUE(numeric && salt >= 500 && salt <= 1000) << form.value("salt").toStdString();
    // The sign is the lowercase hex MD5 of the UTF-8 bytes of appid, q, salt and secret,
    // concatenated in that order, using the salt the request actually carried.
    const QByteArray expectedSign =
        QCryptographicHash::hash((kAppId + q + form.value("salt") + kSecret).toUtf8(),
                                 QCryptographicHash::Md5)
            .toHex();
    EXPECT_EQ(form.value("sign").toLatin1(), expectedSign);
}

TEST_F(BaiduTranslateRequest, AConfiguredPathIsKept) {
    // A base URL that already ends in a path is used as given, with no default path added.
    http.setTranslateService({peer.baseUrl() + QStringLiteral("/v2/translate"), kAppId, kSecret, 2000});
    peer.script(QStringLiteral("/v2/translate"),
                Reply::with(200, "application/json", R"({"trans_result":[{"dst":"Hi"}]})"));
    EXPECT_EQ(translate(QStringLiteral("嗨")).result, QStringLiteral("Hi"));
}

TEST_F(BaiduTranslateRequest, EveryAnswerEndsInExactlyOneCallback) {
    struct Case {
        const char *name;
        Reply reply;
        std::optional<QString> result; // nullopt: the failure callback
    };
    // An empty trans_result, or entries whose dst is not a string, still count as success with
    // empty text. A service error_code, string or number, arrives through the success callback as
    // "Error: " plus the code. Only malformed bodies, HTTP errors, a dropped connection or silence
    // reach the failure callback.
    const Case cases[] = {
        {"one result", Reply::with(200, "application/json", R"({"trans_result":[{"src":"a","dst":"One"}]})"),
         QStringLiteral("One")},
        {"no results", Reply::with(200, "application/json", R"({"trans_result":[]})"), QString()},
        {"service error as text",
         Reply::with(200, "application/json", R"({"error_code":"54003","error_msg":"Invalid Access Limit"})"),
         QStringLiteral("Error: 54003")},
        {"service error as number", Reply::with(200, "application/json", R"({"error_code":52001})"),
         QStringLiteral("Error: 52001")},
        {"wrong-typed results", Reply::with(200, "application/json", R"({"trans_result":[1,{"dst":7}]})"),
         QString()},
        {"neither member", Reply::with(200, "application/json", R"({"result":"Hello"})"), std::nullopt},
        {"JSON array", Reply::with(200, "application/json", R"([{"dst":"Hello"}])"), std::nullopt},
        {"not JSON", Reply::with(200, "text/html", "<html>busy</html>"), std::nullopt},
        {"empty body", Reply::with(200, "application/json", ""), std::nullopt},
        {"HTTP 500", Reply::with(500, "application/json", R"({"error_code":"52001"})"), std::nullopt},
        {"HTTP 404", Reply::with(404, "text/html", "<html>Not Found</html>"), std::nullopt},
        {"connection dropped", Reply::hangUp(), std::nullopt},
        {"no answer", Reply::silence(), std::nullopt},
    };
    // The fourth field drops from 2000 to 300 for the whole table, which includes the case where
    // the peer never answers.
    http.setTranslateService({peer.baseUrl(), kAppId, kSecret, 300});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the script on the same path before its own request.
        peer.script(kPath, c.reply);
        const Outcome outcome = translate(QStringLiteral("文本"));
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.result, c.result);
        // Exactly one of result and error is set in every case.
        EXPECT_EQ(outcome.error.has_value(), !c.result.has_value());
    }
}

TEST_F(BaiduTranslateRequest, WithoutAddressOrAccountItFailsWithoutSending) {
    struct Case {
        const char *name;
        MVHttpRequestManager::TranslateService service;
    };
    const Case cases[] = {
        {"no address", {QString(), kAppId, kSecret, 2000}},
        {"no application id", {peer.baseUrl(), QString(), kSecret, 2000}},
        {"no secret", {peer.baseUrl(), kAppId, QString(), 2000}},
    };
    // Reusing one manager shows the check runs on each request, not once when the service is set.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        http.setTranslateService(c.service);
        const Outcome outcome = translate(QStringLiteral("文本"));
        // Even this failure arrives only after the call has returned, because translate checks
        // that no callback ran synchronously.
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_TRUE(outcome.error.has_value());
    }
    // None of the three incomplete configurations reaches the peer.
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(BaiduTranslateRequest, AnOversizedAnswerIsCutOffAndFails) {
    // The dst value alone is kMaximumAnswerSize bytes, so the JSON wrapped around it pushes the
    // body past the limit.
    const QByteArray huge = R"({"trans_result":[{"dst":")" +
                            QByteArray(MVHttpRequestManager::kMaximumAnswerSize, 'a') + R"("}]})";
    peer.script(kPath, Reply::with(200, "application/json", huge));
    const Outcome outcome = translate(QStringLiteral("文本"));
    EXPECT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.error.has_value());
    // The failure carries this fixed message, not a parse error from a truncated body.
    EXPECT_EQ(*outcome.error, QStringLiteral("翻译服务的回答过大"));
}

} // namespace
