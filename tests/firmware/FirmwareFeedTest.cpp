/*
 * Tests firmwareCheckUpdateInfo. The static tests cover parseFeed, which reads the version, url
 * and md5 text from any XML feed, and imageFileName, which turns an image URL into a safe local
 * file name. The FirmwareFeed fixture builds a temporary Documents folder, a settings-backed mouse
 * with family 2 and version 7, and a local FirmwareFeedPeer. check() then runs a whole check:
 * fetch the family's feed, compare versions, download or reuse the image, verify its MD5, and
 * remove other .bin files. The tests assert on the Outcome reported by checkFinished, the offers
 * passed to the callback, the requests the peer saw, and which files remain.
 */
#include "Wait.h"
#include "app/MVMouseInfoItem.h"
#include "firmware/firmwareCheckUpdateInfo.h"
#include "maintenance/MVSanboxFileManager.h"
#include "peers/FirmwareFeedPeer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using Outcome = firmwareCheckUpdateInfo::Outcome;

// Gives a lower-case hex digest. Some tests upper-case it to show that the digest comparison
// ignores case.
QString md5Of(const QByteArray &bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QByteArray imageBytes(char fill, int length = 470) {
    QByteArray bytes(length, fill);
    bytes[0] = 0x5A;
    return bytes;
}

TEST(FirmwareFeedDocument, ReadsVersionUrlAndDigestWhereverTheyAre) {
    struct Case {
        const char *name;
        QByteArray document;
        std::optional<firmwareCheckUpdateInfo::Feed> feed;
    };
    using Feed = firmwareCheckUpdateInfo::Feed;
    const Case cases[] = {
        {"plain", "<ota><version>8</version><url>http://h/B.bin</url><md5>ab</md5></ota>",
         Feed{"8", "http://h/B.bin", "ab"}},
        {"any order, depth, root and attributes",
         "<?xml version='1.0'?><r a='1'><md5 "
         "x='y'>AB</md5><deep><deeper><url>http://h/B.bin</url></deeper></deep>"
         "<version kind='fw'>12</version></r>",
         Feed{"12", "http://h/B.bin", "AB"}},
        {"pretty-printed text is trimmed",
         "<ota>\n  <version>\n    9\n  </version>\n  <url> http://h/B.bin </url>\n</ota>",
         Feed{"9", "http://h/B.bin", ""}},
        {"entities and CDATA make one text", "<ota><url>http://h/B.bin?a=1&amp;b=<![CDATA[2]]></url></ota>",
         Feed{"", "http://h/B.bin?a=1&b=2", ""}},
        {"a repeated element: the last one counts", "<ota><version>7</version><version>9</version></ota>",
         Feed{"9", "", ""}},
        {"text after a child element is not the element's",
         "<ota><version>8<note>beta</note>0</version></ota>", Feed{"8", "", ""}},
        {"missing elements stay empty", "<ota><other>1</other></ota>", Feed{"", "", ""}},
        {"empty document", "", std::nullopt},
        {"not XML", "{\"version\": 8}", std::nullopt},
        {"truncated", "<ota><version>8</version><url>http://h/B.b", std::nullopt},
        {"two roots", "<a/><b/>", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Feed> feed = firmwareCheckUpdateInfo::parseFeed(c.document);
        // Asserting presence first makes the field checks that follow dereference both optionals
        // only when both hold a value.
        ASSERT_EQ(feed.has_value(), c.feed.has_value());
        if (feed) {
            EXPECT_EQ(feed->version, c.feed->version);
            EXPECT_EQ(feed->url, c.feed->url);
            EXPECT_EQ(feed->md5, c.feed->md5);
        }
    }
}

TEST(FirmwareFeedDocument, AcceptsOnlyPlainImageFileNames) {
    struct Case {
        const char *address;
        std::optional<QString> name;
    };
    // The file name is percent-decoded, and the query and fragment are dropped. Names that are
    // empty, made only of dots, hidden, or that decode to a slash, NUL or newline yield nothing.
    const Case cases[] = {
        {"http://h/OTA/B_v8.bin", "B_v8.bin"},
        {"https://h/fw/%E5%9B%BA%E4%BB%B6.bin?token=1#x", QStringLiteral("固件.bin")},
        {"http://h/", std::nullopt},
        {"http://h", std::nullopt},
        {"http://h/fw/..", std::nullopt},
        {"http://h/fw/%2e%2e", std::nullopt},
        {"http://h/fw/.", std::nullopt},
        {"http://h/fw/.hidden.bin", std::nullopt},
        {"http://h/fw/a%2Fb.bin", std::nullopt},
        {"http://h/fw/a%00.bin", std::nullopt},
        {"http://h/fw/a%0A.bin", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(firmwareCheckUpdateInfo::imageFileName(QUrl(QString::fromLatin1(c.address))), c.name);
    }
    // 251 letters plus ".bin" make 255 characters, which is accepted. Prefixing one more letter
    // makes 256, which is refused.
    const QString longest = QString(251, QLatin1Char('a')) + QStringLiteral(".bin");
    EXPECT_EQ(firmwareCheckUpdateInfo::imageFileName(QUrl(QStringLiteral("http://h/") + longest)), longest);
    EXPECT_FALSE(firmwareCheckUpdateInfo::imageFileName(QUrl(QStringLiteral("http://h/a") + longest)));
}

class FirmwareFeed : public ::testing::Test {
protected:
    // Family 2 selects ota_RA2.xml. Version 7 is the mouse version that the published feeds
    // compare against. The limits cap images at 64 KiB and transfers at 5 s.
    FirmwareFeed() {
        QDir().mkpath(documents());
        mouse.setDualModeDeviceType(2);
        mouse.setSoftwareVersion(QStringLiteral("7"));
        firmwareCheckUpdateInfo::Limits limits;
        limits.maxImageBytes = 64 * 1024;
        limits.transferTimeoutMs = 5'000;
        checker.setLimits(limits);
    }

    QString documents() const { return dir.filePath(QStringLiteral("Tarvo/Documents")); }
    QString inDocuments(const QString &name) const { return documents() + QLatin1Char('/') + name; }

    // Publishes the family's feed naming an image, and the image itself.
    void publish(const QString &version, const QByteArray &image, const QString &md5,
                 const QString &name = QStringLiteral("B.bin")) {
        peer.publish(QStringLiteral("/OTA/ota_RA2.xml"),
                     FirmwareFeedPeer::feed(version, peer.url(QStringLiteral("/fw/") + name), md5));
        peer.publish(QStringLiteral("/fw/") + name, image, "application/octet-stream");
    }

    Outcome check() {
        std::optional<Outcome> outcome;
        QObject context;
        // The connection is tied to the local context object, so it is removed when check returns
        // and a later check's signal never writes to a dead outcome.
        QObject::connect(&checker, &firmwareCheckUpdateInfo::checkFinished, &context,
                         [&outcome](Outcome o) { outcome = o; });
        // Each offer is also checked to arrive with hasNewVersion set and on the application's
        // main thread.
        checker.checkVersion([this](bool hasNewVersion, const QString &path) {
            EXPECT_TRUE(hasNewVersion);
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            offers.append(path);
        });
        EXPECT_TRUE(waitUntil([&outcome] { return outcome.has_value(); }, 15'000));
        // NoFeed is only a fallback after a timeout, which the EXPECT above has already reported.
        return outcome.value_or(Outcome::NoFeed);
    }

    static void write(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList documentNames() const {
        // Hidden entries are included and the list is sorted, so leftover dot-files would show up
        // and comparisons do not depend on directory order.
        QStringList names =
            QDir(documents()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }

    // Declaration order matters: dir must exist before the settings file, the file manager and the
    // checker, and peer must exist before checker takes its /OTA/ address.
    QTemporaryDir dir;
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVMouseInfoItem mouse{&store};
    MVSanboxFileManager files{documents()};
    FirmwareFeedPeer peer;
    firmwareCheckUpdateInfo checker{peer.url(QStringLiteral("/OTA/")), mouse, files};
    QStringList offers;
};

TEST_F(FirmwareFeed, PicksTheDocumentOfTheMouseFamily) {
    for (quint64 type = 0; type <= 7; ++type) {
        SCOPED_TRACE(type);
        mouse.setDualModeDeviceType(type);
        // Only families 1 to 5 have a feed document; every other type yields an empty address.
        const QString expected =
            type >= 1 && type <= 5 ? peer.url(QStringLiteral("/OTA/ota_RA%1.xml").arg(type)) : "";
        EXPECT_EQ(checker.feedAddress().toString(), expected);
    }
    // With no feed address, the check ends as NoFeed without sending any request to the server.
    mouse.setDualModeDeviceType(0);
    EXPECT_EQ(check(), Outcome::NoFeed);
    EXPECT_TRUE(peer.requested().isEmpty());
    EXPECT_TRUE(offers.isEmpty());
}

TEST_F(FirmwareFeed, ComparesTheLeadingIntegers) {
    struct Case {
        const char *mouse;
        const char *feed;
        bool newer;
    };
    // Only the leading integers are compared, and a larger feed number means newer. "1" against
    // "1.2" compares 1 with 1, so it is not newer. An empty mouse version loses to "1" but not to
    // "abc", "v9" or "-8". Surrounding whitespace and a plus sign are accepted. A number too long
    // for any integer type still counts as newer.
    const Case cases[] = {
        {"7", "8", true},   {"8", "8", false},  {"10", "9", false}, {"1", "1.2", false},
        {"0", "1.2", true}, {"", "abc", false}, {"", "1", true},    {"7", " 8\n", true},
        {"7", "+8", true},  {"7", "-8", false}, {"7", "v9", false}, {"7", "99999999999999999999999", true},
        {"7a", "8b", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mouse) + " / " + c.feed);
        mouse.setSoftwareVersion(QString::fromLatin1(c.mouse));
        EXPECT_EQ(checker.compareVersionWithServerVersin(QString::fromLatin1(c.feed)), c.newer);
    }
}

TEST_F(FirmwareFeed, OffersANewerVerifiedImageAndRemovesOlderOnes) {
    const QByteArray image = imageBytes('B');
    publish(QStringLiteral("8"), image, md5Of(image).toUpper());
    write(inDocuments(QStringLiteral("A.bin")), "old image");
    write(inDocuments(QStringLiteral("notes.txt")), "kept");
    // A directory whose name ends in .bin and a .bin file outside Documents must both survive the
    // cleanup, which only removes other image files inside Documents.
    QDir(documents()).mkdir(QStringLiteral("folder.bin"));
    write(dir.filePath(QStringLiteral("Tarvo/outside.bin")), "outside the folder");

    EXPECT_EQ(check(), Outcome::Offered);
    EXPECT_EQ(offers, QStringList{inDocuments(QStringLiteral("B.bin"))});
    EXPECT_EQ(read(inDocuments(QStringLiteral("B.bin"))), image);
    EXPECT_EQ(documentNames(), QStringList({"B.bin", "folder.bin", "notes.txt"}));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Tarvo/outside.bin"))));
    EXPECT_EQ(checker.binFilePath(), inDocuments(QStringLiteral("B.bin")));
    EXPECT_EQ(checker.md5(), md5Of(image).toUpper());
    // The offer binds the image to its digest and to the mouse it was offered for.
    const FirmwareOffer offer = checker.offer();
    EXPECT_EQ(offer.binPath, inDocuments(QStringLiteral("B.bin")));
    EXPECT_EQ(offer.md5, md5Of(image).toUpper());
    EXPECT_EQ(offer.dualModeDeviceType, mouse.dualModeDeviceType());
    EXPECT_EQ(offer.softwareVersion, mouse.softwareVersion());
    // The feed is requested first and the image second, each once.
    EXPECT_EQ(peer.requested(), QStringList({"/OTA/ota_RA2.xml", "/fw/B.bin"}));
    EXPECT_FALSE(checker.isChecking());

    // The image in place is offered again without downloading it.
    EXPECT_EQ(check(), Outcome::Offered);
    // The second check finds B.bin in place with a matching digest, so the image count stays at 1
    // while a second offer is still made.
    EXPECT_EQ(peer.requests(QStringLiteral("/fw/B.bin")), 1);
    EXPECT_EQ(offers.size(), 2);
}

TEST_F(FirmwareFeed, LeavesEverythingAloneWhenTheMouseIsCurrent) {
    const QByteArray image = imageBytes('B');
    // A feed version equal to the mouse's 7 stops the check after the feed, so the image is never
    // fetched and the old A.bin is kept.
    publish(QStringLiteral("7"), image, md5Of(image));
    write(inDocuments(QStringLiteral("A.bin")), "old image");
    EXPECT_EQ(check(), Outcome::NotNewer);
    EXPECT_EQ(peer.requested(), QStringList{"/OTA/ota_RA2.xml"});
    EXPECT_EQ(documentNames(), QStringList{"A.bin"});
    EXPECT_TRUE(offers.isEmpty());
}

TEST_F(FirmwareFeed, ReplacesADamagedLocalImageOnce) {
    const QByteArray image = imageBytes('B');
    publish(QStringLiteral("8"), image, md5Of(image));
    // A local B.bin with the wrong contents fails the digest check, and one download replaces it.
    write(inDocuments(QStringLiteral("B.bin")), "damaged");
    EXPECT_EQ(check(), Outcome::Offered);
    EXPECT_EQ(read(inDocuments(QStringLiteral("B.bin"))), image);
    EXPECT_EQ(peer.requests(QStringLiteral("/fw/B.bin")), 1);
}

TEST_F(FirmwareFeed, GivesUpOnAnImageThatNeverMatchesUntilTheNextCheck) {
    const QByteArray image = imageBytes('B');
    publish(QStringLiteral("8"), image, md5Of("something else"));
    EXPECT_EQ(check(), Outcome::DigestMismatch);
    // A download that does not match is tried once more. After that the check stops with nothing
    // stored under the image's name. Publishing the right digest makes the next check download
    // again, which brings the count to 3.
    EXPECT_EQ(peer.requests(QStringLiteral("/fw/B.bin")), 2) << "downloaded once more, then no more";
    EXPECT_TRUE(documentNames().isEmpty()) << "no unverified image under its name";
    EXPECT_TRUE(offers.isEmpty());

    publish(QStringLiteral("8"), image, md5Of(image));
    EXPECT_EQ(check(), Outcome::Offered);
    EXPECT_EQ(peer.requests(QStringLiteral("/fw/B.bin")), 3);
}

TEST_F(FirmwareFeed, NeverPairsANewVersionWithAnEarlierFeedsImage) {
    const QByteArray image = imageBytes('B');
    publish(QStringLiteral("8"), image, md5Of(image));
    ASSERT_EQ(check(), Outcome::Offered);

    // The new feed has a version but no url or md5, so it is invalid. The earlier offer must then
    // be withdrawn, not paired with the new version.
    peer.publish(QStringLiteral("/OTA/ota_RA2.xml"), "<ota><version>9</version></ota>");
    EXPECT_EQ(check(), Outcome::FeedInvalid);
    EXPECT_EQ(offers.size(), 1);
    EXPECT_FALSE(checker.offer().isValid());
}

TEST_F(FirmwareFeed, RefusesUnsafeImageAddresses) {
    const char *addresses[] = {
        "http://HOST/fw/",
        "http://HOST/fw/..",
        "http://HOST/fw/%2e%2e",
        "http://HOST/fw/.profile",
        "http://HOST/a%2F..%2F..%2Foutside.bin",
        "file:///etc/passwd.bin",
        "ftp://HOST/fw/B.bin",
        "data:application/octet-stream,AAAA",
    };
    for (const char *address : addresses) {
        SCOPED_TRACE(address);
        // mid(7) drops the first seven characters of the peer's base address, and the rest takes
        // the place of HOST.
        const QString url =
            QString::fromLatin1(address).replace(QLatin1String("HOST"), peer.baseUrl().mid(7));
        peer.publish(QStringLiteral("/OTA/ota_RA2.xml"),
                     FirmwareFeedPeer::feed(QStringLiteral("8"), url, md5Of("x")));
        EXPECT_EQ(check(), Outcome::UnsafeImageAddress);
        EXPECT_TRUE(documentNames().isEmpty());
    }
    // Every request the peer saw was for the feed, so none of the refused image addresses was ever
    // fetched.
    EXPECT_EQ(peer.requests(QStringLiteral("/OTA/ota_RA2.xml")), peer.requested().size());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << "nothing written beside the folder";
}

TEST_F(FirmwareFeed, EndsQuietlyOnServerTrouble) {
    const QByteArray image = imageBytes('B');
    const QString feedPath = QStringLiteral("/OTA/ota_RA2.xml");
    struct Case {
        const char *name;
        std::function<void()> arrange;
        Outcome outcome;
    };
    // Every case reuses the same fixture in turn, so each one republishes what it needs. Each must
    // end with no offer and an empty Documents folder.
    FirmwareFeedPeer::Reply notFound;
    notFound.status = 500;
    FirmwareFeedPeer::Reply bigFeed;
    // A 65 KiB feed sent without a length header must be stopped as TooLarge while it is being
    // read.
    bigFeed.body = QByteArray(65 * 1024, ' ');
    bigFeed.withoutLength = true;
    FirmwareFeedPeer::Reply bigImage;
    // One byte over the 64 KiB image limit. With a length header it is refused up front. The copy
    // without a header is refused once the body outgrows the limit.
    bigImage.body = QByteArray(64 * 1024 + 1, 'x');
    FirmwareFeedPeer::Reply endlessImage = bigImage;
    endlessImage.withoutLength = true;
    const Case cases[] = {
        {"feed missing", [&] { peer.publish(feedPath, notFound); }, Outcome::FeedUnavailable},
        {"feed not XML", [&] { peer.publish(feedPath, "<html><body>maintenance"); }, Outcome::FeedInvalid},
        {"feed empty", [&] { peer.publish(feedPath, ""); }, Outcome::FeedInvalid},
        {"feed too large", [&] { peer.publish(feedPath, bigFeed); }, Outcome::TooLarge},
        {"feed redirected in a loop", [&] { peer.redirect(feedPath, 302, feedPath); },
         Outcome::FeedUnavailable},
        {"image missing",
         [&] {
             publish(QStringLiteral("8"), image, md5Of(image));
             peer.publish(QStringLiteral("/fw/B.bin"), notFound);
         },
         Outcome::DownloadFailed},
        {"image announced too large",
         [&] {
             publish(QStringLiteral("8"), image, md5Of(image));
             peer.publish(QStringLiteral("/fw/B.bin"), bigImage);
         },
         Outcome::TooLarge},
        {"image larger than announced",
         [&] {
             publish(QStringLiteral("8"), image, md5Of(image));
             peer.publish(QStringLiteral("/fw/B.bin"), endlessImage);
         },
         Outcome::TooLarge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        EXPECT_EQ(check(), c.outcome);
        EXPECT_TRUE(offers.isEmpty());
        EXPECT_TRUE(documentNames().isEmpty());
    }
}

TEST_F(FirmwareFeed, FollowsARedirectToTheFeed) {
    const QByteArray image = imageBytes('B');
    publish(QStringLiteral("8"), image, md5Of(image));
    // The image address in the moved feed is relative, so it must resolve against /moved.xml and
    // land on /fw/B.bin.
    peer.publish(QStringLiteral("/moved.xml"),
                 FirmwareFeedPeer::feed(QStringLiteral("8"), QStringLiteral("fw/B.bin"), md5Of(image)));
    peer.redirect(QStringLiteral("/OTA/ota_RA2.xml"), 301, peer.url(QStringLiteral("/moved.xml")));
    EXPECT_EQ(check(), Outcome::Offered)
        << "a relative image address resolves against where the feed came from";
    EXPECT_EQ(read(inDocuments(QStringLiteral("B.bin"))), image);
}

TEST_F(FirmwareFeed, GivesUpOnASilentServerAndRunsOneCheckAtATime) {
    FirmwareFeedPeer::Reply silence;
    silence.neverAnswer = true;
    peer.publish(QStringLiteral("/OTA/ota_RA2.xml"), silence);
    firmwareCheckUpdateInfo::Limits limits;
    // Setting the limits again with a 200 ms timeout makes the silent feed fail quickly.
    limits.transferTimeoutMs = 200;
    checker.setLimits(limits);

    int firstCallbacks = 0;
    // The first callback is never called, because a check that times out makes no offer.
    checker.checkVersion([&firstCallbacks](bool, const QString &) { ++firstCallbacks; });
    EXPECT_TRUE(checker.isChecking());
    // check() starts while the first check is still running. It receives that check's outcome, and
    // only one feed request is ever made.
    EXPECT_EQ(check(), Outcome::FeedUnavailable) << "the second call joins the running check";
    EXPECT_EQ(peer.requests(QStringLiteral("/OTA/ota_RA2.xml")), 1);
    EXPECT_EQ(firstCallbacks, 0);

    const QByteArray image = imageBytes('B');
    publish(QStringLiteral("8"), image, md5Of(image));
    EXPECT_EQ(check(), Outcome::Offered);
}

TEST_F(FirmwareFeed, WritesThroughNoLinkInTheDocumentsFolder) {
    const QByteArray image = imageBytes('B');
    publish(QStringLiteral("8"), image, md5Of(image));
    const QString outside = dir.filePath(QStringLiteral("target.bin"));
    write(outside, "not the mouse's");
    // B.bin starts out as a symbolic link to a file outside Documents. The check must replace the
    // link with a regular file and leave the link's target untouched.
    ASSERT_TRUE(QFile::link(outside, inDocuments(QStringLiteral("B.bin"))));
    EXPECT_EQ(check(), Outcome::Offered);
    EXPECT_EQ(read(outside), "not the mouse's");
    EXPECT_FALSE(QFileInfo(inDocuments(QStringLiteral("B.bin"))).isSymLink());
    EXPECT_EQ(read(inDocuments(QStringLiteral("B.bin"))), image);
}

TEST_F(FirmwareFeed, CreatesAMissingDocumentsFolderForTheImage) {
    // Removing Documents after the fixture built it shows that the check creates the folder again
    // before it stores the image.
    ASSERT_TRUE(QDir(documents()).removeRecursively());
    const QByteArray image = imageBytes('B');
    publish(QStringLiteral("8"), image, md5Of(image));
    EXPECT_EQ(check(), Outcome::Offered);
    EXPECT_EQ(read(inDocuments(QStringLiteral("B.bin"))), image);
}

} // namespace
