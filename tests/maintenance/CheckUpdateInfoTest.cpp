/*
 * Tests CheckUpdateInfo at three levels: the static version comparison, feed parsing, and a whole
 * check against a local MakerServerPeer that serves a scripted feed. Fixture wires the
 * preferences, the peer and an opener that records URLs instead of opening them. check() starts a
 * check and waits for its signal, and the tests then read the update flags, the window and the
 * recorded URLs.
 */
#include "maintenance/CheckUpdateInfo.h"
#include "app/MVUserInfoData.h"
#include "app/PrefsStore.h"
#include "maintenance/MVCheckUpdateWindow.h"
#include "peers/MakerServerPeer.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// underReview 1 makes ReviewBool true, and the '#' in Content is shown as a line break in the
// notes label.
QByteArray feedXml(const QString &version, const QString &url = QStringLiteral("https://example.org/tarvo")) {
    return QStringLiteral(
               "<?xml version=\"1.0\"?><update><version>%1</version><url>%2</url>"
               "<Title>Tarvo</Title><Content>修复问题#提升速度</Content><underReview>1</underReview>"
               "</update>")
        .arg(version, url)
        .toUtf8();
}

// Members are built in declaration order, so prefsStore exists before prefs uses it and server's
// baseUrl exists before the constructor builds the feed URL.
struct Fixture {
    PrefsStore prefsStore;
    MVUserInfoData prefs{prefsStore.get()};
    MakerServerPeer server;
    QList<QUrl> opened;
    std::unique_ptr<CheckUpdateInfo> updates;

    explicit Fixture(const QString &running) {
        updates = std::make_unique<CheckUpdateInfo>(QUrl(server.baseUrl() + QStringLiteral("/feed.xml")),
                                                    running, &prefs, [this](const QUrl &url) {
                                                        opened.append(url);
                                                        return true;
                                                    });
    }
    void serve(const QByteArray &document) {
        server.script(QStringLiteral("/feed.xml"),
                      MakerServerPeer::Reply::with(200, "application/xml", document));
    }
    // The spy is attached before checkVersion so that a signal emitted during the call is still
    // caught; the result is false if nothing arrives within 5000 ms.
    bool check() {
        QSignalSpy finished(updates.get(), &CheckUpdateInfo::checkFinished);
        updates->checkVersion();
        return finished.wait(5000);
    }
    // The window can be null when no check has created it.
    bool windowShown() const {
        return updates->checkUpdateWindow() && updates->checkUpdateWindow()->isVisible();
    }
};
} // namespace

TEST(CheckUpdateInfo, ComparesVersionsComponentByComponent) {
    struct Case {
        const char *running, *server;
        bool newer;
    };
    // Components compare as numbers, so "1.10.0" beats "1.9.9" and "2.0" loses to "10.0". The
    // cases fit missing components counting as zero: "1.2" against "1.2.1" is older, while "1.2.0"
    // against "1.2" is equal. An empty server version is never newer.
    const Case cases[] = {
        {"1.2", "1.2.1", true},      {"1.10.0", "1.9.9", false}, {"1.2.0", "1.2", false},
        {"0.1.0", "0.2.0", true},    {"2.0", "10.0", true},      {"1.2.3", "1.2.3", false},
        {"1.2.3.1", "1.2.3", false}, {"1.0", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.running) + " vs " + c.server);
        EXPECT_EQ(
            CheckUpdateInfo::isNewerVersion(QString::fromLatin1(c.running), QString::fromLatin1(c.server)),
            c.newer);
    }
}

