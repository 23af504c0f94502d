/*
 * Tests the translation service class against a local TranslatePeer that answers in place of the
 * remote translation endpoint, along with the language-name, language-table and error-description
 * helpers the service relies on. The fixture points the HTTP manager's translate settings at the
 * peer. Each test drives the service through start or translate, which gather the completion's
 * arguments into an Outcome. Tests that need another endpoint or account call setTranslateService
 * again after construction, and the service uses the new settings on its next request.
 * MakerServerPeer serves scripted replies for the failure cases.
 */
#include "Wait.h"
#include "cloud/MVHttpRequestManager.h"
#include "peers/MakerServerPeer.h"
#include "peers/TranslatePeer.h"
#include "translation/BaiduTranslate.h"

#include <QNetworkProxy>
#include <gtest/gtest.h>

namespace {

const QString kAppId = QStringLiteral("20260101000000001");
const QString kSecret = QStringLiteral("s3cr&t+key=ok");

// What one translation produced: how many times the completion ran, and the last result and error
// it was given.
struct Outcome {
    int calls = 0;
    std::optional<TranslateResult> result;
    std::optional<TranslateError> error;
};

class BaiduTranslateTest : public ::testing::Test {
protected:
    // With no application proxy, requests to the loopback peer go straight to it rather than
    // through a system proxy.
    BaiduTranslateTest() {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        http.setTranslateService({peer.baseUrl(), kAppId, kSecret, 2000});
    }

    // Starts a translation; the outcome is filled in when the completion runs.
    std::shared_ptr<Outcome> start(const QString &text, TranslateLanguage from, TranslateLanguage to) {
        // Held by a shared pointer so that a completion running after this method returns still
        // has a live Outcome to write into.
        auto outcome = std::make_shared<Outcome>();
        service.translate(text, from, to, [outcome](const auto &result, const auto &error) {
            ++outcome->calls;
            outcome->result = result;
            outcome->error = error;
        });
        return outcome;
    }
    // Defaults ask for automatic source (0) into language 5, whose code is "en". Waits up to 10
    // seconds for the first completion, then returns a copy, so a later second call would not show
    // in the result.
    Outcome translate(const QString &text, TranslateLanguage from = 0, TranslateLanguage to = 5) {
        const std::shared_ptr<Outcome> outcome = start(text, from, to);
        EXPECT_TRUE(waitUntil([&] { return outcome->calls > 0; }, 10000));
        return *outcome;
    }

    // Members are built in declaration order, and service keeps http, so http must be declared
    // before service.
    TranslatePeer peer{kAppId, kSecret};
    MVHttpRequestManager http{QStringLiteral("http://127.0.0.1:9"), {}};
    BaiduTranslate service{http, QStringLiteral("https://fanyi.example")};
};

} // namespace

// Every value from 0 up to TranslateLanguageCount - 1 has a name, and 116 has none.
TEST(TranslateLanguage, NamesCoverEveryValueAndNothingElse) {
    EXPECT_EQ(translateLanguageName(0), QStringLiteral("自动"));
    EXPECT_EQ(translateLanguageName(5), QStringLiteral("英语"));
    EXPECT_EQ(translateLanguageName(48), QStringLiteral("塞尔维亚语-西里尔文"));
    EXPECT_EQ(translateLanguageName(115), QStringLiteral("塞尔维亚语"));
    EXPECT_TRUE(translateLanguageName(116).isEmpty());
    for (TranslateLanguage language = 0; language < TranslateLanguageCount; ++language)
        EXPECT_FALSE(translateLanguageName(language).isEmpty()) << language;
}

// The service lists only some of the languages, in its own order rather than numeric order: 5
// comes third, ahead of 3 and 2. A language's position in that list is what indexForLanguage and
// langIndexDict return, so 5 maps to index 2.
TEST_F(BaiduTranslateTest, LanguageTableIsOrderedAndEveryCodeRoundTrips) {
    const QList<TranslateLanguage> expectedOrder = {0,  1,  5,  3,  2,  4,  6,  7,  8,  9,
                                                    10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                    20, 21, 22, 23, 24, 25, 26, 27, 28};
    EXPECT_EQ(service.languages(), expectedOrder);
    for (int index = 0; index < expectedOrder.size(); ++index) {
        const TranslateLanguage language = expectedOrder[index];
        SCOPED_TRACE(language);
        const std::optional<QString> code = service.languageStringFromEnum(language);
        ASSERT_TRUE(code.has_value());
        EXPECT_EQ(service.languageEnumFromString(*code), language);
        EXPECT_EQ(service.indexForLanguage(language), index);
        EXPECT_EQ(service.langIndexDict().value(language), index);
    }
    // Automatic source has an empty code rather than no code, while an unlisted language such as
    // 29 has no code at all.
    EXPECT_EQ(service.languageStringFromEnum(0), QString());
    EXPECT_EQ(service.languageStringFromEnum(5), QStringLiteral("en"));
    EXPECT_EQ(service.languageStringFromEnum(2), QStringLiteral("cht"));
    // Languages and codes the service does not know.
    EXPECT_FALSE(service.languageStringFromEnum(29).has_value());
    // Unknown codes fall back to language 0, and unlisted languages fall back to index 0, the same
    // as automatic.
    EXPECT_EQ(service.languageEnumFromString(QStringLiteral("xx")), TranslateLanguage(0));
    EXPECT_EQ(service.indexForLanguage(53), 0);
    EXPECT_EQ(service.identifier(), QStringLiteral("baidu"));
    EXPECT_EQ(service.name(), QStringLiteral("百度翻译"));
}

