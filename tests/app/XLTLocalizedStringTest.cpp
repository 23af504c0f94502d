#include "app/XLTLocalizedString.h"
#include "app/MVLanguageManager.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

XLTLocalizedString::Environment environment(QHash<QString, QString> values) {
    // Captures the hash by value so the lookup outlives the argument; a name not in the hash gives
    // an empty string.
    return [values](const char *name) { return values.value(QString::fromLatin1(name)); };
}

} // namespace

TEST(XLTLocalizedString, InitialInterfaceLanguageFollowsTheFirstPreferredLanguage) {
    struct Case {
        QHash<QString, QString> env;
        int index;
    };
    // Across the rows, zh_CN, zh_SG and bare zh give 0, zh_TW and zh_HK give 1, fr gives 3 and ja
    // gives 4. Every other locale, including C and an empty environment, gives 2.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, 2},
        {{{"LANG", "zh_TW.UTF-8"}}, 1},
        {{{"LANG", "zh_HK.Big5-HKSCS"}}, 1},
        {{{"LANG", "zh_CN.UTF-8"}}, 0},
        {{{"LANG", "zh_SG.GB2312"}}, 0},
        {{{"LANG", "zh"}}, 0},
        {{{"LANG", "en_GB.UTF-8"}}, 2},
        {{{"LANG", "fr_CA.UTF-8"}}, 3},
        {{{"LANG", "ja_JP.eucJP"}}, 4},
        {{{"LANG", "ko_KR.UTF-8"}}, 2},
        {{{"LANG", "sr_RS.UTF-8@latin"}}, 2},
        {{{"LANG", "C.UTF-8"}}, 2},
        {{}, 2},
        // LANGUAGE's first entry wins over the locale variables, which go LC_ALL, LC_MESSAGES, LANG.
        {{{"LANGUAGE", "zh_TW:en"}, {"LANG", "en_US.UTF-8"}}, 1},
        {{{"LANGUAGE", ":ja"}, {"LANG", "en_US.UTF-8"}}, 4},
        {{{"LANGUAGE", ""}, {"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, 3},
        {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, 4},
        {{{"LC_ALL", "zh_CN.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringList(c.env.keys()).join(',').toStdString() + " " +
                     QStringList(c.env.values()).join(',').toStdString());
        // The :ja row shows that an empty first LANGUAGE entry is skipped, and the row with an
        // empty LANGUAGE falls through to LC_ALL.
        EXPECT_EQ(XLTLocalizedString::xltLocalizedInt(environment(c.env)), c.index);
    }
    // The encoding suffix is dropped, and zh_TW gains the Hant script in the language tag.
    EXPECT_EQ(XLTLocalizedString::preferredLanguage(environment({{"LANG", "zh_TW.Big5"}})), "zh-Hant-TW");
    EXPECT_EQ(XLTLocalizedString::preferredLanguage(environment({{"LANG", "de_DE.UTF-8"}})), "de-DE");
}

TEST(XLTLocalizedString, LooksTextsUpInTheGivenLanguage) {
    struct Case {
        const char *text;
        const char *code;
        QString expected;
    };
    const Case cases[] = {
        {"英语", "de", "Englisch"},
        {"打开Tarvo", "ja", "Tarvoを開く"},
        {"激光笔", "zh-Hant", "雷射筆"},
        {"英语", "zh-Hans", "英语"},
        // a text no table holds, a code without a table, and no code come back unchanged
        {"一段没有翻译的文字", "de", "一段没有翻译的文字"},
        {"英语", "xx", "英语"},
        {"英语", "", "英语"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.code);
        EXPECT_EQ(XLTLocalizedString::localizedString(QString::fromUtf8(c.text), QString::fromLatin1(c.code)),
                  c.expected);
    }
}

TEST(XLTLocalizedString, EveryInterfaceLanguageHasACompiledTable) {
    // Every row of the language list must translate the sample text; only zh-Hans may return it
    // unchanged.
    for (const QVariantMap &row : MVLanguageManager::sharedMVLanguageManager().getUILanguageDicList()) {
        const QString code = row.value("code").toString();
        SCOPED_TRACE(code.toStdString());
        const QString name = XLTLocalizedString::localizedString(QStringLiteral("繁体中文"), code);
        if (code == QLatin1String("zh-Hans"))
            EXPECT_EQ(name, "繁体中文");
        else
            EXPECT_NE(name, "繁体中文");
    }
}

TEST(XLTLocalizedString, AppLookupUsesTheSharedInterfaceLanguage) {
    MVLanguageManager &shared = MVLanguageManager::sharedMVLanguageManager();
    EXPECT_EQ(&shared, &MVLanguageManager::sharedMVLanguageManager());
    // The shared manager is global, so its index is saved and restored to leave other tests
    // unaffected.
    const uint saved = shared.uiLanguageIndex();

    shared.setUiLanguageIndex(6); // 德语
    EXPECT_EQ(XLTLocalizedString::xltAppLocalizedString("退出Tarvo"), "Tarvo beenden");
    // The language name is expected to be localised through the same shared index.
    EXPECT_EQ(LanguageModel::initWithLanguage(QStringLiteral("希腊语"), QStringLiteral("el")).language(),
              "Griechisch");
    shared.setUiLanguageIndex(0);
    EXPECT_EQ(XLTLocalizedString::xltAppLocalizedString("退出Tarvo"), "退出Tarvo");

    shared.setUiLanguageIndex(saved);
}
