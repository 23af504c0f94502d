/*
 * Exercises voice-command handling. Spoken text is trimmed of punctuation and matched against the
 * own, common and my-apps command lists kept in the database, and a match is opened through the
 * desktop member. Text that no list accepts goes to the semantic service at kSemanticPath; when
 * that gives no address, the text is searched with the chosen engine. The VoiceCommands fixture
 * creates the three tables and shows the speech indicator before each test, because a failure is
 * reported by the indicator's text and a success by its hiding. Peer request logs and problems
 * show what did or did not reach the server.
 */
#include "ActionsFixture.h"
#include "Wait.h"
#include "actions/SpokenText.h"
#include "app/XLTLocalizedString.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

namespace {

using Reply = MakerServerPeer::Reply;

// The path under which the server peer scripts semantic replies and records semantic requests.
const QString kSemanticPath = QStringLiteral("/dbzy/saapi.json");

// deleteCharacters strips listed punctuation only from the two ends. Inner characters such as the
// dot and dash in a.b-c stay, the full-width exclamation mark is not in the set, and a string made
// only of listed marks becomes empty.
TEST(SpokenText, CommandTextLosesPunctuationAtBothEndsOnly) {
    const std::pair<const char *, const char *> cases[] = {
        {"打开微信。", "打开微信"},
        {"。打开 微信？", "打开 微信"},
        {"\"'(百度)'\"", "百度"},
        {"「打开」、", "打开"},
        {"a.b-c", "a.b-c"},
        {"#%-*+=_\\|~＜＞$€^•&@／：；（）¥[]{}＂?.", ""},
        {"打开😀。", "打开😀"},
        {"打开！", "打开！"}, // not one of the characters
        {"。。。", ""},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SpokenText::deleteCharacters(QString::fromUtf8(text)), QString::fromUtf8(expected));
    }
    // A null input must stay null rather than become an empty string, a difference isNull can
    // detect.
    EXPECT_TRUE(SpokenText::deleteCharacters(QString()).isNull());
}

// Fixture for the command tests; its constructor runs before each test body.
class VoiceCommands : public ActionsFixture {
protected:
    VoiceCommands() {
        // Creating all three tables up front lets each test read or write any list without
        // fetching it first.
        for (const char *table :
             {MVHomeViewModel::kCommonCmdListTable, MVHomeViewModel::kCustomizeCmdListTable,
              MVHomeViewModel::kMyAppsCmdListTable})
            commands.createSQLTableWithtableName(QString::fromLatin1(table), MVVoiceCommandItem());
        // The indicator starts shown, as during recognition; tests then read isShow to see whether
        // handling hid it or left it up with a failure text.
        indicator.showSpeechView(QStringLiteral("处理中..."), 36, 0);
    }

    // Fetches the command lists from the server peer into the database, then reads them back
    // as the next launch would.
    void loadCommands(const QJsonArray &own, const QJsonArray &common) {
        // The peer keys own commands by the device serial number from identity, so the fetch
        // returns exactly this list.
        peer.deviceCommands[identity().sn] = own;
        peer.commonCommands = common;
        // A separate view model does the fetching, so the fixture's commands object only reads
        // what ended up stored.
        MVHomeViewModel fetcher(sceneRunner(), {}, &database, identity, &clock);
        bool fetched = false;
        // The custom-list fetch reports success through its callback. An ASSERT inside this void
        // helper ends only the helper, not the calling test.
        fetcher.requestNetCustomizeCmdList([&](bool success, const SceneResult &) { fetched = success; });
        ASSERT_TRUE(waitUntil([&] { return fetched; }));
        fetcher.requestNetCommonCmdList();
        // The common-list fetch takes no callback, so completion is detected when the stored count
        // equals the number of entries sent.
        ASSERT_TRUE(waitUntil([&] { return fetcher.getLocalCommonCmdList().size() == common.size(); }));
        // The own list is then read back through the fixture's commands object, and its count must
        // match what the server sent.
        commands.createSQLTableWithtableName(QString::fromLatin1(MVHomeViewModel::kCustomizeCmdListTable),
                                             MVVoiceCommandItem());
        ASSERT_EQ(commands.getLocalCustomizeCmdList().size(), own.size());
    }