// Types 0 and 1 put a type label and ": " before the message, or give the label alone when the
// message is empty. Type 7 gives the message itself, or a generic text when the message is empty.
TEST(TranslateError, DescriptionsFollowTypeAndMessage) {
    struct Case {
        int type;
        QString message;
        QString description;
    };
    const Case cases[] = {
        {0, QStringLiteral("翻译的文本为空"), QStringLiteral("参数异常: 翻译的文本为空")},
        {0, QString(), QStringLiteral("参数异常")},
        {1, QStringLiteral("Connection refused"), QStringLiteral("网络请求失败: Connection refused")},
        {7, QStringLiteral("其他"), QStringLiteral("其他")},
        {7, QString(), QStringLiteral("未知错误")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        const TranslateError error = TranslateError::errorWithType(c.type, c.message);
        EXPECT_EQ(error.code(), c.type);
        EXPECT_EQ(error.description(), c.description);
        EXPECT_EQ(error.domain(), QStringLiteral("com.lumetra.Glosso"));
    }
}

// The text holds "&", "+" and "=", so it arrives intact only if the form is encoded properly. The
// peer holds the same app id and secret and records in request.problem anything wrong it found.
TEST_F(BaiduTranslateTest, SendsTheTextSignedWithSourceAutoAndKeepsTheAskedLanguages) {
    const QString text = QStringLiteral("你好，世界 & 1+1=2");
    peer.setTranslation(text, QStringLiteral("Hello, world & 1+1=2"));

    const Outcome outcome = translate(text, 0, 5);

    ASSERT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.result.has_value()) << outcome.error->description().toStdString();
    EXPECT_EQ(outcome.result->text, text);
    EXPECT_EQ(outcome.result->normalResults, QStringList{QStringLiteral("Hello, world & 1+1=2")});
    // What was asked, not what the service detected.
    EXPECT_EQ(outcome.result->from, TranslateLanguage(0));
    EXPECT_EQ(outcome.result->to, TranslateLanguage(5));
    EXPECT_TRUE(outcome.result->link.isEmpty());
    ASSERT_EQ(peer.requests().size(), 1);
    const TranslatePeer::Request &request = peer.requests().first();
    // An empty problem means the peer accepted the request as sent.
    EXPECT_EQ(request.problem, QString());
    EXPECT_EQ(request.form.value("q"), text);
    EXPECT_EQ(request.form.value("from"), QStringLiteral("auto"));
    EXPECT_EQ(request.form.value("to"), QStringLiteral("en"));
}

