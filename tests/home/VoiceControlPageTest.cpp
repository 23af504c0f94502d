/*
 * Drives the voice control page through HomeFixture, whose flags make the server, the path chooser
 * and opening succeed or fail, and whose lists record alerts, confirmations, opened targets and
 * events. Creating needs all fields filled, and it adds a table row only on server success.
 * Deleting asks for confirmation first, and a failed delete keeps the row. Failures show localized
 * generic text. A separate case table fixes how many records myAppsCommandsFor makes from an
 * application name.
 */
#include "HomeFixture.h"
#include "app/XLTLocalizedString.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
// Runs a UTF-8 source string through the app's localization, so expectations match the current
// interface language.
QString T(const char *text) {
    return XLTLocalizedString::xltAppLocalizedString(QString::fromUtf8(text));
}
} // namespace

TEST(VoiceControlPage, ThePathChooserAsksForWhatTheCommandsKindOpens) {
    HomeFixture f;
    f.load();
    f.chosenPath = QStringLiteral("/home/user");
    // Index 0 asks for a folder and 1 for a file; returning to 0 shows that the kind follows the
    // latest choice.
    for (const auto &[index, kind] : {std::pair{0, "folder"}, std::pair{1, "file"}, std::pair{0, "folder"}}) {
        f.choose("commandTypeBtn", index);
        f.click("commandPathBtn");
        EXPECT_EQ(f.chosenKinds.last(), QString::fromLatin1(kind));
    }
    EXPECT_EQ(f.find<QLineEdit>("commandPathField")->text(), f.chosenPath);
}

TEST(VoiceControlPage, AServerFailureIsToldInTheInterfaceLanguage) {
    HomeFixture f;
    f.load();
    f.serverSucceeds = false;
    // The server's own failure text is not what the alert shows; the informative line is the
    // localized generic network failure instead.
    f.serverFailure = QStringLiteral("Host api.example.org not found");
    f.find<QLineEdit>("commandWordField")->setText(QStringLiteral("新闻"));
    f.find<QLineEdit>("commandPathField")->setText(QStringLiteral("news.example.org"));
    f.choose("commandTypeBtn", 2);
    f.click("commandCreateBtn");
    ASSERT_EQ(f.alerts.size(), 1);
    EXPECT_EQ(f.alerts[0].message, T("创建失败"));
    EXPECT_EQ(f.alerts[0].informative, T("网络请求失败"));

    // Deleting a stored command while the server fails.
    f.serverSucceeds = true;
    // A successful create gives the table a row, so the delete below can fail against the server.
    f.click("commandCreateBtn");
    auto *table = f.find<QTableWidget>("commandTableView");
    ASSERT_EQ(table->rowCount(), 1);
    f.serverSucceeds = false;
    // Column 3 holds the row's delete button; pendingConfirm answers the confirmation it raises.
    qobject_cast<QPushButton *>(table->cellWidget(0, 3))->click();
    f.pendingConfirm();
    ASSERT_EQ(f.alerts.size(), 2);
    EXPECT_EQ(f.alerts[1].informative, T("网络请求失败"));
}

TEST(VoiceControlPage, CreatingACommandChecksTheFieldsAndReportsTheOutcome) {
    HomeFixture f;
    f.load();
    // With every field empty, create raises one alert and adds nothing.
    f.click("commandCreateBtn");
    ASSERT_EQ(f.alerts.size(), 1);
    EXPECT_EQ(f.alerts[0].message, XLTLocalizedString::xltAppLocalizedString("信息不能为空"));
    EXPECT_EQ(f.alerts[0].informative, XLTLocalizedString::xltAppLocalizedString("请填写完整后再创建"));

    f.find<QLineEdit>("commandWordField")->setText(QStringLiteral("打开文档"));
    f.chosenPath = QStringLiteral("/home/user/文档");
    f.click("commandPathBtn");
    EXPECT_EQ(f.find<QLineEdit>("commandPathField")->text(), f.chosenPath);
    f.choose("commandTypeBtn", 0);
    f.click("commandCreateBtn");
    // A successful create adds no alert, so the count stays at the earlier one.
    EXPECT_EQ(f.alerts.size(), 1);
    auto *table = f.find<QTableWidget>("commandTableView");
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("打开文档"));
    // Type index 0 is listed as folder in column 1, and the path from the chooser goes to column
    // 2.
    EXPECT_EQ(table->item(0, 1)->text(), XLTLocalizedString::xltAppLocalizedString("文件夹"));
    EXPECT_EQ(table->item(0, 2)->text(), f.chosenPath);
    EXPECT_TRUE(f.find<QLineEdit>("commandWordField")->text().isEmpty());
    EXPECT_EQ(f.recordedPaths.last(), f.chosenPath);
    // The create is recorded as an event whose type id is 5.
    EXPECT_EQ(f.events.last().typeId, QStringLiteral("5"));

    f.serverSucceeds = false;
    f.find<QLineEdit>("commandWordField")->setText(QStringLiteral("新闻"));
    f.find<QLineEdit>("commandPathField")->setText(QStringLiteral("news.example.org"));
    f.choose("commandTypeBtn", 2);
    f.click("commandCreateBtn");
    ASSERT_EQ(f.alerts.size(), 2);
    EXPECT_EQ(f.alerts[1].message, XLTLocalizedString::xltAppLocalizedString("创建失败"));
    EXPECT_EQ(f.alerts[1].informative, XLTLocalizedString::xltAppLocalizedString("网络请求失败"));
    // A failed create leaves the table at its single row.
    EXPECT_EQ(table->rowCount(), 1);
}