    // A folder that exists, recorded as the home window records a folder command's target.
    QString recordedFolder(const QString &name) {
        // Creates the folder, including missing parents, under the test's directory and records it
        // with cmdService, which openFileWithCmdPath requires before it opens a folder or file
        // target.
        const QString path = dir.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        cmdService.recordTargetPath(path);
        return path;
    }

    // URLs are converted to their encoded form so that expectations spell out exactly how spaces,
    // CJK characters and % were escaped.
    QStringList openedAddresses() const {
        QStringList addresses;
        for (const QUrl &url : desktop.opened())
            addresses.append(QString::fromUtf8(url.toEncoded()));
        return addresses;
    }

    QList<MakerServerPeer::Request> semanticRequests() const { return peer.requests(kSemanticPath); }
};

// Builds a real folder, a folder that does not exist, a website, a desktop entry for an
// application and two common commands, then speaks one phrase per case.
TEST_F(VoiceCommands, MatchingRulesAcrossTheThreeLists) {
    const QString project = recordedFolder(QStringLiteral("it's 项目 😀"));
    const QString calculator = dir.filePath(QStringLiteral("calc.desktop"));
    QFile entry(calculator);
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // A minimal desktop entry with an Exec line, giving the application command something to
    // launch.
    entry.write("[Desktop Entry]\nType=Application\nExec=calc %U\n");
    entry.close();
    // The server lists newest last; the store keeps own commands newest first.
    loadCommands({MakerServerPeer::command("folder", "旧文件夹", dir.filePath("gone")),
                  MakerServerPeer::command("website", "打开新闻", "news.example.org/今日 头条"),
                  MakerServerPeer::command("folder", "项目文件夹", project)},
                 {MakerServerPeer::command("website", "", "https://www.google.com/?q=a b", "Google", "open"),
                  MakerServerPeer::command("website", "", "https://ignored.example", "项目文件夹", "open")});
    // The application command is stored in the my-apps list through the normal create call, after
    // its file URL has been recorded as a target.
    MVVoiceCommandItem app;
    app.setCmdType("file");
    app.setCustomCmd("打开计算器");
    app.setCustomName(QUrl::fromLocalFile(calculator).toString());
    cmdService.recordTargetPath(app.customName());
    commands.requestCreateMyAppListCmd(app, {});

    struct Case {
        const char *spoken;
        QString opened; // address opened or "launch <desktop entry>"; empty: nothing
        bool failed;    // the indicator shows "打开失败"
    };
    // The second common command reuses the own folder's word. The first case expects the folder
    // rather than that address, which shows that own commands are matched before common ones.
    const Case cases[] = {
        // The text contains the command word, after the final "。" is dropped.
        {"打开项目文件夹。", QString::fromUtf8(QUrl::fromLocalFile(project).toEncoded()), false},
        // The command word contains the text.
        {"新闻", "http://news.example.org/%E4%BB%8A%E6%97%A5%20%E5%A4%B4%E6%9D%A1", false},
        // A folder without a usable target fails without trying anything else.
        {"打开旧文件夹", {}, true},
        // An application is started from its desktop entry.
        {"打开计算器", "launch " + calculator, false},
        // Common commands need the whole word, in any letter case.
        {"GOOGLE？", "https://www.google.com/?q=a%20b", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spoken);
        // The desktop and the indicator are reset per case so that each outcome is judged on its
        // own.
        desktop.clear();
        indicator.showSpeechView(QStringLiteral("处理中..."), 36, 0);

        MVActionManager::requestMatchingCmd(QString::fromUtf8(c.spoken));

        // Opened addresses and launched entries are merged into one list, so each case proves both
        // what happened and that nothing else did.
        QStringList reached = openedAddresses();
        for (const QString &launched : desktop.launched())
            reached.append("launch " + launched);
        EXPECT_EQ(reached, c.opened.isEmpty() ? QStringList() : QStringList{c.opened});
        EXPECT_EQ(indicator.isShow(), c.failed);
        // On failure the indicator keeps the localized failure text until the scheduler passes the
        // default finish delay, and then hides.
        if (c.failed) {
            EXPECT_EQ(indicator.text(), XLTLocalizedString::xltAppLocalizedString("打开失败"));
            scheduler.advance(MVSpeechViewShow::kDefaultFinishDelayMs);
            EXPECT_FALSE(indicator.isShow());
        }
    }
    // No phrase here reached the semantic service: each one either matched or failed locally.
    EXPECT_TRUE(semanticRequests().isEmpty());
    // problems collects whatever the peer found wrong with the requests; printing it makes a
    // failure readable.
    EXPECT_TRUE(peer.problems().isEmpty()) << peer.problems().join('\n').toStdString();
}

