/*
 * Tests MVLanguageManager. It keeps interface, recognition and translation language choices and
 * several option indexes in an INI file through QSettings. It maps indexes to codes and names
 * through fixed tables, and renames its lists when the interface language change is posted on a
 * NotificationCenter. Each launch builds a fresh QSettings on the same file, so a second launch
 * stands for a restart. The starting interface language comes from a callback, consulted only when
 * no valid one is stored.
 */
#include "app/MVLanguageManager.h"
#include "app/NotificationCenter.h"
#include "app/XLTLocalizedString.h"

#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The temporary directory holds the preferences file. The notification center is shared by every
// manager a test launches.
class LanguageManagerTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("Tarvo.conf")); }

    // A manager on the preferences file, as the application would create it at start-up.
    std::unique_ptr<MVLanguageManager> launch(std::function<int()> initialUiLanguage = [] { return 2; }) {
        // Replacing the store with a new QSettings on the same path is what makes a later launch
        // behave as a restart.
        m_store = std::make_unique<QSettings>(path(), QSettings::IniFormat);
        return std::make_unique<MVLanguageManager>(*m_store, std::move(initialUiLanguage), m_center);
    }

    // Plants a value around the manager. The local QSettings writes to the file when it goes out
    // of scope, so the value is there before launch reads it.
    void store(const char *key, const QVariant &value) {
        QSettings settings(path(), QSettings::IniFormat);
        settings.setValue(QLatin1String(key), value);
    }

    QTemporaryDir m_dir;
    NotificationCenter m_center;
    std::unique_ptr<QSettings> m_store;
};

} // namespace

TEST_F(LanguageManagerTest, FirstStartTakesTheDefaults) {
    int asked = 0;
    // The callback derives the index from an environment lookup where LANG is zh_TW.UTF-8. That
    // gives index 1, code zh-Hant. The counter records how often the manager asks.
    auto manager = launch([&] {
        ++asked;
        return XLTLocalizedString::xltLocalizedInt(
            [](const char *name) { return QString::fromLatin1(name) == "LANG" ? "zh_TW.UTF-8" : ""; });
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(manager->uiLanguageIndex(), 1u);
    EXPECT_EQ(manager->readUILanguageCode(), "zh-Hant");
    // With nothing stored, the other choices take their defaults: audio row 0, translation row 2
    // (en), search engine 0, M key 0, copy command 1 and engine type 0.
    EXPECT_EQ(manager->audioLanguageIndex(), 0u);
    EXPECT_EQ(manager->readAudioLanguageName(), "簡體中文");
    EXPECT_EQ(manager->toLanguageIndex(), 2u);
    EXPECT_EQ(manager->readToLanguageCode(), "en");
    EXPECT_EQ(manager->searchEngineTag(), 0u);
    EXPECT_EQ(manager->mKeyIndex(), 0u);
    EXPECT_EQ(manager->copyCmdIndex(), 1u); // Control+V
    EXPECT_EQ(manager->asrLanguageType(), 0);

    // A stored interface language is not derived again.
    manager->setUiLanguageIndex(4);
    // This callback would return 2. The counter staying at 1 and the index reading 4 show the
    // stored value was used instead.
    manager = launch([&] { return ++asked; });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(manager->uiLanguageIndex(), 4u);
}

TEST_F(LanguageManagerTest, EveryChoiceSurvivesARestartUnderItsKey) {
    using Setter = void (MVLanguageManager::*)(uint);
    using Getter = uint (MVLanguageManager::*)() const;
    struct Case {
        const char *key;
        Setter set;
        Getter get;
        uint value;
    };
    // Each row names the settings key a choice is written under and a value that differs from its
    // default.
    const Case cases[] = {
        {"uiLanguageIndexKey", &MVLanguageManager::setUiLanguageIndex, &MVLanguageManager::uiLanguageIndex,
         18},
        {"audioLanguageIndexKey", &MVLanguageManager::setAudioLanguageIndex,
         &MVLanguageManager::audioLanguageIndex, 20},
        {"toLanguageIndexKey", &MVLanguageManager::setToLanguageIndex, &MVLanguageManager::toLanguageIndex,
         16},
        {"MV_Search_Engine_Key", &MVLanguageManager::setSearchEngineTag, &MVLanguageManager::searchEngineTag,
         2},
        {"MV_MKey_Fuction_Key", &MVLanguageManager::setMKeyIndex, &MVLanguageManager::mKeyIndex, 5},
        {"copyCmdIndexKey", &MVLanguageManager::setCopyCmdIndex, &MVLanguageManager::copyCmdIndex, 0},
    };
    auto manager = launch();
    for (const Case &c : cases)
        (manager.get()->*c.set)(c.value);
    manager->setAsrLanguageType(3);

    // Written through at once: another reader of the file sees every value before any restart.
    QSettings other(path(), QSettings::IniFormat);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(other.value(QLatin1String(c.key)).toUInt(), c.value);
    }

    manager = launch();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ((manager.get()->*c.get)(), c.value);
    }
    EXPECT_EQ(manager->asrLanguageType(), 0); // not persisted
}

