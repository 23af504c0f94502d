/*
 * Exercises MVHomeViewModel, which keeps command lists in memory, caches some of them in SQLite
 * tables and talks to a scripted MakerServerPeer. Scene requests go through a real
 * SceneRequestExecutor whose reachability is a fixture flag. Feedback goes to a stub that records
 * its parameters and succeeds at once. launch rebuilds the store and database over the same file
 * to model a restart, and each test calls prepareTables afterwards so that rows already in the
 * file appear in the lists. Tests compare the lists, the cache tables, the requests the peer
 * received and how often each callback fired.
 */
#include "cloud/MVHomeViewModel.h"
#include "JsonPrinter.h"
#include "ManualClock.h"
#include "Wait.h"
#include "app/XLTLocalizedString.h"
#include "cloud/KPWSqliteOperation.h"
#include "cloud/SceneRequestExecutor.h"
#include "peers/MakerServerPeer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kCommon = MVHomeViewModel::kCommonCmdListTable;
const QString kCustomize = MVHomeViewModel::kCustomizeCmdListTable;
const QString kMyApps = MVHomeViewModel::kMyAppsCmdListTable;
const QString kSn = QStringLiteral("mivo0123456789ab");

DeviceIdentity testIdentity() {
    // The feedback test shows these as vid 4660, pid 22136, sn, macAddr and clientversion.
    return {4660, 22136, kSn, "02:1A:2B:3C:4D:5E", "0.1.0"};
}

MVVoiceCommandItem command(const QString &type, const QString &word, const QString &path) {
    MVVoiceCommandItem item;
    item.setCmdType(type);
    item.setCustomCmd(word);
    item.setCustomName(path);
    return item;
}

// Common commands carry their text in cmdWord, while own commands carry it in customCmd.
MVVoiceCommandItem commonCommand(const QString &word) {
    MVVoiceCommandItem item;
    item.setCmdType("website");
    item.setCmdWord(word);
    item.setCustomName("https://example.org/" + word);
    item.setCmdExecute("open");
    return item;
}

QStringList words(const QList<MVVoiceCommandItem> &list) {
    QStringList result;
    for (const MVVoiceCommandItem &item : list)
        result.append(item.cmdWord().isEmpty() ? item.customCmd() : item.cmdWord());
    return result;
}

struct Outcome {
    int calls = 0;
    bool success = false;
    SceneResult result;
};

// Captures the shared pointer, so the outcome stays alive for callbacks that arrive after the
// caller's locals have gone.
SceneCallback recordInto(const std::shared_ptr<Outcome> &outcome) {
    return [outcome](bool success, const SceneResult &result) {
        ++outcome->calls;
        outcome->success = success;
        outcome->result = result;
    };
}

class MVHomeViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.isListening());
        path = dir.filePath("Documents/KPWSqliteDataBase.sqlite");
        // Both scene servers point at the same peer, and reachability is read from the flag on
        // each call, so a test can cut the network by setting reachable to false.
        executor = std::make_unique<SceneRequestExecutor>(
            &session, [this] { return reachable; }, SceneServers{peer.baseUrl(), peer.baseUrl()});
        launch();
    }

    // A new launch on the same database file.
    void launch() {
        // The old store goes first because it holds a raw pointer to the database that the next
        // line replaces.
        store.reset();
        database = std::make_unique<KPWSqliteOperation>(path);
        store = std::make_unique<MVHomeViewModel>(
            [this](const MVNetSceneInterface &scene, SceneCallback callback) {
                executor->httpRequestWithScene(scene, std::move(callback));
            },
            [this](const QMap<QString, QString> &parameters, SceneCallback callback) {
                feedback.append(parameters);
                // Answers synchronously, so the feedback test needs no wait.
                callback(true, SceneResult::value(QJsonObject{{"rc", 0}}));
            },
            database.get(), testIdentity, &clock);
    }

    void prepareTables() {
        for (const QString &table : {kCommon, kCustomize, kMyApps})
            store->createSQLTableWithtableName(table, MVVoiceCommandItem());
    }

    QList<MVVoiceCommandItem> rows(const QString &table) {
        return database->selectAllDataBaseWithtableName<MVVoiceCommandItem>(table);
    }

    void fillTable(const QString &table, const QList<MVVoiceCommandItem> &items) {
        // Writes straight to the table, bypassing the store, to leave a cache as a previous launch
        // would have.
        database->createTableWithtableName(table, MVVoiceCommandItem());
        database->insertsDataBaseWithtableName(table, items, {});
    }

    std::shared_ptr<Outcome> wait(const std::shared_ptr<Outcome> &outcome) {
        // Returns the outcome so create can wait and hand it back in one expression.
        EXPECT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
        return outcome;
    }

    // A round trip after which any late or second callback would have arrived.
    void settle() {
        auto outcome = std::make_shared<Outcome>();
        store->requestGetDeployWithSnValue(kSn, recordInto(outcome));
        wait(outcome);
    }

    std::shared_ptr<Outcome> create(const MVVoiceCommandItem &item) {
        auto outcome = std::make_shared<Outcome>();
        store->requestCreateCustomizeCmd(item, recordInto(outcome));
        return wait(outcome);
    }

    // Members are destroyed in reverse order: the store before the database and clock it uses, the
    // executor before the session and peer, and the temporary folder last, after the database file
    // is closed.
    QTemporaryDir dir;
    QString path;
    MakerServerPeer peer;
    QNetworkAccessManager session;
    // Read by the executor on every request; false makes requests fail as if offline.
    bool reachable = true;
    ManualClock clock;
    std::unique_ptr<SceneRequestExecutor> executor;
    std::unique_ptr<KPWSqliteOperation> database;
    std::unique_ptr<MVHomeViewModel> store;
    QList<QMap<QString, QString>> feedback;
};

TEST_F(MVHomeViewModelTest, CommonListReplacesTheCacheOnlyWhenItsLengthChanges) {
    fillTable(kCommon, {commonCommand("旧一"), commonCommand("旧二")});
    prepareTables();
    // Until the server answers, the cache serves.
    EXPECT_EQ(words(store->getLocalCommonCmdList()), (QStringList{"旧一", "旧二"}));

    // Two items against two cached rows, so the length is unchanged.
    peer.commonCommands = {MakerServerPeer::command("website", "", "https://a.example", "新一", "x"),
                           MakerServerPeer::command("website", "", "https://b.example", "新二", "y")};
    store->requestNetCommonCmdList();
    ASSERT_TRUE(waitUntil([&] { return words(store->getLocalCommonCmdList()).contains("新一"); }));
    EXPECT_EQ(words(store->getLocalCommonCmdList()), (QStringList{"新一", "新二"}));
    // With the length unchanged, memory takes the new list but the table keeps the old rows.
    EXPECT_EQ(words(rows(kCommon)), (QStringList{"旧一", "旧二"}));

    peer.commonCommands.append(MakerServerPeer::command("website", "", "https://c.example", "新三", "z"));
    store->requestNetCommonCmdList();
    // Three items against two cached rows: the length differs, so the table is rewritten as well.
    ASSERT_TRUE(waitUntil([&] { return store->getLocalCommonCmdList().size() == 3; }));
    const QList<MVVoiceCommandItem> cached = rows(kCommon);
    EXPECT_EQ(words(cached), (QStringList{"新一", "新二", "新三"}));
    EXPECT_EQ(cached.value(2).cmdExecute(), "z");
    // Cache and memory now agree field for field, cmdExecute included.
    EXPECT_EQ(cached, store->getLocalCommonCmdList());
    EXPECT_TRUE(peer.problems().isEmpty()) << peer.problems().join('\n').toStdString();
}