// Common commands need the whole word, so "google一下" matches nothing locally. The semantic answer
// is an address without a scheme, and it is opened with http added and percent-escaped.
TEST_F(VoiceCommands, CommonWordWithAnythingAroundItGoesToTheSemanticService) {
    loadCommands({}, {MakerServerPeer::command("website", "", "https://www.google.com", "Google", "open")});
    peer.semanticAnswers.insert(QStringLiteral("google一下"),
                                QStringLiteral("weather.example.com/北京 it's"));

    MVActionManager::requestMatchingCmd(QStringLiteral("google一下"));

    // The semantic call completes later, so the test waits until the desktop has received an
    // address.
    ASSERT_TRUE(waitUntil([&] { return !desktop.opened().isEmpty(); }));
    EXPECT_EQ(openedAddresses(), QStringList{"http://weather.example.com/%E5%8C%97%E4%BA%AC%20it's"});
    ASSERT_EQ(semanticRequests().size(), 1);
    // The request carries the spoken text unchanged as question, together with the peer's engine
    // id.
    EXPECT_EQ(semanticRequests().first().query.value("question"), QStringLiteral("google一下"));
    EXPECT_EQ(semanticRequests().first().query.value("engineid"), QLatin1String(MakerServerPeer::kEngineId));
    EXPECT_FALSE(indicator.isShow());
    EXPECT_TRUE(peer.problems().isEmpty()) << peer.problems().join('\n').toStdString();
}

// The common command matches, but its folder target /nowhere cannot open, so handling falls back
// to the semantic service with the original text, trailing 。 included.
TEST_F(VoiceCommands, CommonCommandThatCannotOpenFallsBackToTheSemanticService) {
    loadCommands({}, {MakerServerPeer::command("folder", "", "/nowhere", "下载", "open")});
    peer.semanticAnswers.insert(QStringLiteral("下载。"), QStringLiteral("https://downloads.example/"));

    MVActionManager::requestMatchingCmd(QStringLiteral("下载。"));
    // The indicator is already hidden right after the call, before the semantic reply has arrived.
    EXPECT_FALSE(indicator.isShow());

    ASSERT_TRUE(waitUntil([&] { return !desktop.opened().isEmpty(); }));
    EXPECT_EQ(openedAddresses(), QStringList{"https://downloads.example/"});
    ASSERT_EQ(semanticRequests().size(), 1);
    EXPECT_EQ(semanticRequests().first().query.value("question"), QStringLiteral("下载。"));
}