TEST(VoiceControlPage, DeletingACommandAsksFirstAndRunningOneReportsFailure) {
    HomeFixture f;
    MVVoiceCommandItem command;
    command.setCustomCmd(QStringLiteral("打开文档"));
    command.setCmdType(QStringLiteral("file"));
    command.setCustomName(QStringLiteral("/tmp/a.txt"));
    f.load();
    // Stores the command through the model directly, bypassing the form; refreshUIData then brings
    // it into the table.
    f.model->requestCreateCustomizeCmd(command, {});
    f.home->refreshUIData();
    auto *table = f.find<QTableWidget>("commandTableView");
    ASSERT_EQ(table->rowCount(), 1);

    f.openSucceeds = false;
    // Clicking a row opens its stored path with its type. On failure the alert has an empty
    // message and only an informative line.
    emit table->cellClicked(0, 0);
    ASSERT_EQ(f.opened.size(), 1);
    EXPECT_EQ(f.opened[0], qMakePair(QStringLiteral("/tmp/a.txt"), QStringLiteral("file")));
    ASSERT_EQ(f.alerts.size(), 1);
    EXPECT_TRUE(f.alerts[0].message.isEmpty());
    EXPECT_EQ(f.alerts[0].informative, XLTLocalizedString::xltAppLocalizedString("打开失败"));

    auto *remove = qobject_cast<QPushButton *>(table->cellWidget(0, 3));
    ASSERT_NE(remove, nullptr);
    f.serverSucceeds = false;
    remove->click();
    ASSERT_EQ(f.confirmations.size(), 1);
    EXPECT_EQ(f.confirmations[0].message, XLTLocalizedString::xltAppLocalizedString("确定要删除语音指令") +
                                              QStringLiteral("‘打开文档’？"));
    f.pendingConfirm();
    ASSERT_EQ(f.alerts.size(), 2);
    EXPECT_EQ(f.alerts[1].message, XLTLocalizedString::xltAppLocalizedString("删除失败"));
    // A failed delete keeps the row.
    EXPECT_EQ(table->rowCount(), 1);

    f.serverSucceeds = true;
    // A second attempt, with the server succeeding, removes the row.
    qobject_cast<QPushButton *>(table->cellWidget(0, 3))->click();
    f.pendingConfirm();
    EXPECT_EQ(table->rowCount(), 0);
}

// Worked cases: "Firefox", "Café" and the empty name give no record; "计算器", "App Store" and
// "Telegram Desktop" give one; "应用商店 App Store" gives two. Every record's command is "打开" plus the
// name, its type is file, and it points at the desktop file's file URL.
TEST(VoiceControlPage, MyAppsNameRule) {
    struct Case {
        const char *name;
        int records;
    };
    const Case cases[] = {
        {"Firefox", 0}, {"计算器", 1}, {"App Store", 1}, {"Telegram Desktop", 1}, {"应用商店 App Store", 2},
        {"Café", 0},    {"", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<MVVoiceCommandItem> records =
            MVVoiceControlView::myAppsCommandsFor(QString::fromUtf8(c.name), QStringLiteral("/a/b.desktop"));
        ASSERT_EQ(records.size(), c.records);
        for (const MVVoiceCommandItem &record : records) {
            EXPECT_EQ(record.customCmd(), QStringLiteral("打开") + QString::fromUtf8(c.name));
            EXPECT_EQ(record.cmdType(), QStringLiteral("file"));
            EXPECT_EQ(record.customName(), QStringLiteral("file:///a/b.desktop"));
        }
    }
}