TEST_F(MVHomeViewModelTest, OwnCommandsAreNewestFirstAndSurviveARestartWithoutNetwork) {
    prepareTables();
    const MVVoiceCommandItem a = command("folder", "打开 it's \"我的\" 100%", "/home/user/it's 文档 🎉");
    const MVVoiceCommandItem b = command("website", "搜索🚀", "https://example.org/?q=a&b='c'");
    ASSERT_TRUE(create(a)->success);
    ASSERT_TRUE(create(b)->success);
    // Memory puts the newest first, and b was added after a.
    EXPECT_EQ(store->getLocalCustomizeCmdList(), (QList<MVVoiceCommandItem>{b, a}));
    const auto added = peer.requests("/api/editiorAddSiDeviceCmd");
    ASSERT_EQ(added.size(), 2);
    // The add request carries the command fields and the device sn in its query string.
    EXPECT_EQ(added[0].query.value("customCmd"), a.customCmd());
    EXPECT_EQ(added[0].query.value("customName"), a.customName());
    EXPECT_EQ(added[0].query.value("cmdType"), "folder");
    EXPECT_EQ(added[0].query.value("sn"), kSn);

    // The restart sees no network, so only the file can supply the list.
    reachable = false;
    launch();
    prepareTables();
    EXPECT_EQ(store->getLocalCustomizeCmdList(), (QList<MVVoiceCommandItem>{b, a}));
    auto outcome = std::make_shared<Outcome>();
    store->requestNetCustomizeCmdList(recordInto(outcome));
    wait(outcome);
    EXPECT_FALSE(outcome->success);
    // The offline fetch fails with the localized 请检查网络 text and leaves the list as it was.
    EXPECT_EQ(outcome->result.text(), XLTLocalizedString::xltAppLocalizedString("请检查网络"));
    EXPECT_EQ(store->getLocalCustomizeCmdList(), (QList<MVVoiceCommandItem>{b, a}));
    EXPECT_TRUE(peer.problems().isEmpty()) << peer.problems().join('\n').toStdString();
}

TEST_F(MVHomeViewModelTest, FetchedOwnListIsReportedAndCached) {
    prepareTables();
    peer.deviceCommands[kSn] = {MakerServerPeer::command("folder", "一", "/1"),
                                MakerServerPeer::command("file", "二", "/2"),
                                MakerServerPeer::command("website", "三", "https://3.example")};
    auto outcome = std::make_shared<Outcome>();
    store->requestNetCustomizeCmdList(recordInto(outcome));
    wait(outcome);
    ASSERT_TRUE(outcome->success);
    // The callback receives the server's array as sent, in server order.
    EXPECT_EQ(outcome->result.value().toArray().size(), 3);
    EXPECT_EQ(outcome->result.value().toArray().at(0).toObject().value("customCmd").toString(), "一");
    // Memory reverses to newest first, 三 二 一, while the table keeps the server order 一 二 三.
    EXPECT_EQ(words(store->getLocalCustomizeCmdList()), (QStringList{"三", "二", "一"}));
    EXPECT_EQ(words(rows(kCustomize)), (QStringList{"一", "二", "三"}));
}

TEST_F(MVHomeViewModelTest, DeletingRemovesEveryCachedRowWithTheWord) {
    fillTable(kCustomize,
              {command("folder", "it's", "/a"), command("file", "its", "/b"), command("file", "it's", "/c")});
    prepareTables();
    const MVVoiceCommandItem target = store->getLocalCustomizeCmdList().last(); // the oldest: "/a"
    ASSERT_EQ(target.customName(), "/a");
    auto outcome = std::make_shared<Outcome>();
    store->requestDeleteCustomizeCmd(target, recordInto(outcome));
    wait(outcome);
    ASSERT_TRUE(outcome->success);
    // The server receives only the word, not the path.
    EXPECT_EQ(peer.requests("/api/deleteSiDeviceCmd").value(0).query.value("customCmd"), "it's");
    // Memory loses that record; the cache every row with its word.
    QStringList memory;
    for (const MVVoiceCommandItem &item : store->getLocalCustomizeCmdList())
        memory.append(item.customName());
    // Of /c, /b, /a, held newest first, only the target /a is gone.
    EXPECT_EQ(memory, (QStringList{"/c", "/b"}));
    EXPECT_EQ(words(rows(kCustomize)), (QStringList{"its"}));
}

