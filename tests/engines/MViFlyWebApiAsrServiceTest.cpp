/*
 * Tests MViFlyWebApiAsrService, a cloud engine that talks over a WebSocket to a scripted IatPeer.
 * Static helpers are checked directly: the signed URL and its date, the mapping from a language
 * code to the language, accent and rlang fields, the JSON frames carrying base64 audio, and
 * resultDictionary, which turns one server message into reports. Session tests run the engine
 * through PeerSession against the peer, feed it audio or Bluetooth packets, and compare the
 * reports, the delivered text and the frames the peer received.
 */
#include "engines/MViFlyWebApiAsrService.h"
#include "CloudEngineFixture.h"
#include "peers/IatPeer.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using Action = WebSocketPeer::Action;

// Builds each engine from the peer's URL and credentials and the fixture's collaborators, so the
// session connects to that peer.
struct IatSession : PeerSession<MViFlyWebApiAsrService, IatPeer> {
    IatSession()
        : PeerSession([](CloudFixture &f, IatPeer &peer) {
              return std::make_unique<MViFlyWebApiAsrService>(
                  MViFlyWebApiAsrService::Service{peer.url(), peer.appId, peer.apiKey, peer.apiSecret},
                  f.collaborators());
          }) {}
    // The language code defaults to zh_cn.
    bool begin(const QString &language = QStringLiteral("zh_cn")) { return PeerSession::begin(language); }
};