// With target 0 the service picks a target from the text: Han text goes to "en", Latin text goes
// to "zh", and the mixed sample with a few Han characters also goes to "zh". An explicit target
// such as 8 gives its own code whatever the text.
TEST_F(BaiduTranslateTest, AnAutomaticTargetIsChosenFromTheText) {
    struct Case {
        QString text;
        TranslateLanguage to;
        QString code;
    };
    const Case cases[] = {
        {QStringLiteral("今天天气很好"), 0, QStringLiteral("en")},
        {QStringLiteral("The weather is fine"), 0, QStringLiteral("zh")},
        {QStringLiteral("天气 fine today, isn't it"), 0, QStringLiteral("zh")},
        {QStringLiteral("Bonjour"), 8, QStringLiteral("fra")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(service.targetCodeForText(c.text, c.to), c.code);
    }
    // The same choice is what goes out as the "to" field of a real request.
    translate(QStringLiteral("今天天气很好"), 0, 0);
    ASSERT_EQ(peer.requests().size(), 1);
    EXPECT_EQ(peer.requests().first().form.value("to"), QStringLiteral("en"));
}

// These refusals run the completion inside translate itself, so the outcome is checked right after
// start with no waiting, and the peer must see no request.
TEST_F(BaiduTranslateTest, RefusedTextsFailBeforeReturningWithoutARequest) {
    struct Case {
        const char *name;
        QString text;
        bool account;
        int type;
        QString description;
    };
    // 2001 copies of U+4E2D take 3 UTF-8 bytes each, 6003 bytes in all, which is over the
    // 6000-byte limit. The account case clears both the app id and the secret.
    const Case cases[] = {
        {"empty", QString(), true, 0, QStringLiteral("参数异常: 翻译的文本为空")},
        {"over 6000 bytes", QString(2001, QChar(0x4E2D)), true, 0,
         QStringLiteral("参数异常: 翻译的文本超过6000字节")},
        {"no account", QStringLiteral("你好"), false, 2,
         QStringLiteral("翻译服务未设置: 请在services.ini中填写translate_appid和translate_secret")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Only three settings fields are given here, so the fourth, set to 2000 elsewhere, keeps
        // its default.
        http.setTranslateService(
            {peer.baseUrl(), c.account ? kAppId : QString(), c.account ? kSecret : QString()});
        const std::shared_ptr<Outcome> outcome = start(c.text, 0, 5);
        ASSERT_EQ(outcome->calls, 1);
        ASSERT_TRUE(outcome->error.has_value());
        EXPECT_FALSE(outcome->result.has_value());
        EXPECT_EQ(outcome->error->code(), c.type);
        EXPECT_EQ(outcome->error->description(), c.description);
    }
    // 2000 three-byte characters are exactly at the limit and go out.
    http.setTranslateService({peer.baseUrl(), kAppId, kSecret, 2000});
    EXPECT_TRUE(translate(QString(2000, QChar(0x4E2D))).result.has_value());
    // One request in all: none of the three refused texts was sent.
    EXPECT_EQ(peer.requests().size(), 1);
}

// A refusal by the service comes back as a successful result whose text carries the service's
// error code. Failing to reach the endpoint gives a TypeNetwork error instead.
TEST_F(BaiduTranslateTest, ServiceErrorsAreShownAsTextAndTransportErrorsAsErrors) {
    // A wrong secret: the service answers with its error code, which reads like a translation.
    http.setTranslateService({peer.baseUrl(), kAppId, QStringLiteral("wrong"), 2000});
    const Outcome refused = translate(QStringLiteral("你好"));
    ASSERT_TRUE(refused.result.has_value());
    EXPECT_EQ(refused.result->normalResults, QStringList{QStringLiteral("Error: 54001")});

    // Nobody listens: a transport error, reported once.
    http.setTranslateService({QStringLiteral("http://127.0.0.1:1"), kAppId, kSecret, 2000});
    const Outcome unreachable = translate(QStringLiteral("你好"));
    // Exactly one completion even though the transport fails; a second completion would leave
    // calls at 2.
    EXPECT_EQ(unreachable.calls, 1);
    ASSERT_TRUE(unreachable.error.has_value());
    EXPECT_EQ(unreachable.error->code(), int(TranslateError::TypeNetwork));
    EXPECT_TRUE(unreachable.error->description().startsWith(QStringLiteral("网络请求失败: ")));
}

// Whatever fails, the panel reads in one language: Tarvo's own words from the string tables.
TEST_F(BaiduTranslateTest, FailuresReadInTheInterfaceLanguageOnly) {
    using Reply = MakerServerPeer::Reply;
    // Scripted replies are served at the endpoint path the service posts to, and the "nobody
    // listens" case uses port 1 instead. Each reply shape must end as an error, not as a result
    // text.
    MakerServerPeer server;
    const QString path = QStringLiteral("/api/trans/vip/translate");
    struct Case {
        const char *name;
        std::optional<Reply> reply; // nullopt: nobody listens
    };
    const Case cases[] = {
        {"nobody listens", std::nullopt},
        {"HTTP 500", Reply::with(500, "text/html", "<html>Internal error</html>")},
        {"no translation in the answer", Reply::with(200, "application/json", R"({"result":"x"})")},
        {"not JSON", Reply::with(200, "text/html", "<html>busy</html>")},
    };
    // Per-character script checks: Han shows Chinese characters, and Latin shows letters of
    // Latin-script languages.
    const auto hasHan = [](const QString &text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
    };
    const auto hasLatin = [](const QString &text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c.script() == QChar::Script_Latin; });
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply) {
            server.script(path, *c.reply);
            http.setTranslateService({server.baseUrl(), kAppId, kSecret, 2000});
        } else {
            http.setTranslateService({QStringLiteral("http://127.0.0.1:1"), kAppId, kSecret, 2000});
        }
        const Outcome outcome = translate(QStringLiteral("你好"));
        ASSERT_TRUE(outcome.error.has_value());
        // For these interface languages the description must hold no Han characters and must still
        // carry a reason after ": ".
        for (const char *language : {"en", "de", "fr", "ru"}) {
            const QString shown = outcome.error->localizedDescription(QString::fromLatin1(language));
            SCOPED_TRACE(shown.toStdString());
            EXPECT_FALSE(hasHan(shown));
            EXPECT_TRUE(shown.contains(QStringLiteral(": "))) << "reason missing";
        }
        // For these the description must hold no Latin letters, so neither a raw transport reason
        // nor an untranslated label may pass through.
        for (const char *language : {"zh-Hans", "zh-Hant", "ja"}) {
            const QString shown = outcome.error->localizedDescription(QString::fromLatin1(language));
            SCOPED_TRACE(shown.toStdString());
            EXPECT_FALSE(hasLatin(shown));
        }
    }
}
