/*
 * Checks the home window's settings page through HomeFixture. The login switch image follows
 * whether the autostart entry exists, and the entry is written again when the preference is on but
 * the entry is gone. The switch is checked again on every show. The M-key note stays within two
 * lines in every interface language.
 */
#include "HomeFixture.h"
#include "app/MVLanguageManager.h"
#include "app/XLTLocalizedString.h"

#include <QAccessible>
#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(SettingPage, TheLoginSwitchShowsWhetherTheEntryIsThere) {
    // Each case sets the stored preference, whether the entry exists and whether writing it
    // succeeds; writes lists the expected autostart calls.
    struct Case {
        const char *name;
        bool chosen;
        bool present;
        bool writable;
        QList<bool> writes;
        const char *image;
    };
    // A chosen switch with a missing entry is written once with true and shows selected only if
    // that write succeeds; an entry present without the preference still shows selected.
    const Case cases[] = {
        {"chosen and there", true, true, true, {}, "check_sel"},
        {"chosen, deleted by hand: written again", true, false, true, {true}, "check_sel"},
        {"chosen, deleted and not writable", true, false, false, {true}, "check_nor"},
        {"not chosen, not there", false, false, true, {}, "check_nor"},
        {"not chosen but there", false, true, true, {}, "check_sel"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HomeFixture f;
        f.prefs->setBootUpSwitch(c.chosen);
        f.autostartPresent = c.present;
        f.autostartSucceeds = c.writable;
        f.load();
        EXPECT_EQ(f.autostartCalls, c.writes);
        EXPECT_EQ(f.imageOf("bootUpSwitchBtn"), QString::fromLatin1(c.image));
    }
}

TEST(SettingPage, TheLoginSwitchLooksAgainEachTimeTheWindowAppears) {
    HomeFixture f;
    f.prefs->setBootUpSwitch(true);
    f.load();
    f.home->show();
    EXPECT_EQ(f.imageOf("bootUpSwitchBtn"), QStringLiteral("check_sel"));
    f.home->hide();
    // Removed by hand while the window was closed, and the folder is now read-only.
    f.autostartPresent = false;
    f.autostartSucceeds = false;
    // Showing again rereads the entry instead of keeping the image from the earlier show.
    f.home->show();
    EXPECT_EQ(f.imageOf("bootUpSwitchBtn"), QStringLiteral("check_nor"));
}

TEST(SettingPage, TheMKeyNoteKeepsToTwoLinesInEveryLanguage) {
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    languages.setUiLanguageIndex(0);
    HomeFixture f;
    f.load();
    f.home->resize(f.home->minimumSize());
    f.home->show();
    f.home->selectMenuRow(3);
    auto *note = f.find<QLabel>("mKeyNoteLb");
    // Three rounds, so that layout requests posted while handling earlier ones are handled too
    // before the note is measured.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    const qsizetype count = languages.uiLanguageArray().size();
    ASSERT_EQ(count, 19);
    // The window's own width, and the narrow width the page may give the note.
    for (const int width : {0, 180}) {
        // Width 0 stands for no cap, leaving the note the window's own width.
        note->setMaximumWidth(width ? width : QWIDGETSIZE_MAX);
        for (int language = 0; language < count; ++language) {
            SCOPED_TRACE(std::to_string(width) + " " + std::to_string(language));
            f.choose("baseSetUILanguageBtn", language);
            settle();
            const QString whole = XLTLocalizedString::xltAppLocalizedString("该功能只支持带M键鼠标使用");
            const int twoLines = 2 * QFontMetrics(note->font()).lineSpacing();
            EXPECT_LE(note->heightForWidth(note->width()), twoLines);
            EXPECT_LE(note->height(), twoLines);
            // Whatever is cut from the label is still heard whole.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(note);
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->text(QAccessible::Name), whole);
        }
    }
    // Restores the first language so that later tests don't start from the last one chosen here.
    languages.setUiLanguageIndex(0);
}