// Every way the semantic service can fail to supply an address ends in a search URL: the engine
// prefix followed by the percent-encoded spoken text.
TEST_F(VoiceCommands, WithoutAnAddressFromTheSemanticServiceTheTextIsSearchedWithTheChosenEngine) {
    struct Case {
        const char *name;
        uint searchEngineTag;
        Reply reply; // status 0: the service's own answer (nothing found)
        const char *prefix;
    };
    const Reply nothingFound;
    // An unknown engine tag such as 9 yields the same prefix as tag 0.
    const Case cases[] = {
        {"nothing found, Baidu", 0, Reply::with(0, {}, {}), "https://www.baidu.com/s?ie=utf-8&wd="},
        {"HTTP 500, Google", 1, Reply::with(500, "text/html", "<html>down</html>"),
         "https://www.google.com/search?ei=tarvoVoiceMouseQuery&q="},
        {"not JSON, Yahoo", 2, Reply::with(200, "text/html", "<html>busy</html>"),
         "https://search.yahoo.co.jp/search;_ylt=tarvoVoiceMouseSearch.jp?ei=UTF-8&p="},
        {"answer is an array, unknown tag", 9, Reply::with(200, "application/json", "[]"),
         "https://www.baidu.com/s?ie=utf-8&wd="},
        {"semantic not an array", 1,
         Reply::with(200, "application/json", R"({"rc":0,"semantic":{"pars":[]}})"),
         "https://www.google.com/search?ei=tarvoVoiceMouseQuery&q="},
        {"pars not an array", 1,
         Reply::with(200, "application/json", R"({"rc":0,"semantic":[{"pars":"x"}]})"),
         "https://www.google.com/search?ei=tarvoVoiceMouseQuery&q="},
        {"value not text", 1,
         Reply::with(200, "application/json", R"({"rc":0,"semantic":[{"pars":[{"value":{"a":1}}]}]})"),
         "https://www.google.com/search?ei=tarvoVoiceMouseQuery&q="},
        {"connection dropped", 0, Reply::hangUp(), "https://www.baidu.com/s?ie=utf-8&wd="},
    };
    const QString spoken = QStringLiteral("it's 天气 100% 😀");
    // In the expected encoding, each space becomes %20, the % becomes %25, the apostrophe stays as
    // it is, and the CJK characters and emoji become escaped UTF-8 bytes.
    const QByteArray encoded = "it's%20%E5%A4%A9%E6%B0%94%20100%25%20%F0%9F%98%80";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        desktop.clear();
        // Following the status-0 convention lets one loop cover both unscripted and scripted
        // replies.
        if (c.reply.status == 0)
            peer.unscript(kSemanticPath);
        else
            peer.script(kSemanticPath, c.reply);
        languages.setSearchEngineTag(c.searchEngineTag);
        indicator.showSpeechView(QStringLiteral("处理中..."), 36, 0);

        MVActionManager::requestMatchingSemanticAnalysis(spoken);

        ASSERT_TRUE(waitUntil([&] { return !desktop.opened().isEmpty(); }));
        EXPECT_EQ(openedAddresses(),
                  QStringList{QString::fromLatin1(c.prefix) + QString::fromLatin1(encoded)});
        EXPECT_FALSE(indicator.isShow());
    }
}

