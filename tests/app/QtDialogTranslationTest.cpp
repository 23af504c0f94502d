/*
 * Checks that Qt's built-in dialog texts follow the interface language chosen in
 * MVLanguageManager. QtDialogTranslation is expected to load the matching Qt translation file on
 * apply(), and again each time the language-change notification is posted. The fixture gives each
 * test its own INI settings file, notification center and language manager. chooseLanguage changes
 * the language by setting the index and then posting that notification.
 */
#include "app/QtDialogTranslation.h"
#include "app/MVLanguageManager.h"
#include "app/NotificationCenter.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class QtDialogTranslationTest : public ::testing::Test {
protected:
    // Finds the row whose code matches and selects that row's index; an unknown code records a
    // non-fatal failure and posts nothing.
    void chooseLanguage(const char *code) {
        const QList<QVariantMap> rows = languages.getUILanguageDicList();
        for (qsizetype index = 0; index < rows.size(); ++index) {
            if (rows.at(index).value(QStringLiteral("code")).toString() == QLatin1String(code)) {
                languages.setUiLanguageIndex(uint(index));
                center.post(QStringLiteral("HadUILanguageChangeNotifation"));
                return;
            }
        }
        ADD_FAILURE() << "no interface language " << code;
    }

    static QString cancelButtonText() {
        // A new box on each call, so its Cancel text comes from whatever translation is installed
        // at that moment.
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    }

    QTemporaryDir dir;
    QSettings store{dir.filePath(QStringLiteral("Tarvo.conf")), QSettings::IniFormat};
    NotificationCenter center;
    MVLanguageManager languages{store, [] { return 0; }, center};
};

} // namespace

TEST_F(QtDialogTranslationTest, QtsDialogsSpeakTheInterfaceLanguageAndFollowItsChanges) {
    QtDialogTranslation translation(languages, center);
    translation.apply();
    // Before any language change, apply() must already have loaded the zh_CN table.
    EXPECT_TRUE(translation.loadedFile().endsWith(QStringLiteral("qtbase_zh_CN.qm")))
        << translation.loadedFile().toStdString();
    EXPECT_EQ(cancelButtonText(), QStringLiteral("取消"));

    struct Case {
        const char *code;
        QString cancel;
        const char *file; // empty: Qt has no translation, its texts stay in English
    };
    const Case cases[] = {
        {"de", QStringLiteral("Abbrechen"), "qtbase_de.qm"},
        {"zh-Hant", QStringLiteral("取消"), "qtbase_zh_TW.qm"},
        {"en", QStringLiteral("Cancel"), "qtbase_en.qm"},
        {"fr", QStringLiteral("Annuler"), "qtbase_fr.qm"},
        {"vi", QStringLiteral("Cancel"), ""},
        {"ru", QStringLiteral("Отмена"), "qtbase_ru.qm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        chooseLanguage(c.code);
        EXPECT_EQ(cancelButtonText(), c.cancel);
        // Here vi follows fr, so seeing the English Cancel also proves the French table was
        // unloaded rather than left in place.
        if (*c.file)
            EXPECT_TRUE(translation.loadedFile().endsWith(QString::fromLatin1(c.file)))
                << translation.loadedFile().toStdString();
        else
            EXPECT_TRUE(translation.loadedFile().isEmpty()) << translation.loadedFile().toStdString();
    }

    // The colour chooser too.
    chooseLanguage("de");
    QColorDialog colours;
    // QColorDialog puts its buttons in a QDialogButtonBox child, which is how its Cancel text is
    // reached.
    const QDialogButtonBox *buttons = colours.findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

TEST_F(QtDialogTranslationTest, ChineseCodesFindQtsRegionalTables) {
    // Qt names its Chinese tables by region, so the script codes zh-Hans and zh-Hant must map to
    // zh_CN and zh_TW locales.
    EXPECT_EQ(QtDialogTranslation::localeFor(QStringLiteral("zh-Hans")).name(), QStringLiteral("zh_CN"));
    EXPECT_EQ(QtDialogTranslation::localeFor(QStringLiteral("zh-Hant")).name(), QStringLiteral("zh_TW"));
    EXPECT_EQ(QtDialogTranslation::localeFor(QStringLiteral("de")).language(), QLocale::German);
}
