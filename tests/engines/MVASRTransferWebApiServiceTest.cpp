/*
 * Checks the relay web-API recognition engine. The static helpers build the opening, audio and
 * last-audio JSON messages, and resultDictionary turns a relay message into reports. Sessions run
 * through RelaySession against a scripted RelayPeer. They check which captured or Bluetooth bytes
 * land in which message, what language each message names, and the ordered reports and delivered
 * text.
 */
#include "engines/MVASRTransferWebApiService.h"
#include "CloudEngineFixture.h"
#include "peers/RelayPeer.h"

#include <QJsonDocument>

namespace {

using Action = WebSocketPeer::Action;

// Points the engine at the peer's kPath URL with the fixture's collaborators. The language
// defaults to "zh_cn".
struct RelaySession : PeerSession<MVASRTransferWebApiService, RelayPeer> {
    RelaySession()
        : PeerSession([](CloudFixture &f, RelayPeer &peer) {
              return std::make_unique<MVASRTransferWebApiService>(
                  MVASRTransferWebApiService::Service{peer.url(QString::fromLatin1(RelayPeer::kPath))},
                  f.collaborators());
          }) {}
    bool begin(const QString &language = QStringLiteral("zh_cn")) { return PeerSession::begin(language); }
};

QJsonObject objectOf(const QByteArray &json) {
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(MVASRTransferWebApiService, OpeningMessageIsSignedOverTheSaltItCarries) {
    const QByteArray opening = MVASRTransferWebApiService::openingMessage(
        QStringLiteral("zh_cn"), QStringLiteral("A1B2C3D4E5F6"), 1765543241);
    // Unlike the AIUI parameter record, the opening message is compact single-line JSON. The salt
    // is the timestamp as a string, and the sign is compared as a fixed value.
    EXPECT_FALSE(opening.contains('\n'));
    const QJsonObject expected{{"engine", "xfyun"},    {"status", "0"},
                               {"lang", "zh_cn"},      {"deviceMac", "A1B2C3D4E5F6"},
                               {"salt", "1765543241"}, {"sign", "18535bc6999dba8e737611fbb6baee19"}};
    EXPECT_EQ(objectOf(opening), expected);

    // Every member counts.
    const QString base = MVASRTransferWebApiService::sign("zh_cn", "A1B2C3D4E5F6", "1765543241");
    EXPECT_NE(MVASRTransferWebApiService::sign("en", "A1B2C3D4E5F6", "1765543241"), base);
    EXPECT_NE(MVASRTransferWebApiService::sign("zh_cn", "A1B2C3D4E5F7", "1765543241"), base);
    EXPECT_NE(MVASRTransferWebApiService::sign("zh_cn", "A1B2C3D4E5F6", "1765543242"), base);
}

TEST(MVASRTransferWebApiService, AudioMessagesNameTheServiceLanguageAndAccent) {
    struct Case {
        const char *code;
        const char *audioLang;
        const char *accent;
    };
    // By these cases, a "zh" prefix gives zh_cn and anything else gives en_us. The part after the
    // underscore names the accent, except "zh_cn" and a code with no underscore, which give
    // mandarin. Ordinary audio messages have status "1".
    const Case cases[] = {
        {"zh_cn", "zh_cn", "mandarin"},         {"ja", "en_us", "mandarin"},
        {"zh_cantonese", "zh_cn", "cantonese"}, {"en_shanghainese", "en_us", "shanghainese"},
        {"zh_minnanese", "zh_cn", "minnanese"}, {"zh_lmz", "zh_cn", "lmz"},
    };
    const QByteArray pcm = rampPcm(8);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        const QJsonObject audio = objectOf(MVASRTransferWebApiService::audioMessage(code, "SN", pcm));
        const QJsonObject expected{{"engine", "xfyun"},
                                   {"status", "1"},
                                   {"lang", c.audioLang},
                                   {"deviceMac", "SN"},
                                   {"audio", QString::fromLatin1(pcm.toBase64())},
                                   {"accent", c.accent}};
        EXPECT_EQ(audio, expected);
        const QJsonObject last = objectOf(MVASRTransferWebApiService::lastAudioMessage(code, "SN", pcm));
        EXPECT_EQ(last.value("lang"), code); // unchanged in the last message
        EXPECT_EQ(last.value("status"), "2");
        EXPECT_FALSE(last.contains("accent"));
    }
}

TEST(MVASRTransferWebApiService, InterimAndFinalResultsReachTheRunningText) {
    // Maps only one spoken word, enough to show where mapping is and is not applied.
    const auto punctuation = [](const QString &text) {
        return text == QStringLiteral("逗号") ? QStringLiteral("，") : text;
    };
    struct Case {
        const char *name;
        QByteArray message;
        bool mapPunctuation;
        QList<Report> reports;
    };
    // Status 1002 is interim (type 1) and is mapped. Status 1003 repeats its text as type 1 and
    // then type 3, unmapped, and an empty final becomes a single space. A string status counts by
    // value. Other or missing statuses give nothing.
    const Case cases[] = {
        {"interim", RelayPeer::result(1002, "今天"), false, {{true, "今天", false, 1}}},
        {"interim spoken punctuation", RelayPeer::result(1002, "逗号"), true, {{true, "，", false, 1}}},
        {"final",
         RelayPeer::result(1003, "今天天气"),
         true,
         {{true, "今天天气", false, 1}, {true, "今天天气", true, 3}}},
        {"final, not mapped",
         RelayPeer::result(1003, "逗号"),
         true,
         {{true, "逗号", false, 1}, {true, "逗号", true, 3}}},
        {"empty final is a space",
         RelayPeer::result(1003, ""),
         false,
         {{true, " ", false, 1}, {true, " ", true, 3}}},
        {"status as a string", R"({"status":"1002","recognizeText":"好"})", false, {{true, "好", false, 1}}},
        {"other status", RelayPeer::result(1001, "连接"), false, {}},
        {"no status", R"({"recognizeText":"好"})", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto step = MVASRTransferWebApiService::resultDictionary(
            objectOf(c.message),
            c.mapPunctuation ? std::function<QString(const QString &)>(punctuation) : nullptr);
        EXPECT_EQ(step.reports, c.reports);
        // A step is finished exactly when its last report is the finished type.
        EXPECT_EQ(step.finished,
                  !c.reports.isEmpty() && c.reports.last().resultType == AsrRecognitionFinished);
    }
}

TEST(MVASRTransferWebApiService, CaptureSessionOpensWithItsFirstChunkAndSendsTheLastOne) {
    RelaySession s;
    s.peer.script(WebSocketPeer::OnFirstAudio, {Action::text(RelayPeer::result(1002, "今天"))});
    s.peer.script(WebSocketPeer::OnEnd, {Action::text(RelayPeer::result(1002, "今天天气")),
                                         Action::text(RelayPeer::result(1001, "")),
                                         Action::text(RelayPeer::result(1003, "今天天气好"))});
    ASSERT_TRUE(s.begin(QStringLiteral("ja")));
    // 2000 samples are 4000 bytes: 3 × 1280 plus a 160-byte tail.
    const QByteArray speech = rampPcm(2000); // three buffers and a 160-byte tail
    s.f.speak(speech);
    s.engine->endAsr();

    ASSERT_TRUE(s.f.waitForReports(5));
    // The 1001 message adds nothing. The final text is shown, then finished, then a closing
    // unsuccessful report.
    const QList<Report> expected = {
        {true, "今天", false, 1},      {true, "今天天气", false, 1}, {true, "今天天气好", false, 1},
        {true, "今天天气好", true, 3}, {false, "", true, 4},
    };
    EXPECT_EQ(s.f.reports, expected);
    EXPECT_EQ(s.f.delivered, QStringLiteral("今天天气好"));
    EXPECT_TRUE(s.peer.problems().isEmpty()) << s.peer.problems().join(", ").toStdString();
    // The first buffer only opened the stream; the padded tail went in the last message.
    QByteArray tail = speech.sliced(3 * 1280);
    tail.append(1280 - tail.size(), '\0');
    // Audio holds buffers two and three plus the tail zero-padded to 1280. Buffer one went only
    // into the opening message.
    EXPECT_EQ(s.peer.last().audio, speech.sliced(1280, 2 * 1280) + tail);
    // Four messages: opening, two audio messages and the last. The audio messages name the mapped
    // language "en_us", while the last keeps "ja".
    ASSERT_EQ(s.peer.messages.size(), 4);
    EXPECT_EQ(s.peer.messages[1].value("lang"), "en_us");
    EXPECT_EQ(s.peer.messages[3].value("lang"), "ja");
}

TEST(MVASRTransferWebApiService, BluetoothSessionSendsItsLastPacket) {
    RelaySession s;
    s.engine->setByBluetooth(true);
    s.peer.script(WebSocketPeer::OnEnd, {Action::text(RelayPeer::result(1003, "好"))});
    ASSERT_TRUE(s.begin());
    // A Bluetooth session makes no capture input.
    EXPECT_EQ(s.f.inputsMade, 0);
    ASSERT_TRUE(s.f.bluetoothPcm);
    s.f.bluetoothPcm(rampPcm(256), false);
    s.f.bluetoothPcm(rampPcm(256, 256), false);
    s.f.bluetoothPcm(rampPcm(256, 512), true);
    ASSERT_TRUE(s.f.waitForReports(3));
    EXPECT_EQ(s.f.delivered, QStringLiteral("好"));
    // Unlike AIUI, the first chunk only opens the stream and the flagged chunk is sent, so the
    // wire holds chunks two and three.
    EXPECT_EQ(s.peer.last().audio, rampPcm(512, 256));
    EXPECT_TRUE(s.peer.problems().isEmpty()) << s.peer.problems().join(", ").toStdString();
}
