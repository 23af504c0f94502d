// Voice commands end to end: the real tarvo-mouse-sim presses and releases the M key (set to
// voice search) on a receiver over the virtual device socket, the real session controller runs a
// session on a scripted cloud engine and hands the text to the application's command wiring,
// which looks it up in the command database of the container, asks the semantic-analysis peer
// when nothing matches, and opens the target on a recording desktop. Every mouse has the
// assistant, so the command key opens it and types into it instead.
#include "ManualScheduler.h"
#include "MouseSim.h"
#include "Wait.h"
#include "actions/MVActionManager.h"
#include "actions/MVCmdService.h"
#include "actions/MVKeyboardEventManager.h"
#include "actions/SpeechParsingManager.h"
#include "app/MVLanguageManager.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "app/XLTLocalizedString.h"
#include "cloud/KPWSqliteOperation.h"
#include "cloud/MVHomeViewModel.h"
#include "cloud/MVHttpRequestManager.h"
#include "engines/MVAccessibilityAuthorizeManager.h"
#include "engines/MVVoiceAuthorizeManager.h"
#include "peers/MakerServerPeer.h"
#include "platform/desktop/RecordingDesktopOpener.h"
#include "platform/hid/VirtualDeviceServer.h"
#include "platform/hid/VirtualHidBus.h"
#include "platform/keys/RecordingKeystrokeInjector.h"
#include "platform/pasteboard/RecordingPasteboard.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"
#include "session/AsrEngineLookup.h"
#include "session/MVAudioMonitorService.h"
#include "session/MVSpeechViewShow.h"
#include "session/SessionWiring.h"

#include <QDir>
#include <QMetaObject>
#include <QNetworkProxy>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using Reply = MakerServerPeer::Reply;

constexpr qint64 kAiuiEngine = 3;
const QString kSemanticPath = QStringLiteral("/dbzy/saapi.json");

// A cloud engine that, once a session begins, recognises what the test says the user spoke:
// one running text, then the end of the sentence, and once the audio ends the final result,
// each reported later from the event loop as a network engine would.
class ScriptedAsrEngine final : public AsrEngine {
public:
    void beginAsrWithRecognitionLanguage(const QString &, AsrResultCallback callback) override {
        ++begins;
        m_callback = std::move(callback);
        QMetaObject::invokeMethod(
            &m_context,
            [callback = m_callback, text = spoken] {
                callback(true, text, false, AsrInterimText);
                callback(true, QString(), false, AsrSentenceComplete);
            },
            Qt::QueuedConnection);
    }
    void endAsr() override {
        ++ends;
        QMetaObject::invokeMethod(
            &m_context, [callback = m_callback] { callback(true, QString(), true, AsrRecognitionFinished); },
            Qt::QueuedConnection);
    }

    QString spoken;
    int begins = 0;
    int ends = 0;

private:
    QObject m_context;
    AsrResultCallback m_callback;
};

// The desktop of the whole test program: the application's command service is created once and
// keeps the desktop it found then, so the recorder must outlive every test.
RecordingDesktopOpener &desktop() {
    static RecordingDesktopOpener *recorder = [] {
        auto *opener = new RecordingDesktopOpener;
        DesktopOpener::setShared(opener);
        return opener;
    }();
    return *recorder;
}

class VoiceCommandEndToEndTest : public ::testing::Test {
protected:
    VoiceCommandEndToEndTest() {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        http.setSemanticServer(peer.baseUrl());
        desktop().clear();
        engines.setEngine(kAiuiEngine, &engine);
    }
    ~VoiceCommandEndToEndTest() override { MVActionManager::setSharedMVActionManager(nullptr); }

    void SetUp() override {
        ASSERT_TRUE(server.listen());
        ASSERT_TRUE(peer.isListening());
    }

    void TearDown() override { sim.stop(); }

    static DeviceIdentity identity() {
        return {0xABC8, 0xCA01, QStringLiteral("mivo0123456789ab"), QStringLiteral("02:1A:2B:3C:4D:5E"),
                QStringLiteral("1.0.0")};
    }
    MVHomeViewModel::SceneRunner sceneRunner() {
        return [this](const MVNetSceneInterface &scene, SceneCallback callback) {
            http.httpRequestWithScene(scene, std::move(callback));
        };
    }
    QString databasePath() const {
        return dir.filePath(QStringLiteral("Documents/KPWSqliteDataBase.sqlite"));
    }