TEST_F(LanguageManagerTest, StoredLanguagesOutsideTheirTablesCountAsAbsent) {
    // 19 and 21 are one past the interface and recognition tables, and a string is no number. All
    // three count as missing: the interface index comes from the callback (3), and the other two
    // take their defaults.
    store("uiLanguageIndexKey", 19);
    store("audioLanguageIndexKey", 21);
    store("toLanguageIndexKey", QStringLiteral("garbage"));
    auto manager = launch([] { return 3; });
    EXPECT_EQ(manager->uiLanguageIndex(), 3u);
    EXPECT_EQ(manager->audioLanguageIndex(), 0u);
    EXPECT_EQ(manager->toLanguageIndex(), 2u);

    // An index set beyond its table reads as no code and no name instead of running off the table.
    manager->setToLanguageIndex(20);
    manager->setAudioLanguageIndex(99);
    manager->setUiLanguageIndex(40);
    EXPECT_EQ(manager->readToLanguageCode(), "");
    EXPECT_EQ(manager->readToLanguageName(), "");
    EXPECT_EQ(manager->readAudioLanguageCode(), "");
    EXPECT_EQ(manager->readAudioLanguageName(), "");
    EXPECT_EQ(manager->readUILanguageCode(), "");
    EXPECT_EQ(manager->localizedString(QStringLiteral("英语")), "英语");
}

TEST_F(LanguageManagerTest, RecognitionCodeFollowsTheEngineType) {
    struct Case {
        uint row;
        int type;
        const char *code;
    };
    // The code depends on both row and engine type. Some pairs have no code and give an empty
    // string. Row 16 has a different code for each of types 0 to 2, and row 13 gives pt-PT for
    // types -1 and 7.
    const Case cases[] = {
        {1, 3, "minnanhua"}, {1, 4, "minnanhua"}, {1, 0, "zh-Hans"},     {1, 1, ""},        {1, 2, ""},
        {0, 3, "main"},      {0, 1, "zh_cn"},     {0, 2, "cmn-Hans-CN"}, {4, 4, "english"}, {5, 3, ""},
        {8, 0, "es"},        {8, 2, "es-ES"},     {11, 0, "ar"},         {11, 2, "ar-SA"},  {16, 0, "tl-PH"},
        {16, 1, "fil"},      {16, 2, "fil-PH"},   {20, 1, "hi"},         {13, -1, "pt-PT"}, {13, 7, "pt-PT"},
    };
    auto manager = launch();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " type " << c.type);
        // Both indexes are set before every read, so nothing carries over from the previous case.
        manager->setAudioLanguageIndex(c.row);
        manager->setAsrLanguageType(c.type);
        EXPECT_EQ(manager->readAudioLanguageCode(), c.code);
    }
}

