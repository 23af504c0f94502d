#include "engines/MVActionService.h"
#include "app/MVLanguageManager.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
constexpr uint kSimplifiedChinese = 0;
constexpr uint kEnglish = 4;
constexpr uint kJapanese = 5;
// The language manager and the preferences the engine choice reads.
struct EngineChoiceTest : ::testing::Test {
    QTemporaryDir dir;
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
        languages.setAsrLanguageType(-1);
        EXPECT_EQ(MVActionService::getASRLanguageType(languages, user, c.offline), c.engine);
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
    const Case cases[] = {
        {"中国", kEnglish, {3, 4}, 0, 0, aiuiKeys},
        {"美国加利福尼亚州", kSimplifiedChinese, {3, 4}, 0, 0, aiuiKeys},
        {"中国", kEnglish, {1}, 3, 3, {}},
        {"中国", kJapanese, {1, 3, 4}, 0, 0, {}}, // the offline engine's language anyway
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.location << " language " << c.language);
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
        EXPECT_EQ(MVActionService::getASRLanguageType(languages, user, false, check), c.engine);
        EXPECT_EQ(languages.asrLanguageType(), c.asrLanguageType);
    }
}

TEST(MVActionService, OfflineRecognitionIsOffUnlessStoredOrAskedForByTheEnvironment) {
    QTemporaryDir dir;
    QSettings store(dir.filePath("Tarvo.ini"), QSettings::IniFormat);
    qunsetenv("TARVO_OFFLINE_RECOGNITION");
    EXPECT_FALSE(MVActionService::offlineRecognition(store));
    store.setValue(MVActionService::kOfflineRecognitionKey, true);
    store.sync();
    QSettings reread(dir.filePath("Tarvo.ini"), QSettings::IniFormat); // stored as text in the INI file
    EXPECT_TRUE(MVActionService::offlineRecognition(reread));
    store.setValue(MVActionService::kOfflineRecognitionKey, false);
    EXPECT_FALSE(MVActionService::offlineRecognition(store));
    qputenv("TARVO_OFFLINE_RECOGNITION", "1");
    EXPECT_TRUE(MVActionService::offlineRecognition(store));
    qunsetenv("TARVO_OFFLINE_RECOGNITION");
}