    // What the user did on an earlier launch: own commands created on the server and cached in the
    // command database, folder and file targets recorded as the home window records them.
    void createOwnCommands(const QList<MVVoiceCommandItem> &items) {
        KPWSqliteOperation earlierDatabase(databasePath());
        MVHomeViewModel earlier(sceneRunner(), {}, &earlierDatabase, identity, &clock);
        earlier.createSQLTableWithtableName(QString::fromLatin1(MVHomeViewModel::kCustomizeCmdListTable),
                                            MVVoiceCommandItem());
        for (const MVVoiceCommandItem &item : items) {
            if (item.cmdType() == QLatin1String(MVCmdService::kFolderType))
                MVCmdService::sharedMVCmdService()->recordTargetPath(item.customName());
            bool done = false, created = false;
            earlier.requestCreateCustomizeCmd(item, [&](bool success, const SceneResult &) {
                done = true;
                created = success;
            });
            ASSERT_TRUE(waitUntil([&] { return done; }));
            ASSERT_TRUE(created);
        }
    }

    // This launch: the command store reads the database, the action manager and the session
    // controller start over the attached receiver, and the wiring between them is the application's.
    void launch() {
        database = std::make_unique<KPWSqliteOperation>(databasePath());
        commands = std::make_unique<MVHomeViewModel>(sceneRunner(), MVHomeViewModel::FeedbackUploader(),
                                                     database.get(), identity, &clock);
        for (const char *table :
             {MVHomeViewModel::kCommonCmdListTable, MVHomeViewModel::kCustomizeCmdListTable,
              MVHomeViewModel::kMyAppsCmdListTable})
            commands->createSQLTableWithtableName(QString::fromLatin1(table), MVVoiceCommandItem());
        actions = std::make_unique<MVActionManager>(MVActionManager::Collaborators{
            pasteboard, receiver, [](const QByteArray &) {}, languages, keyboard, http, *commands,
            *MVCmdService::sharedMVCmdService(), indicator, center, prefs, DesktopOpener::shared(),
            [this] { ++openAppCalls; }});
        MVActionManager::setSharedMVActionManager(actions.get());
        languages.setMKeyIndex(3); // voice search
        prefs.mouseInfoItem()->setDevieType(6);
        controller = std::make_unique<MVAudioMonitorService>(MVAudioMonitorService::Collaborators{
            .receiver = receiver,
            .indicator = indicator,
            .authorizer = authorizer,
            .languages = languages,
            .center = center,
            .engines = engines,
            .clock = clock,
            .scheduler = scheduler,
            .getASRLanguageType = [] { return kAiuiEngine; },
            .receiverKind = [this] { return prefs.mouseInfoItem()->devieType(); },
            .recognitionNotSetUp = {},
            .makeLevelCapture = {},
            .spManager =
                {
                    .showWithType = [this](bool translate) { window.showWithType(translate); },
                    .setContinueStr = [this](const QString &text) { window.setContinueStr(text); },
                    .confirm = [this] { window.confirm(); },
                    .hiden = [this] { window.hiden(); },
                    .getOrResultStr = [this] { return window.getOrResultStr(); },
                    .getReResultStr = [this] { return window.getReResultStr(); },
                },
            .actions = SessionWiring::actions(),
            .tools =
                {
                    .isGPTModelDevice = [] { return true; },
                    .setIsAiPress = [this](bool press) { aiPresses.append(press); },
                    .showWebView = [this] { ++assistantShown; },
                    .showRedDot = {},
                    .dismissRedDot = {},
                    .showPartialZoom = {},
                    .dismissPartialZoom = {},
                },
            .productSite = QStringLiteral("https://product.example/voice mouse"),
        });
        sim.start();
        ASSERT_TRUE(sim.attach());
    }

    // Holds a voice key while the engine recognises `spoken`, then lets go.
    void speak(const QString &spoken, qint64 press, qint64 release) {
        engine.spoken = spoken;
        const int begun = engine.begins;
        // Sessions closer than a second apart are refused.
        scheduler.advance(MVAudioMonitorService::kMinStartIntervalMs + 500);
        sim.command("press " + QByteArray::number(press));
        ASSERT_TRUE(waitUntil([&] { return engine.begins == begun + 1; }, MouseSim::kTimeoutMs));
        ASSERT_TRUE(waitUntil([&] { return window.getOrResultStr() == spoken; }))
            << "result window: " << qPrintable(window.getOrResultStr());
        sim.command("release " + QByteArray::number(release));
        ASSERT_TRUE(waitUntil([&] { return !controller->hadStart(); }, MouseSim::kTimeoutMs));
    }

