/*
 * Tests how MVActionService picks a recognition engine from the audio language index, the location
 * held by MVUserInfoData and the offline flag, and how it writes that pick into
 * MVLanguageManager's ASR language type. Each table row resets the location, the language index
 * and the ASR type to -1 before asking, so a result from one row cannot carry over to the next.
 * Credential checks are passed in as lambdas, which lets a test make a cloud engine look
 * unconfigured and see the choice move to engine 0. The first-start tests give the language
 * manager two functions: one says whether a language is served, the other reads the environment.
 * They check that the derived language is shown but not written to the settings until the user
 * sets one.
 */
#include "engines/MVActionService.h"
#include "app/MVLanguageManager.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"

#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Audio language indexes as audioLanguageIndex returns them. Only these three are named here; the
// first-start table also expects 14 and 16.
constexpr uint kSimplifiedChinese = 0;
constexpr uint kEnglish = 4;
constexpr uint kJapanese = 5;
// The language manager and the preferences the engine choice reads.
struct EngineChoiceTest : ::testing::Test {
    // Each test gets a fresh directory, so settings written by one test never reach another.
    QTemporaryDir dir;
    // One INI store is read by both the language manager and the user info. The last test opens
    // the same file again to see what was written to it.
    QSettings store{dir.filePath("Tarvo.ini"), QSettings::IniFormat};
    NotificationCenter center;
    MVLanguageManager languages{store, [] { return 0; }, center};
    MVUserInfoData user{&store};
};
} // namespace

TEST_F(EngineChoiceTest, EngineFollowsLanguageLocationAndTheOfflineSetting) {
    struct Case {
        const char *location;
        uint language;
        bool offline;
        qint64 engine;
        int asrLanguageType;
    };
    // Online, English gives engine 3 from the first two locations and 4 from the third. Simplified
    // Chinese gives 3 and Japanese gives 0. Offline, every row gives 0, whatever the language or
    // location.
    const Case cases[] = {
        {"中国广东省深圳市", kEnglish, false, 3, 3},
        {"中国", kEnglish, false, 3, 3}, // the client-address request failed
        {"美国加利福尼亚州", kEnglish, false, 4, 4},
        {"中国", kSimplifiedChinese, false, 3, 3},
        {"中国", kJapanese, false, 0, 0},
        {"日本东京都", kJapanese, false, 0, 0},
        {"中国", kEnglish, true, 0, 0},
        {"美国加利福尼亚州", kSimplifiedChinese, true, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.location << " language " << c.language << " offline " << c.offline);
        user.setNetIPAddress(QString::fromUtf8(c.location));
        languages.setAudioLanguageIndex(c.language);
        // Set to -1 so the check below proves getASRLanguageType wrote the type itself, not an
        // earlier row.
        languages.setAsrLanguageType(-1);
        EXPECT_EQ(MVActionService::getASRLanguageType(languages, user, c.offline), c.engine);
        // The chosen engine is also stored as the ASR language type, and in every row the two
        // numbers are equal.
        EXPECT_EQ(languages.asrLanguageType(), c.asrLanguageType);
    }
}

TEST_F(EngineChoiceTest, CloudEngineWithoutCredentialsGivesWayToTheOfflineOne) {
    struct Case {
        const char *location;
        uint language;
        QList<qint64> unconfigured;
        qint64 engine;
        int asrLanguageType;
        QStringList missing; // what missingCloudCredentials reports
    };
    const QStringList aiuiKeys{"aiui_appid"};
    // When the engine a row would otherwise get (3 or 4) is listed as unconfigured, the result is
    // 0 and aiuiKeys is reported as missing. With only engine 1 unconfigured, English still gets 3
    // and nothing is missing. Japanese gets 0 with nothing missing even when every engine is
    // unconfigured.
    const Case cases[] = {
        {"中国", kEnglish, {3, 4}, 0, 0, aiuiKeys},
        {"美国加利福尼亚州", kSimplifiedChinese, {3, 4}, 0, 0, aiuiKeys},
        {"中国", kEnglish, {1}, 3, 3, {}},
        {"中国", kJapanese, {1, 3, 4}, 0, 0, {}}, // the offline engine's language anyway
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.location << " language " << c.language);
        // Reports aiuiKeys as missing for any engine in the row's unconfigured list, and nothing
        // for the others.
        const MVActionService::CredentialCheck check = [&](qint64 engine) {
            if (!c.unconfigured.contains(engine))
                return QStringList();
            return aiuiKeys;
        };
        user.setNetIPAddress(QString::fromUtf8(c.location));
        languages.setAudioLanguageIndex(c.language);
        languages.setAsrLanguageType(-1);
        EXPECT_EQ(MVActionService::missingCloudCredentials(languages, user, false, check), c.missing);
        EXPECT_EQ(languages.asrLanguageType(), -1); // asking changes nothing
        // The same check goes to getASRLanguageType, so a move to engine 0 here comes from the
        // credentials, not from the location.
        EXPECT_EQ(MVActionService::getASRLanguageType(languages, user, false, check), c.engine);
        EXPECT_EQ(languages.asrLanguageType(), c.asrLanguageType);
    }
}