TEST(CheckUpdateInfo, AComponentWithASuffixCountsByItsLeadingNumber) {
    struct Case {
        const char *running, *server;
        bool newer;
    };
    // Only each component's leading digits count: "1.2.1-rc1" gives 1 > 0, while "1.2b" equals
    // "1.2". Surrounding spaces are tolerated, and "1.x" ranks below "1.1", as if x counted as
    // zero.
    const Case cases[] = {
        {"1.2.0", "1.2.1-rc1", true}, {"1.1", "1.2b", true},  {"1.2b", "1.2", false}, {"1.3", "1.2b", false},
        {"1.2-rc1", "1.2", false},    {"1.2", " 1.3 ", true}, {"1.x", "1.1", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.running) + " vs " + c.server);
        EXPECT_EQ(
            CheckUpdateInfo::isNewerVersion(QString::fromLatin1(c.running), QString::fromLatin1(c.server)),
            c.newer);
    }
}

TEST(CheckUpdateInfo, NewerFeedShowsTheWindowWithItsNotes) {
    Fixture f(QStringLiteral("1.2"));
    f.serve(feedXml(QStringLiteral("1.2.1")));
    ASSERT_TRUE(f.check());
    EXPECT_TRUE(f.updates->getNewVersion());
    EXPECT_EQ(f.updates->theNewVersion(), QStringLiteral("1.2.1"));
    EXPECT_TRUE(f.updates->ReviewBool());
    ASSERT_TRUE(f.windowShown());
    MVCheckUpdateWindow *window = f.updates->checkUpdateWindow();
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("imfomationTextView"))->text(),
              QStringLiteral("修复问题\n提升速度"));
    EXPECT_TRUE(
        window->findChild<QLabel *>(QStringLiteral("subtitleLb"))->text().contains(QStringLiteral("1.2.1")));

    // The update button opens the feed's URL but leaves the window open; the no-update button
    // records the declined version and hides the window.
    window->findChild<QPushButton *>(QStringLiteral("goToUpdateBtn"))->click();
    EXPECT_EQ(f.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/tarvo"))});
    EXPECT_TRUE(window->isVisible());

    window->findChild<QPushButton *>(QStringLiteral("NoUpdateBtn"))->click();
    EXPECT_EQ(f.prefs.NoRemindVersion(), QStringLiteral("1.2.1"));
    EXPECT_FALSE(window->isVisible());
}

TEST(CheckUpdateInfo, DeclinedVersionSetsTheFlagWithoutWindow) {
    Fixture f(QStringLiteral("1.0"));
    // A declined version is still reported as new, but no window is shown for it.
    f.prefs.setNoRemindVersion(QStringLiteral("1.1"));
    f.serve(feedXml(QStringLiteral("1.1")));
    ASSERT_TRUE(f.check());
    EXPECT_TRUE(f.updates->getNewVersion());
    EXPECT_FALSE(f.windowShown());
}

TEST(CheckUpdateInfo, UnusableFeedsChangeNothing) {
    const QByteArray feeds[] = {
        QByteArray("not xml at all"),
        QByteArray("<update><version>9.0</version><url>https://example.org</url>"), // unterminated
        QByteArray("<update><url>https://example.org</url></update>"),
        feedXml(QStringLiteral("9.0"), QStringLiteral("file:///etc/passwd")),
        feedXml(QStringLiteral("9.0"), QStringLiteral("javascript:alert(1)")),
    };
    for (const QByteArray &document : feeds) {
        SCOPED_TRACE(document.toStdString());
        EXPECT_FALSE(CheckUpdateInfo::parseFeed(document).has_value());
    }
    // feeds[3] is well formed but has a file URL; serving it through a whole check must leave the
    // flag, the window and the opener untouched.
    Fixture f(QStringLiteral("1.0"));
    f.serve(feeds[3]);
    ASSERT_TRUE(f.check());
    EXPECT_FALSE(f.updates->getNewVersion());
    EXPECT_FALSE(f.windowShown());
    EXPECT_TRUE(f.opened.isEmpty());
}

TEST(CheckUpdateInfo, OlderFeedKeepsTheEarlierResult) {
    Fixture f(QStringLiteral("1.10.0"));
    f.serve(feedXml(QStringLiteral("1.9.9")));
    ASSERT_TRUE(f.check());
    EXPECT_FALSE(f.updates->getNewVersion());
    EXPECT_FALSE(f.windowShown());
}
