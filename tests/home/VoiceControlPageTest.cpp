#include "HomeFixture.h"
#include "app/XLTLocalizedString.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
QString T(const char *text) {
    return XLTLocalizedString::xltAppLocalizedString(QString::fromUtf8(text));
}
} // namespace

TEST(VoiceControlPage, ThePathChooserAsksForWhatTheCommandsKindOpens) {
    HomeFixture f;
    f.load();
    f.chosenPath = QStringLiteral("/home/user");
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
    f.click("commandCreateBtn");
    auto *table = f.find<QTableWidget>("commandTableView");
    ASSERT_EQ(table->rowCount(), 1);
    f.serverSucceeds = false;
    qobject_cast<QPushButton *>(table->cellWidget(0, 3))->click();
    f.pendingConfirm();
    ASSERT_EQ(f.alerts.size(), 2);
    EXPECT_EQ(f.alerts[1].informative, T("网络请求失败"));
}