    // The M key with its voice-search function: the way to voice commands.
    void speakCommand(const QString &spoken) { speak(spoken, 39, 40); }

    // Presses a key that acts at once.
    void pressKey(qint64 code) {
        sim.command("press " + QByteArray::number(code));
        ASSERT_TRUE(waitUntil([&] { return receiver.type() == code; }, MouseSim::kTimeoutMs));
    }

    QStringList opened() const {
        QStringList addresses;
        for (const QUrl &url : desktop().opened())
            addresses.append(QString::fromUtf8(url.toEncoded()));
        return addresses;
    }

    static MVVoiceCommandItem ownCommand(const QString &type, const QString &word, const QString &target) {
        MVVoiceCommandItem item;
        item.setCmdType(type);
        item.setCustomCmd(word);
        item.setCustomName(target);
        return item;
    }

    QTemporaryDir dir; // the container
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVUserInfoData prefs{&store};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    MVLanguageManager languages{store, [] { return 0; }, center};
    VirtualDeviceServer server{VirtualDeviceServer::defaultSocketPath()};
    VirtualHidBus bus{server};
    MVHidapiManager receiver{bus, scheduler, prefs, SBCUtil::shareInstance(), center};
    MVSpeechViewShow indicator{scheduler, [] { return false; }};
    MVVoiceAuthorizeManager authorizer{[] { return true; }};
    ScriptedAsrEngine engine;
    AsrEngineLookup engines;
    SpeechParsingManager window{{languages,
                                 {},
                                 {},
                                 [] { return QPoint(100, 100); },
                                 [](const QPoint &) { return QRect(0, 0, 1440, 900); }}};

    MakerServerPeer peer;
    MVHttpRequestManager http{peer.baseUrl(), {}};
    RecordingKeystrokeInjector injector;
    MVAccessibilityAuthorizeManager accessibility{&injector};
    MVKeyboardEventManager keyboard{accessibility, &injector};
    RecordingPasteboard pasteboard;
    std::unique_ptr<KPWSqliteOperation> database;
    std::unique_ptr<MVHomeViewModel> commands;
    std::unique_ptr<MVActionManager> actions;
    std::unique_ptr<MVAudioMonitorService> controller;
    int openAppCalls = 0;
    QList<bool> aiPresses;
    int assistantShown = 0;

    MouseSim sim;
};

TEST_F(VoiceCommandEndToEndTest, SpokenOwnCommandOpensItsTarget) {
    const QString project = dir.filePath(QStringLiteral("it's 项目 😀"));
    ASSERT_TRUE(QDir().mkpath(project));
    createOwnCommands({ownCommand(QStringLiteral("website"), QStringLiteral("新闻"),
                                  QStringLiteral("news.example.org/今日 头条")),
                       ownCommand(QStringLiteral("folder"), QStringLiteral("项目文件夹"), project)});
    launch();
    ASSERT_EQ(commands->getLocalCustomizeCmdList().size(), 2);

    struct Case {
        const char *spoken;
        QString opened;
    };
    const Case cases[] = {
        {"打开新闻。", "http://news.example.org/%E4%BB%8A%E6%97%A5%20%E5%A4%B4%E6%9D%A1"},
        {"打开项目文件夹。", QString::fromUtf8(QUrl::fromLocalFile(project).toEncoded())},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spoken);
        desktop().clear();
        speakCommand(QString::fromUtf8(c.spoken));
        ASSERT_TRUE(waitUntil([] { return !desktop().opened().isEmpty(); }));
        EXPECT_EQ(opened(), QStringList{c.opened});
        EXPECT_TRUE(desktop().launched().isEmpty());
        EXPECT_FALSE(indicator.isShow());
        EXPECT_FALSE(window.window()->isVisible());
    }
    EXPECT_EQ(engine.ends, 2);
    // Own commands are found locally: the semantic service is never asked.
    EXPECT_TRUE(peer.requests(kSemanticPath).isEmpty());
    EXPECT_TRUE(peer.problems().isEmpty()) << peer.problems().join('\n').toStdString();
    // Nothing was typed: the command key does not deliver text.
    EXPECT_TRUE(pasteboard.string().isEmpty());
}