TEST_F(MVHomeViewModelTest, ServerFailuresLeaveMemoryAndCacheAsTheyWere) {
    using Reply = MakerServerPeer::Reply;
    fillTable(kCustomize, {command("folder", "甲", "/a"), command("file", "乙", "/b")});
    fillTable(kCommon, {commonCommand("丙")});
    prepareTables();

    struct Fault {
        const char *name;
        std::optional<Reply> reply; // unset: the network is down
        bool listsOnly;             // breaks a list answer but not an add or delete answer
    };
    const Fault faults[] = {
        {"no network", std::nullopt, false},
        {"rc not 0", Reply::with(200, "application/json", R"({"rc":3,"msg":"设备不存在"})"), false},
        {"HTTP 500", Reply::with(500, "application/json", R"({"rc":0,"data":[]})"), false},
        {"not JSON", Reply::with(200, "text/html", "<html>oops</html>"), false},
        {"JSON array", Reply::with(200, "application/json", "[]"), false},
        {"empty", Reply::with(200, "application/json", ""), false},
        {"wrong content type", Reply::with(200, "application/xml", R"({"rc":0,"data":[]})"), false},
        {"data missing", Reply::with(200, "application/json", R"({"rc":0})"), true},
        {"data not an array", Reply::with(200, "application/json", R"({"rc":0,"data":{"cmdType":"x"}})"),
         true},
        {"element not an object", Reply::with(200, "application/json", R"({"rc":0,"data":["x"]})"), true},
    };
    // Memory and table for both the own and the common list, compared before and after every
    // fault.
    const auto snapshot = [&] {
        return QList<QList<MVVoiceCommandItem>>{store->getLocalCustomizeCmdList(),
                                                store->getLocalCommonCmdList(), rows(kCustomize),
                                                rows(kCommon)};
    };
    const auto before = snapshot();
    const MVVoiceCommandItem newCommand = command("file", "新", "/new");
    const MVVoiceCommandItem existing = store->getLocalCustomizeCmdList().first();

    for (const Fault &fault : faults) {
        SCOPED_TRACE(fault.name);
        // A fault without a reply stands for the network being down.
        reachable = fault.reply.has_value();
        for (const char *path : {"/api/getSiDeviceCmdList", "/api/getCommonCmdList",
                                 "/api/editiorAddSiDeviceCmd", "/api/deleteSiDeviceCmd"}) {
            // Every endpoint gets the same broken reply.
            if (fault.reply)
                peer.script(path, *fault.reply);
        }
        std::vector<std::shared_ptr<Outcome>> outcomes = {std::make_shared<Outcome>()};
        store->requestNetCustomizeCmdList(recordInto(outcomes.back()));
        store->requestNetCommonCmdList();
        // Replies with rc 0 satisfy add and delete, so those two calls join only for the faults
        // that break them.
        if (!fault.listsOnly) {
            outcomes.push_back(std::make_shared<Outcome>());
            store->requestCreateCustomizeCmd(newCommand, recordInto(outcomes.back()));
            outcomes.push_back(std::make_shared<Outcome>());
            store->requestDeleteCustomizeCmd(existing, recordInto(outcomes.back()));
        }
        // requestNetCommonCmdList takes no callback, so only the other calls are awaited here.
        ASSERT_TRUE(waitUntil([&] {
            return std::all_of(outcomes.begin(), outcomes.end(), [](const auto &o) { return o->calls > 0; });
        }));
        // Restored before settle so that its deploy round trip can succeed.
        reachable = true;
        settle(); // also lets the common-list answer arrive
        for (const auto &outcome : outcomes) {
            EXPECT_EQ(outcome->calls, 1);
            EXPECT_FALSE(outcome->success);
            // Each failure also carries a non-empty message.
            EXPECT_FALSE(outcome->result.message().isEmpty());
        }
        // Nothing changed in memory or in either cache table.
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(MVHomeViewModelTest, MyAppsCommandsLiveInMemoryOnly) {
    prepareTables();
    // The callback runs before the call returns and reports success with an empty string.
    for (const QString name : {"Firefox", "终端"}) {
        auto outcome = std::make_shared<Outcome>();
        store->requestCreateMyAppListCmd(
            command("file", "打开" + name, "file:///usr/share/applications/" + name), recordInto(outcome));
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_TRUE(outcome->success);
        EXPECT_EQ(outcome->result.value(), QJsonValue(""));
    }
    // Kept in insertion order, unlike own commands, which are listed newest first.
    EXPECT_EQ(words(store->getLocalMyAppsCmdList()), (QStringList{"打开Firefox", "打开终端"}));
    // Nothing reaches the table.
    EXPECT_TRUE(rows(kMyApps).isEmpty());
    store->cleanLocalMyAppsCmdList();
    EXPECT_TRUE(store->getLocalMyAppsCmdList().isEmpty());
}

TEST_F(MVHomeViewModelTest, AbsentRecordDoesNothing) {
    prepareTables();
    auto outcome = std::make_shared<Outcome>();
    // An absent record produces neither a request nor a callback.
    store->requestCreateCustomizeCmd(std::nullopt, recordInto(outcome));
    store->requestDeleteCustomizeCmd(std::nullopt, recordInto(outcome));
    settle();
    EXPECT_EQ(outcome->calls, 0);
    // The single request is the deploy sent by settle.
    EXPECT_EQ(peer.requests().size(), 1);
}

TEST_F(MVHomeViewModelTest, DeployOutcomePassesThroughUnchanged) {
    auto outcome = std::make_shared<Outcome>();
    store->requestGetDeployWithSnValue(kSn, recordInto(outcome));
    wait(outcome);
    ASSERT_TRUE(outcome->success);
    EXPECT_EQ(outcome->result.value(),
              QJsonValue(QJsonObject{{"rc", 0}, {"msg", "success"}, {"model", peer.deployModel}}));
    // The sn is the only query parameter.
    EXPECT_EQ(peer.requests().value(0).rawQuery, "sn=" + kSn.toUtf8());
    EXPECT_TRUE(peer.problems().isEmpty()) << peer.problems().join('\n').toStdString();
}

TEST_F(MVHomeViewModelTest, FeedbackCarriesTwelveTextFields) {
    // The clock counts milliseconds and feedbackTime whole seconds, so 1733900000123 becomes
    // "1733900000".
    clock.set(1'733'900'000'123);
    auto outcome = std::make_shared<Outcome>();
    store->requestFeedbackWithDevType("Mouse", QString(), "Female", "+86 138", "it's \"broken\"",
                                      recordInto(outcome));
    // The stub answers synchronously, so the count is already 1 here.
    EXPECT_EQ(outcome->calls, 1);
    ASSERT_EQ(feedback.size(), 1);
    // All twelve values are text: vid 4660 and pid 22136 from testIdentity become decimal strings,
    // and channelName is the fixed "MIVO".
    EXPECT_EQ(feedback[0], (QMap<QString, QString>{{"devType", "Mouse"},
                                                   {"name", ""},
                                                   {"sex", "Female"},
                                                   {"content", "it's \"broken\""},
                                                   {"phone", "+86 138"},
                                                   {"vid", "4660"},
                                                   {"pid", "22136"},
                                                   {"sn", kSn},
                                                   {"channelName", "MIVO"},
                                                   {"macAddr", "02:1A:2B:3C:4D:5E"},
                                                   {"clientversion", "0.1.0"},
                                                   {"feedbackTime", "1733900000"}}));
    // The null name passed in is sent as an empty string, not dropped.
    EXPECT_FALSE(feedback[0].value("name").isNull());
}

} // namespace
