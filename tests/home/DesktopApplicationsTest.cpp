/*
 * Tests how desktop-entry text becomes an application name for an interface language, and how the
 * home view lists the entries it finds on disk. nameOf is given the raw entry text and a language
 * code, and returns an empty string for entries that must not be listed. The second test writes
 * entries into the fixture's applications folder and reads back the voice commands, the stored
 * command list, the recorded file paths and the visible list widget.
 */
#include "home/DesktopApplications.h"
#include "HomeFixture.h"
#include "app/MVLanguageManager.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Creates the parent folders so nested paths such as org/telegram.desktop can be written; a failed
// ASSERT here leaves only this helper, not the calling test.
void writeEntry(const QString &path, const QByteArray &text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}
} // namespace

TEST(DesktopApplications, NameInTheInterfaceLanguage) {
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nExec=calc\nName=Calculator\n"
                                         "Name[zh_CN]=计算器\nName[zh_TW]=計算機\nName[de]=Rechner\n"
                                         "[Desktop Action New]\nName=Neu\n");
    struct Case {
        const char *code, *name;
    };
    // zh-Hans maps to the Name[zh_CN] key and zh-Hant to Name[zh_TW]; fr has no key of its own, so
    // the plain Name is expected.
    const Case cases[] = {
        {"zh-Hans", "计算器"}, {"zh-Hant", "計算機"}, {"de", "Rechner"}, {"fr", "Calculator"}};
    for (const Case &c : cases)
        EXPECT_EQ(DesktopApplications::nameOf(entry, QString::fromLatin1(c.code)), QString::fromUtf8(c.name))
            << c.code;

    // Entries that start no application of their own are left out.
    const char *skipped[] = {
        "[Desktop Entry]\nType=Link\nName=网站\nURL=https://example.org\n",
        "[Desktop Entry]\nType=Application\nName=隐藏\nExec=x\nNoDisplay=true\n",
        "[Desktop Entry]\nType=Application\nName=无命令\n",
        "not an entry at all",
    };
    for (const char *text : skipped)
        EXPECT_TRUE(DesktopApplications::nameOf(QString::fromUtf8(text), QStringLiteral("zh-Hans")).isEmpty())
            << text;
}

TEST(DesktopApplications, TheWindowListsTheAppsThatPassTheNameRule) {
    HomeFixture f;
    const QString folder = f.dir.filePath(QStringLiteral("applications"));
    writeEntry(folder + QStringLiteral("/calc.desktop"),
               "[Desktop Entry]\nType=Application\nExec=calc\nName=Calculator\nName[zh_CN]=计算器\n");
    writeEntry(folder + QStringLiteral("/firefox.desktop"),
               "[Desktop Entry]\nType=Application\nExec=ff\nName=Firefox\n");
    writeEntry(folder + QStringLiteral("/org/telegram.desktop"),
               "[Desktop Entry]\nType=Application\nExec=tg\nName=Telegram Desktop\n");
    // Index 0 is the interface language whose names are expected below, which is why calc appears
    // as 计算器.
    MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(0);
    f.home = std::make_unique<MVNewHomeViewController>(f.collaborators());
    QSignalSpy ready(f.home.get(), &MVNewHomeViewController::myAppsCommandsReady);
    f.home->viewDidLoad();
    ASSERT_TRUE(ready.wait(5000));
    QStringList words;
    for (const MVVoiceCommandItem &item : f.home->voiceControlView()->myAppList())
        words.append(item.customCmd());
    // Two of the three written entries are expected, in this order, and the Firefox entry is
    // absent.
    EXPECT_EQ(words, (QStringList{QStringLiteral("打开Telegram Desktop"), QStringLiteral("打开计算器")}));
    EXPECT_EQ(f.model->getLocalMyAppsCmdList().size(), 2);
    EXPECT_TRUE(
        f.recordedPaths.contains(QStringLiteral("file://") + folder + QStringLiteral("/calc.desktop")));
    auto *view = f.find<QListWidget>("myAppsCollectionView");
    ASSERT_EQ(view->count(), 2);
    // Row 1 holds 计算器, the same order as the command list above.
    EXPECT_EQ(view->item(1)->text(), QStringLiteral("计算器"));
}