// Parses a frame or message into a JSON object; input that does not parse gives an empty object.
QJsonObject objectOf(const QByteArray &json) {
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(MViFlyWebApiAsrService, UrlCarriesTheSignedAuthorizationDateAndHost) {
    // The date appears in the URL, so the expected URL below holds only for this date.
    const QString date = MViFlyWebApiAsrService::rfc1123Date(CloudFixture::kStartMs);
    EXPECT_EQ(date, QStringLiteral("Fri, 12 Dec 2025 12:40:41 GMT"));
    // A second instant checks another day and month name and the zero-padded fields.
    EXPECT_EQ(MViFlyWebApiAsrService::rfc1123Date(1'767'571'200'000),
              QStringLiteral("Mon, 05 Jan 2026 00:00:00 GMT"));

    const MViFlyWebApiAsrService::Service service{QStringLiteral("wss://iat-api.xfyun.cn"),
                                                  QStringLiteral("c71e09b3"),
                                                  QStringLiteral("9f2c6e0b4d81a7c3e5f90b2d6a48c1e7"),
                                                  QStringLiteral("e3d0f4c2817c5e1d05d2c4f9b3a17e68")};
    // The expected URL adds authorization, date and host query items to the /v2/iat path. Spaces
    // in the date are percent-encoded, and the host comes from the service URL.
    EXPECT_EQ(MViFlyWebApiAsrService::signedUrl(service, date).toEncoded(),
              "wss://iat-api.xfyun.cn/v2/iat?authorization="
              "YXBpX2tleT0iOWYyYzZlMGI0ZDgxYTdjM2U1ZjkwYjJkNmE0OGMxZTciLCBhbGdvcml0aG09ImhtYWMtc2hhMjU2IiwgaG"
              "VhZGVycz0i"
              "aG9zdCBkYXRlIHJlcXVlc3QtbGluZSIsIHNpZ25hdHVyZT0iNGp1YWQzSjNEMUZyakJMM1JDN0lWZEZHZ2srSmpyVUkwK0"
              "JoZlVUWXZS"
              "ST0i&date=Fri,%2012%20Dec%202025%2012:40:41%20GMT&host=iat-api.xfyun.cn");
}

TEST(MViFlyWebApiAsrService, LanguageMembersFollowTheLanguageCode) {
    struct Case {
        const char *code;
        MViFlyWebApiAsrService::LanguageMembers members;
    };
    // Every zh code gets zh_cn as its language. A cantonese suffix or another zh_ dialect name
    // becomes the accent, and the traditional suffix or zh-hk sets rlang to zh-hk. Codes outside
    // zh keep themselves, with mandarin and an empty rlang.
    const Case cases[] = {
        {"zh_cn", {"zh_cn", "mandarin", "zh-cn"}},
        {"zh_cn_cantonese_traditional", {"zh_cn", "cantonese", "zh-hk"}},
        {"zh-hk", {"zh_cn", "mandarin", "zh-hk"}},
        {"zh_cn_cantonese", {"zh_cn", "cantonese", "zh-cn"}},
        {"zh_shanghainese", {"zh_cn", "shanghainese", "zh-cn"}},
        {"zh_minnanese", {"zh_cn", "minnanese", "zh-cn"}},
        {"zh_lmz", {"zh_cn", "lmz", "zh-cn"}},
        {"en", {"en", "mandarin", ""}},
        {"en_us_cantonese", {"en_us_cantonese", "mandarin", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(MViFlyWebApiAsrService::languageMembers(QString::fromLatin1(c.code)), c.members);
    }
}

TEST(MViFlyWebApiAsrService, FramesArePrettyPrintedJsonWithBase64Audio) {
    const QByteArray pcm = rampPcm(4);
    // Frame 0 is the first frame: only it carries the common and business sections next to data,
    // with status 0.
    const QByteArray first = MViFlyWebApiAsrService::frame(0, pcm, "c71e09b3", "en", false);
    // A newline followed by four spaces shows the JSON is indented rather than compact.
    EXPECT_TRUE(first.contains("{\n    \""));
    const QJsonObject expected{
        {"common", QJsonObject{{"app_id", "c71e09b3"}}},
        {"business", QJsonObject{{"language", "en"},
                                 {"domain", "iat"},
                                 {"accent", "mandarin"},
                                 {"vad_eos", 60000},
                                 {"ptt", 0},
                                 {"rlang", ""}}},
        {"data", QJsonObject{{"status", 0},
                             {"format", "audio/L16;rate=16000"},
                             {"encoding", "raw"},
                             {"audio", QString::fromLatin1(pcm.toBase64())}}},
    };
    EXPECT_EQ(objectOf(first), expected);
    // The last frame carries only data, with status 2 and empty audio.
    const QJsonObject last = objectOf(MViFlyWebApiAsrService::frame(2, QByteArray(), "c71e09b3", "en", true));
    EXPECT_EQ(last.keys(), QStringList{"data"});
    EXPECT_EQ(last["data"]["status"], 2);
    EXPECT_EQ(last["data"]["audio"], "");
}

TEST(MViFlyWebApiAsrService, ResultStepShowsThenCommitsEachMessage) {
    const auto punctuation = [](const QString &text) {
        return text == QStringLiteral("句号") ? QStringLiteral("。") : text;
    };
    struct Case {
        const char *name;
        QByteArray message;
        bool mapPunctuation;
        QList<Report> reports;
    };
    // A message with data gives a type 1 report that shows the text, then either a type 2 commit
    // or, for the last result, type 3 with isLast. Empty candidate groups add nothing, and
    // punctuation maps only a whole text. A non-zero code or missing data gives no report.
    const Case cases[] = {
        {"sentence",
         IatPeer::result({"今天", "天气"}, false),
         false,
         {{true, "今天天气", false, 1}, {true, "今天天气", false, 2}}},
        {"last result",
         IatPeer::result({"好"}, true),
         false,
         {{true, "好", false, 1}, {true, "好", true, 3}}},
        {"group without candidates",
         R"({"code":0,"data":{"result":{"ls":false,"ws":[{"cw":[]},{"cw":[{"w":"好"}]}]}}})",
         false,
         {{true, "好", false, 1}, {true, "好", false, 2}}},
        {"spoken punctuation mapped",
         IatPeer::result({"句号"}, false),
         true,
         {{true, "。", false, 1}, {true, "。", false, 2}}},
        {"spoken punctuation kept",
         IatPeer::result({"句号"}, false),
         false,
         {{true, "句号", false, 1}, {true, "句号", false, 2}}},
        {"only a whole text is a punctuation word",
         IatPeer::result({"句号", "好"}, false),
         true,
         {{true, "句号好", false, 1}, {true, "句号好", false, 2}}},
        {"non-zero code", IatPeer::result({"错"}, true, 10165), false, {}},
        {"no data", R"({"code":0,"message":"success"})", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto step = MViFlyWebApiAsrService::resultDictionary(
            objectOf(c.message),
            c.mapPunctuation ? std::function<QString(const QString &)>(punctuation) : nullptr);
        EXPECT_EQ(step.reports, c.reports);
        // finished is true exactly when the last report has type AsrRecognitionFinished.
        EXPECT_EQ(step.finished,
                  !c.reports.isEmpty() && c.reports.last().resultType == AsrRecognitionFinished);
    }
}

TEST(MViFlyWebApiAsrService, CaptureSessionSendsFramesInOrderAndDeliversTheSentences) {
    IatSession s;
    s.f.punctuation = false;
    // punctuation is off in the fixture, yet this map still turns 句号 into 。 in the expected
    // reports.
    s.f.puncMap = [](const QString &text) {
        return text == QStringLiteral("句号") ? QStringLiteral("。") : text;
    };
    // The peer answers the first audio frame with one result, and the end of audio with three
    // more; the last of them is final.
    s.peer.script(WebSocketPeer::OnFirstAudio, {Action::text(IatPeer::result({"今天", "天气"}, false))});
    s.peer.script(WebSocketPeer::OnEnd,
                  {Action::text(IatPeer::result({"很好"}, false)),
                   Action::text(IatPeer::result({"句号"}, false)), Action::text(IatPeer::result({}, true))});
    ASSERT_TRUE(s.begin(QStringLiteral("zh_cn_cantonese_traditional")));
    const QByteArray speech = rampPcm(2000); // three buffers and a tail
    // 2000 samples are 4000 bytes: three 1280-byte buffers with 160 bytes left over.
    s.f.speak(speech);
    s.engine->endAsr();

    ASSERT_TRUE(s.f.waitForReports(9));
    // Each result gives a show and commit pair. The empty final result gives type 1 and then type
    // 3, and a type 4 report with success false comes last.
    const QList<Report> expected = {
        {true, "今天天气", false, 1}, {true, "今天天气", false, 2}, {true, "很好", false, 1},
        {true, "很好", false, 2},     {true, "。", false, 1},       {true, "。", false, 2},
        {true, "", false, 1},         {true, "", true, 3},          {false, "", true, 4},
    };
    EXPECT_EQ(s.f.reports, expected);
    EXPECT_EQ(s.f.delivered, QStringLiteral("今天天气很好。"));

    IatPeer::Connection &wire = s.peer.last();
    EXPECT_TRUE(s.peer.problems().isEmpty()) << s.peer.problems().join(", ").toStdString();
    EXPECT_EQ(wire.frames.size(), 4); // first, two continuations, last
    // Only the three whole buffers, 3840 bytes, reach the peer; the 160-byte tail is never sent.
    EXPECT_EQ(wire.audio, speech.first(3 * 1280));
    const QJsonObject business{{"language", "zh_cn"}, {"domain", "iat"}, {"accent", "cantonese"},
                               {"vad_eos", 60000},    {"ptt", 0},        {"rlang", "zh-hk"}};
    // The business section sent matches languageMembers for zh_cn_cantonese_traditional.
    EXPECT_EQ(s.peer.business.value(0), business);
}

TEST(MViFlyWebApiAsrService, BluetoothMiceOtherThanKestroStreamTheirOwnPcm) {
    enum Feed { Capture, Bluetooth };
    struct Case {
        const char *name;
        bool byBluetooth;
        QString bluetoothName;
        Feed feed;
    };
    const Case cases[] = {
        {"receiver", false, "", Capture},
        {"Kestro mouse", true, "Kestro-01", Capture},
        {"other Bluetooth mouse", true, "Voice Mouse", Bluetooth},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IatSession s;
        s.f.bluetoothName = c.bluetoothName;
        s.engine->setByBluetooth(c.byBluetooth);
        ASSERT_TRUE(s.begin());
        // inputsMade counts capture inputs; the Bluetooth row makes none because it streams the
        // mouse's PCM instead.
        EXPECT_EQ(s.f.inputsMade, c.feed == Capture ? 1 : 0);
        EXPECT_EQ(bool(s.f.bluetoothPcm), c.feed == Bluetooth);
        // No row uses the receiver feed.
        EXPECT_FALSE(s.f.receiverPcm);
    }

    // The last packet ends the stream with an empty last frame; nothing follows it.
    IatSession s;
    s.f.bluetoothName = QStringLiteral("Voice Mouse");
    s.engine->setByBluetooth(true);
    s.peer.script(WebSocketPeer::OnEnd, {Action::text(IatPeer::result({"好"}, true))});
    ASSERT_TRUE(s.begin());
    s.f.bluetoothPcm(rampPcm(256), false);
    // This packet is flagged last. Its own PCM is not sent; it only closes the stream with the
    // empty last frame, and the third packet after it is ignored.
    s.f.bluetoothPcm(rampPcm(256, 256), true);
    s.f.bluetoothPcm(rampPcm(256, 512), true);
    ASSERT_TRUE(s.f.waitForReports(3));
    EXPECT_EQ(s.f.delivered, QStringLiteral("好"));
    // Two frames: the first one with 256 samples, and the empty last one.
    EXPECT_EQ(s.peer.last().frames.size(), 2);
    EXPECT_EQ(s.peer.last().audio, rampPcm(256));
    EXPECT_TRUE(s.peer.problems().isEmpty()) << s.peer.problems().join(", ").toStdString();
}
