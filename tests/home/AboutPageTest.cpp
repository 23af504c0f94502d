/*
 * Checks the about page's update flow against a scripted local server that offers version 0.2.0 to
 * an app at 0.1.0 whose preferences have already declined 0.2.0. The button stays hidden until the
 * first checkFinished, then shows without opening the update window. Clicking it clears the
 * declined version and runs a second check, and only that check opens the window.
 */
#include "HomeFixture.h"
#include "maintenance/CheckUpdateInfo.h"
#include "maintenance/MVCheckUpdateWindow.h"
#include "peers/MakerServerPeer.h"

#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(AboutPage, UpdateButtonAppearsForANewerVersionAndShowsTheWindowAgain) {
    MakerServerPeer server;
    server.script(
        QStringLiteral("/feed.xml"),
        MakerServerPeer::Reply::with(200, "application/xml",
                                     "<update><version>0.2.0</version><url>https://example.org/t</url>"
                                     "<Content>a#b</Content><underReview>0</underReview></update>"));
    HomeFixture f;
    // Declining the offered version is what keeps the first check from opening the window.
    f.prefs->setNoRemindVersion(QStringLiteral("0.2.0"));
    CheckUpdateInfo updates(QUrl(server.baseUrl() + QStringLiteral("/feed.xml")), QStringLiteral("0.1.0"),
                            f.prefs, [](const QUrl &) { return true; });
    auto c = f.collaborators();
    c.updates = &updates;
    f.home = std::make_unique<MVNewHomeViewController>(c);
    f.home->viewDidLoad();
    auto *button = f.find<QPushButton>("checkUpdateBtn");
    f.home->show();
    f.home->selectMenuRow(5);
    EXPECT_FALSE(button->isVisible());

    QSignalSpy finished(&updates, &CheckUpdateInfo::checkFinished);
    ASSERT_TRUE(finished.wait(5000));
    // Declined before: the button appears, the window does not.
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(updates.checkUpdateWindow(), nullptr);

    // The click must both clear the declined version and start another check, hence the second
    // wait.
    button->click();
    EXPECT_TRUE(f.prefs->NoRemindVersion().isEmpty());
    ASSERT_TRUE(finished.wait(5000));
    ASSERT_NE(updates.checkUpdateWindow(), nullptr);
    EXPECT_TRUE(updates.checkUpdateWindow()->isVisible());
}