TEST_F(LanguageManagerTest, TranslationTargetCodes) {
    struct Case {
        uint row;
        const char *code;
    };
    // Translation rows map to codes of their own table, different from the recognition codes.
    const Case cases[] = {{0, "zh"}, {1, "cht"}, {3, "yue"}, {4, "jp"}, {9, "vie"}, {16, "el"}, {19, "hi"}};
    auto manager = launch();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        manager->setToLanguageIndex(c.row);
        EXPECT_EQ(manager->readToLanguageCode(), c.code);
    }
}

TEST_F(LanguageManagerTest, TablesHoldTheirRowsAndOnlyTheirEnginesCodes) {
    auto manager = launch();
    QStringList codes;
    // Each interface row is a map with code and title. The order of the nineteen codes is fixed.
    for (const QVariantMap &row : manager->getUILanguageDicList())
        codes.append(row.value("code").toString());
    EXPECT_EQ(codes.join(' '), "zh-Hans zh-Hant en fr ja ar de id it ko fa pl pt ru es th tr uk vi");
    EXPECT_EQ(manager->getUILanguageDicList().at(5).value("title").toString(), "阿拉伯语");

    // The twenty-one recognition rows carry no baidu code. The twenty translation rows carry a
    // baidu code and no code of any other engine.
    const QList<LanguageModel> recognition = manager->audioAsrArray();
    ASSERT_EQ(recognition.size(), 21);
    for (const LanguageModel &row : recognition)
        EXPECT_TRUE(row.baidu().isEmpty()) << row.language().toStdString();

    const QList<LanguageModel> translation = manager->baiduTranslateArray();
    ASSERT_EQ(translation.size(), 20);
    for (const LanguageModel &row : translation) {
        EXPECT_FALSE(row.baidu().isEmpty());
        EXPECT_TRUE(row.system().isEmpty() && row.aiui().isEmpty() && row.ifly().isEmpty() &&
                    row.google().isEmpty())
            << row.language().toStdString();
    }
    // Option lists have fixed sizes: six M key choices, three search engines, two device types.
    EXPECT_EQ(manager->mKeyArray().size(), 6);
    EXPECT_EQ(manager->searchEngineArray().size(), 3);
    EXPECT_EQ(manager->deviceTypeArray().size(), 2);
}

TEST_F(LanguageManagerTest, InterfaceLanguageChangeRenamesLanguagesAndOptionLists) {
    // Callback 0 picks the first interface language, so the lists start out in that language.
    auto manager = launch([] { return 0; });
    EXPECT_EQ(manager->mKeyArray().first(), "回车");
    EXPECT_EQ(manager->searchEngineArray().first(), "百度");
    EXPECT_EQ(manager->asrLanguageArray().at(4), "英语");

    manager->setUiLanguageIndex(6); // 德语
    // Posting the change on the shared center makes the manager rebuild its language names and
    // option lists in the newly chosen language.
    m_center.post(QStringLiteral("HadUILanguageChangeNotifation"));

    EXPECT_EQ(manager->uiLanguageArray().at(2), "Englisch");
    EXPECT_EQ(manager->asrLanguageArray().at(4), "Englisch");
    EXPECT_EQ(manager->toLanguageArray().at(2), "Englisch");
    EXPECT_EQ(manager->readAudioLanguageName(), "Vereinfachtes Chinesisch");
    EXPECT_EQ(manager->readToLanguageName(), "Englisch");
    // Option lists read before the change are built again in the new language.
    EXPECT_EQ(manager->mKeyArray().first(), "Eingabe");
    EXPECT_EQ(manager->searchEngineArray().first(), "Baidu");
    EXPECT_EQ(manager->deviceTypeArray().first(), "Maus");

    // A manager that is gone no longer hears the notification.
    manager.reset();
    // m_center outlives the manager, so this post checks that destruction leaves no handler behind
    // that would reach the destroyed object.
    m_center.post(QStringLiteral("HadUILanguageChangeNotifation"));
}