TEST(MVActionService, OfflineRecognitionIsOffUnlessStoredOrAskedForByTheEnvironment) {
    QTemporaryDir dir;
    QSettings store(dir.filePath("Tarvo.ini"), QSettings::IniFormat);
    // Cleared first so a value from the test's own environment cannot switch recognition on.
    qunsetenv("TARVO_OFFLINE_RECOGNITION");
    EXPECT_FALSE(MVActionService::offlineRecognition(store));
    store.setValue(MVActionService::kOfflineRecognitionKey, true);
    // sync writes the file, so the second QSettings below reads the value back from disk, and
    // offlineRecognition must still take it as true.
    store.sync();
    QSettings reread(dir.filePath("Tarvo.ini"), QSettings::IniFormat); // stored as text in the INI file
    EXPECT_TRUE(MVActionService::offlineRecognition(reread));
    store.setValue(MVActionService::kOfflineRecognitionKey, false);
    EXPECT_FALSE(MVActionService::offlineRecognition(store));
    // The environment variable set to 1 turns recognition on even though the stored value is now
    // false.
    qputenv("TARVO_OFFLINE_RECOGNITION", "1");
    EXPECT_TRUE(MVActionService::offlineRecognition(store));
    // Removed again so later tests in the same process start without it.
    qunsetenv("TARVO_OFFLINE_RECOGNITION");
}

// A first start with nothing stored: the recognition language follows the system's language
// when nothing serves 简体中文 and something, cloud or offline, serves the system's language.
TEST_F(EngineChoiceTest, FirstStartRecognitionLanguageFollowsLocaleAndConfiguration) {
    using Environment = QMap<QString, QString>;
    struct Case {
        const char *name;
        Environment environment;
        bool aiuiConfigured;
        QStringList offlineModels;
        bool offlinePreferred;
        uint language;
    };
    const QStringList english{"en-US"};
    // Columns: name, environment variables, whether the cloud account has credentials, installed
    // offline model locales, offline preferred, expected index. Examples: an en_US system with no
    // account and an en-US model gives kEnglish, but with the account it gives kSimplifiedChinese.
    // A de_DE system gives 14 only when a de-DE model exists. LANGUAGE, LC_ALL and LC_MESSAGES are
    // read ahead of LANG, so ja_JP through LC_ALL, with no Japanese model, falls back to
    // kSimplifiedChinese.
    const Case cases[] = {
        {"English system, nothing configured", {{"LANG", "en_US.UTF-8"}}, false, english, false, kEnglish},
        {"British English", {{"LANG", "en_GB.UTF-8"}}, false, english, false, kEnglish},
        {"English system with the cloud account",
         {{"LANG", "en_US.UTF-8"}},
         true,
         english,
         false,
         kSimplifiedChinese},
        {"English system without any English engine",
         {{"LANG", "en_US.UTF-8"}},
         false,
         {},
         false,
         kSimplifiedChinese},
        {"German system, only the English model",
         {{"LANG", "de_DE.UTF-8"}},
         false,
         english,
         false,
         kSimplifiedChinese},
        {"German system with a German model",
         {{"LANG", "de_DE.UTF-8"}},
         false,
         {"en-US", "de-DE"},
         false,
         14},
        {"Filipino system", {{"LANG", "fil_PH.UTF-8"}}, false, {"tl-PH"}, false, 16},
        {"Chinese system with a Mandarin model",
         {{"LANG", "zh_CN.UTF-8"}},
         false,
         {"zh-Hans", "en-US"},
         false,
         kSimplifiedChinese},
        {"LANGUAGE before LANG",
         {{"LANGUAGE", "en_US:en"}, {"LANG", "de_DE.UTF-8"}},
         false,
         english,
         false,
         kEnglish},
        {"LC_ALL before LANG",
         {{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}},
         false,
         english,
         false,
         kSimplifiedChinese},
        {"LC_MESSAGES before LANG",
         {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "C.UTF-8"}},
         false,
         english,
         false,
         kEnglish},
        {"C locale", {{"LANG", "C"}}, false, english, false, kSimplifiedChinese},
        {"no locale at all", {}, false, english, false, kSimplifiedChinese},
        {"offline preferred: the cloud account does not serve Mandarin",
         {{"LANG", "en_US.UTF-8"}},
         true,
         english,
         true,
         kEnglish},
    };
    // One location for every row, so only the locale, the credentials and the models vary.
    user.setNetIPAddress(QStringLiteral("美国加利福尼亚州"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh settings file per row makes each row a real first start with nothing stored.
        QTemporaryDir fresh;
        QSettings firstStart(fresh.filePath("Tarvo.ini"), QSettings::IniFormat);
        MVLanguageManager manager(
            firstStart, [] { return 2; }, center);
        const MVActionService::CredentialCheck credentials = [&](qint64 engine) {
            // Only the two cloud engines can count as configured, and only when the row says so.
            // Any other engine always reports a missing key.
            const bool aiui =
                engine == MVActionService::kAiuiEngineInChina || engine == MVActionService::kAiuiEngineAbroad;
            return aiui && c.aiuiConfigured ? QStringList() : QStringList{"aiui_appid"};
        };
        // The first function answers through recognitionServed, using the row's offline models.
        // The second looks names up in the row's map, so a variable the row lacks reads as an
        // empty string.
        manager.setFirstStartRecognition(
            [&](uint index) {
                return MVActionService::recognitionServed(
                    manager, index, user, c.offlinePreferred, credentials,
                    [&](const QString &locale) { return c.offlineModels.contains(locale); });
            },
            [&](const char *name) { return c.environment.value(QString::fromLatin1(name)); });
        EXPECT_EQ(manager.audioLanguageIndex(), c.language);
        // The derived index is returned but never written, so the key stays absent.
        EXPECT_FALSE(firstStart.contains(MVLanguageManager::kAudioLanguageIndexKey));
    }
}