// Calls openFileWithCmdPath directly. Folder and file types open only recorded paths that still
// exist, while website and empty types open the path as a URL, adding http when no scheme is
// given.
TEST_F(VoiceCommands, CommandRunnerTargets) {
    const QString folder = recordedFolder(QStringLiteral("文件夹 \"引号\" it's 😀"));
    const QString unrecorded = dir.filePath(QStringLiteral("unrecorded"));
    QDir().mkpath(unrecorded);
    const QString removed = recordedFolder(QStringLiteral("removed"));
    // This folder is recorded first and deleted afterwards, so its case checks a record whose
    // target is gone.
    QDir(removed).removeRecursively();

    struct Case {
        const char *name;
        QString path;
        QString cmdType;
        bool opened;
        QString address; // empty: nothing reaches the desktop
    };
    const Case cases[] = {
        {"recorded folder", folder, "folder", true,
         QString::fromUtf8(QUrl::fromLocalFile(folder).toEncoded())},
        {"recorded folder as a file", folder, "file", true,
         QString::fromUtf8(QUrl::fromLocalFile(folder).toEncoded())},
        {"no record", unrecorded, "folder", false, {}},
        {"target gone", removed, "file", false, {}},
        {"missing path", QString(), "website", false, {}},
        {"no scheme", "example.org/a b", "website", true, "http://example.org/a%20b"},
        {"empty type", "example.org", "", true, "http://example.org"},
        {"https kept, percent escaped", "https://x.example/?q=100%&w=中", "website", true,
         "https://x.example/?q=100%25&w=%E4%B8%AD"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        desktop.clear();
        // The return value and what reached the desktop are checked together for each case.
        EXPECT_EQ(cmdService.openFileWithCmdPath(c.path, c.cmdType), c.opened);
        EXPECT_EQ(openedAddresses(), c.address.isEmpty() ? QStringList() : QStringList{c.address});
    }

    // Addresses count as opened whatever the desktop makes of them.
    desktop.setSucceeds(false);
    EXPECT_TRUE(cmdService.openFileWithCmdPath(QStringLiteral("example.org"), QStringLiteral("website")));
}

// With no product URL, the search key opens the main window, counted by openAppCalls; once a URL
// is set, the key opens that address and the window count stays at 1.
TEST_F(VoiceCommands, SearchKeyOpensTheProductPageOrTheMainWindow) {
    MVActionManager::searchButtonShortClickAction();
    EXPECT_TRUE(desktop.opened().isEmpty());
    EXPECT_EQ(openAppCalls, 1);

    prefs.mouseInfoItem()->setProductURL(QStringLiteral("https://product.example/mouse?id=7&l=中文"));
    MVActionManager::searchButtonShortClickAction();
    EXPECT_EQ(desktop.opened(), QList{QUrl(QStringLiteral("https://product.example/mouse?id=7&l=中文"))});
    EXPECT_EQ(openAppCalls, 1);

    // Only web addresses from the server are opened; anything else counts as no address.
    struct Case {
        const char *address;
        bool opened;
    };
    // The scheme check ignores letter case, so HTTP passes, and an http address needs a host;
    // every other scheme and any bare path fall back to the main window.
    const Case cases[] = {
        {"HTTP://product.example/p", true}, {"file:///etc/passwd", false}, {"smb://nas.local/share", false},
        {"ssh://router.local", false},      {"tarvo-custom:run", false},   {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},          {"http:///nohost", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        desktop.clear();
        // Both counters are reset per case so that each case expects exactly one outcome.
        openAppCalls = 0;
        prefs.mouseInfoItem()->setProductURL(QString::fromUtf8(c.address));
        MVActionManager::searchButtonShortClickAction();
        EXPECT_EQ(desktop.opened().size(), c.opened ? 1 : 0);
        EXPECT_EQ(openAppCalls, c.opened ? 0 : 1);
    }
}

// The DPI key only posts HadMKeyDpiChangeNotification through the notification center, and the
// observer counts exactly one post.
TEST_F(VoiceCommands, DpiKeyAsksTheDevicePageToStep) {
    QObject observer;
    int posted = 0;
    center.addObserver(&observer, QStringLiteral("HadMKeyDpiChangeNotification"), [&] { ++posted; });
    MVActionManager::changeDpi();
    EXPECT_EQ(posted, 1);
}

// Null text returns before any lookup: nothing opens, the peer sees no request, and the indicator
// stays as the fixture left it.
TEST_F(VoiceCommands, EmptyTextDoesNothing) {
    MVActionManager::requestMatchingCmd(QString());
    EXPECT_TRUE(desktop.opened().isEmpty());
    EXPECT_TRUE(peer.requests().isEmpty());
    EXPECT_TRUE(indicator.isShow());
}

} // namespace
