/*
 * Drives the feedback form through the fixture's fakes. The fixture's feedback hook records each
 * submitted parameter map and answers success or failure from serverSucceeds, and every message
 * box lands in alerts. One test checks that a failed submission shows fixed localized texts and
 * keeps the user's text. The other checks that a phone number alone is refused before anything
 * reaches the store, and that the completed form is then sent once.
 */
#include "HomeFixture.h"
#include "app/XLTLocalizedString.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

TEST(FeedBackPage, AServerFailureIsToldInTheInterfaceLanguage) {
    HomeFixture f;
    f.load();
    // With the fake server failing, the hook answers with serverFailure and code 500, yet the
    // alert must carry the fixed localized texts rather than that host message.
    f.serverSucceeds = false;
    f.serverFailure = QStringLiteral("Host api.example.org not found");
    f.find<QLineEdit>("feedbackTelField")->setText(QStringLiteral("123"));
    f.find<QPlainTextEdit>("feedbackContentView")->setPlainText(QStringLiteral("很好用"));
    f.click("feedbackSubmitBtn");
    ASSERT_EQ(f.alerts.size(), 1);
    EXPECT_EQ(f.alerts[0].message, XLTLocalizedString::xltAppLocalizedString("请求失败"));
    EXPECT_EQ(f.alerts[0].informative, XLTLocalizedString::xltAppLocalizedString("网络请求失败"));
    // What the user wrote stays for another try.
    EXPECT_EQ(f.find<QPlainTextEdit>("feedbackContentView")->toPlainText(), QStringLiteral("很好用"));
}

TEST(FeedBackPage, FeedbackNeedsPhoneAndContent) {
    HomeFixture f;
    f.load();
    f.find<QLineEdit>("feedbackTelField")->setText(QStringLiteral("123"));
    f.click("feedbackSubmitBtn");
    ASSERT_EQ(f.alerts.size(), 1);
    // With the content empty, the form stops at one alert and the feedback hook is never called.
    EXPECT_TRUE(f.feedback.isEmpty());

    f.find<QPlainTextEdit>("feedbackContentView")->setPlainText(QStringLiteral("很好用"));
    f.find<QLineEdit>("feedbackNameField")->setText(QStringLiteral("李"));
    f.click("femaleRadioBtn");
    f.choose("typePopUpBtn", 1);
    f.click("feedbackSubmitBtn");
    ASSERT_EQ(f.feedback.size(), 1);
    EXPECT_EQ(f.feedback[0].value(QStringLiteral("content")), QStringLiteral("很好用"));
    EXPECT_TRUE(f.feedback[0].values().contains(QStringLiteral("Laser pen")));
    EXPECT_TRUE(f.feedback[0].values().contains(QStringLiteral("Female")));
    ASSERT_EQ(f.alerts.size(), 2);
    EXPECT_EQ(f.alerts[1].message, XLTLocalizedString::xltAppLocalizedString("请求成功"));
    EXPECT_TRUE(f.find<QPlainTextEdit>("feedbackContentView")->toPlainText().isEmpty());
    EXPECT_EQ(f.events.last().typeId, QStringLiteral("25"));
}