TEST_F(VoiceCommandEndToEndTest, UnmatchedCommandGoesToTheSemanticServiceThenToTheWebSearch) {
    createOwnCommands(
        {ownCommand(QStringLiteral("website"), QStringLiteral("新闻"), QStringLiteral("news.example.org"))});
    launch();
    peer.semanticAnswers.insert(QStringLiteral("打开天气预报。"), QStringLiteral("weather.example/上海"));

    struct Case {
        const char *name;
        const char *spoken;
        uint searchEngineTag;
        std::optional<Reply> semanticReply; // none: the peer's own answer
        QString opened;
    };
    const Case cases[] = {
        {"address from the service", "打开天气预报。", 0, std::nullopt,
         "http://weather.example/%E4%B8%8A%E6%B5%B7"},
        {"nothing found, Google", "it's 100% 天气", 1, std::nullopt,
         "https://www.google.com/search?ei=tarvoVoiceMouseQuery&q=it's%20100%25%20%E5%A4%A9%E6%B0%94"},
        {"service fails, Baidu", "打开天气预报。", 0, Reply::with(500, "text/html", "<html>down</html>"),
         "https://www.baidu.com/"
         "s?ie=utf-8&wd=%E6%89%93%E5%BC%80%E5%A4%A9%E6%B0%94%E9%A2%84%E6%8A%A5%E3%80%82"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        desktop().clear();
        languages.setSearchEngineTag(c.searchEngineTag);
        if (c.semanticReply)
            peer.script(kSemanticPath, *c.semanticReply);
        else
            peer.unscript(kSemanticPath);
        const qsizetype asked = peer.requests(kSemanticPath).size();

        speakCommand(QString::fromUtf8(c.spoken));

        ASSERT_TRUE(waitUntil([] { return !desktop().opened().isEmpty(); }));
        EXPECT_EQ(opened(), QStringList{c.opened});
        const QList<MakerServerPeer::Request> requests = peer.requests(kSemanticPath);
        ASSERT_EQ(requests.size(), asked + 1);
        EXPECT_EQ(requests.last().query.value("question"), QString::fromUtf8(c.spoken));
        EXPECT_FALSE(indicator.isShow());
    }
    EXPECT_TRUE(peer.problems().isEmpty()) << peer.problems().join('\n').toStdString();
}

TEST_F(VoiceCommandEndToEndTest, CommandKeyOpensTheAssistantAndTypesIntoIt) {
    createOwnCommands(
        {ownCommand(QStringLiteral("website"), QStringLiteral("新闻"), QStringLiteral("news.example.org"))});
    launch();
    const qsizetype before = sim.output().size();
    const auto sent = [&] { return sim.output().mid(before); };

    speak(QStringLiteral("打开新闻。"), 35, 36);

    EXPECT_EQ(assistantShown, 1);
    EXPECT_EQ(aiPresses, QList<bool>{true});
    // The words go to the assistant's input as typed text, not to the command list.
    EXPECT_EQ(pasteboard.string(), QStringLiteral("打开新闻。"));
    EXPECT_TRUE(desktop().opened().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return sent().contains(QStringLiteral("paste")); }, MouseSim::kTimeoutMs));
    EXPECT_FALSE(sent().contains(QStringLiteral("Return")));
    scheduler.advance(MVAudioMonitorService::kAssistantReturnDelayMs);
    EXPECT_TRUE(waitUntil([&] { return sent().contains(QStringLiteral("Return")); }, MouseSim::kTimeoutMs))
        << qPrintable(sent());
}

TEST_F(VoiceCommandEndToEndTest, WebsiteKeyReachesTheCommandServiceAndTheSearchKeyTheAssistant) {
    launch();
    pressKey(2);
    EXPECT_EQ(opened(), QStringList{"https://product.example/voice%20mouse"});

    // With the assistant on every mouse, the search key opens it instead of the product page.
    desktop().clear();
    prefs.mouseInfoItem()->setProductURL(QStringLiteral("https://shop.example/tarvo"));
    pressKey(65);
    EXPECT_EQ(assistantShown, 1);
    EXPECT_EQ(aiPresses, QList<bool>{true});
    EXPECT_TRUE(desktop().opened().isEmpty());
    EXPECT_EQ(openAppCalls, 0);
}

} // namespace