// Nothing is stored until the user chooses, so a later configuration still applies; a choice,
// once made, stays whatever the configuration.
TEST_F(EngineChoiceTest, FirstStartChoiceIsNotStoredAndAStoredChoiceWins) {
    // Captured by reference, so changing it later changes what the check reports without
    // installing the check again.
    bool aiuiConfigured = false;
    const MVActionService::CredentialCheck credentials = [&](qint64) {
        return aiuiConfigured ? QStringList() : QStringList{"aiui_appid"};
    };
    languages.setFirstStartRecognition(
        [&](uint index) {
            return MVActionService::recognitionServed(
                languages, index, user, false, credentials,
                [](const QString &locale) { return locale == "en-US"; });
        },
        [](const char *name) { return QString::fromLatin1(name) == "LANG" ? "en_US.UTF-8" : ""; });
    EXPECT_EQ(languages.audioLanguageIndex(), kEnglish);
    languages.setAsrLanguageType(0);
    EXPECT_EQ(languages.readAudioLanguageCode(), "en-US");
    // With no cloud credentials, English goes to the system engine, yet cloudLanguage below still
    // counts English as a cloud language.
    EXPECT_EQ(MVActionService::getASRLanguageType(languages, user, false, credentials),
              MVActionService::kSystemEngine);
    EXPECT_TRUE(MVActionService::cloudLanguage(languages, user)); // English belongs to the cloud engine

    aiuiConfigured = true;
    // Once the cloud is configured, the first-start choice, which was never stored, is worked out
    // again and becomes Simplified Chinese.
    EXPECT_EQ(languages.audioLanguageIndex(), kSimplifiedChinese);
    EXPECT_FALSE(store.contains(MVLanguageManager::kAudioLanguageIndexKey));

    // A choice made by the user is stored, so turning credentials off afterwards leaves Japanese
    // in place.
    languages.setAudioLanguageIndex(kJapanese);
    aiuiConfigured = false;
    EXPECT_EQ(languages.audioLanguageIndex(), kJapanese);
    EXPECT_FALSE(MVActionService::cloudLanguage(languages, user));
    // Opens the file again to prove the choice reached disk.
    QSettings reread(dir.filePath("Tarvo.ini"), QSettings::IniFormat);
    EXPECT_EQ(reread.value(MVLanguageManager::kAudioLanguageIndexKey).toUInt(), kJapanese);
}
