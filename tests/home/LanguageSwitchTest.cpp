/*
 * Switches the interface language through the settings pop-up of a loaded window. It then checks
 * that four pop-up lists and the device page's link and firmware labels are refilled in that
 * language. T looks a Chinese source text up in the current interface language, so each
 * expectation follows whichever language is selected.
 */
#include "HomeFixture.h"
#include "app/MVLanguageManager.h"
#include "app/XLTLocalizedString.h"

#include <gtest/gtest.h>

namespace {
QString T(const char *text) {
    return XLTLocalizedString::xltAppLocalizedString(QString::fromUtf8(text));
}
} // namespace

TEST(LanguageSwitch, EveryListAndTextFollowsTheNewLanguage) {
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    languages.setUiLanguageIndex(0);
    HomeFixture f;
    // The mouse state is set before load and the DPI notification is posted, so the device page
    // has link and firmware texts to retranslate.
    f.prefs->mouseInfoItem()->setDeviceConnectionMode(2);
    f.prefs->mouseInfoItem()->setSoftwareVersion(QStringLiteral("3"));
    f.load();
    f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
    ASSERT_EQ(f.find<QComboBox>("mKeyFuctionSetBtn")->itemText(0), QStringLiteral("回车"));

    for (const int language : {2, 6}) {
        SCOPED_TRACE(language);
        f.choose("baseSetUILanguageBtn", language);
        // This guards the test: if the lookup returned the Chinese text unchanged, every
        // comparison below would pass without a switch.
        ASSERT_NE(T("回车"), QStringLiteral("回车"));
        const QPair<const char *, const char *> lists[] = {
            {"mKeyFuctionSetBtn", "回车"},
            {"baseSetSearchEngineBtn", "百度"},
            {"typePopUpBtn", "鼠标"},
            {"commandTypeBtn", "文件夹"},
        };
        for (const auto &[box, first] : lists)
            EXPECT_EQ(f.find<QComboBox>(box)->itemText(0), T(first)) << box;
        // The link's texts keep to the mouse that is connected.
        EXPECT_EQ(f.textOf("usbLb"), T("蓝牙"));
        EXPECT_TRUE(f.textOf("softwareVersionLb").startsWith(T("固件版本号")));
    }
    languages.setUiLanguageIndex(0);
}
