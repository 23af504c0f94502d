#include "assistant/AssistantDownloader.h"
#include "Wait.h"
#include "app/XLTLocalizedString.h"
#include "peers/AssistantPagePeer.h"
#include "platform/desktop/RecordingFileDialogs.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The type comes from the data prefix, not the content, so "application/octet-stream" gives xlsx
// and "attachment/file" gives jpeg. A web address takes the text after its last dot, so
// "report.final.pdf" gives "pdf". Text/html, an empty media type, a blob address and the empty
// string give no type.
TEST(AssistantDownloader, FileTypeFollowsTheDataPrefixTableInOrder) {
    struct Case {
        const char *text;
        const char *type;
    };
    const Case cases[] = {
        {"data:application/vnd.openxmlformats-officedocument.wordprocessingml.document;base64,AA", "docx"},
        {"data:application/vnd.openxmlformats-officedocument.spreadsheetml.sheet;base64,AA", "xlsx"},
        {"data:application/octet-stream;base64,AA", "xlsx"},
        {"data:application/vnd.openxmlformats-officedocument.presentationml.presentation;base64,AA", "pptx"},
        {"data:application/pdf;base64,AA", "pdf"},
        {"data:attachment/file;base64,AA", "jpeg"},
        {"data:image/png;base64,AA", "png"},
        {"data:image/jpeg;base64,AA", "jpeg"},
        {"data:image/gif;base64,R0lGODlh", "gif"},
        {"data:audio/mpeg;base64,AA", "mpeg"},
        {"data:video/mp4;base64,AA", "mp4"},
        {"data:text/plain;charset=utf-8,hello", "txt"},
        {"data:text/html,<p>", ""},
        {"data:,plain", ""},
        {"https://files.example/report.final.pdf", "pdf"},
        {"blob:https://files.example/1234", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        // All cases run inside one test, so the trace names the input behind a failing
        // expectation.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AssistantDownloader::getFileSuffixWithFileName(QString::fromUtf8(c.text)),
                  QString::fromUtf8(c.type));
    }
}

TEST(AssistantDownloader, NamesAreReducedToAPlainFileName) {
    // 300 bytes must be cut. With no type the name keeps 255 bytes, and with "docx" it keeps 250,
    // since 250 + "." + 4 = 255.
    const QString longName = QString(300, QLatin1Char('a'));
    // Each character takes 3 bytes, so 85 of them fill 255 bytes and an 86th would need 258. The
    // cut never splits a character.
    const QString longChinese = QString(200, QChar(0x62a5)); // 3 bytes each in UTF-8
    struct Case {
        QString name;
        QString type;
        QString expected;
    };
    // Slashes and backslashes become "_" and dot runs shrink, as in "../../etc/passwd" to
    // "_._etc_passwd". A leading dot is dropped. Control characters and the direction mark vanish.
    // Names of only dots and spaces, or empty ones, become "Unknown". The type is never appended
    // to the returned name.
    const Case cases[] = {
        {QStringLiteral("报告"), QStringLiteral("pdf"), QStringLiteral("报告")},
        {QStringLiteral("../../etc/passwd"), {}, QStringLiteral("_._etc_passwd")},
        {QStringLiteral("..\\..\\win"), {}, QStringLiteral("_._win")},
        {QStringLiteral(".bashrc"), {}, QStringLiteral("bashrc")},
        {QStringLiteral("...  "), {}, QStringLiteral("Unknown")},
        {QStringLiteral("a\nb\tc\x01"
                        "d\u202e"),
         {},
         QStringLiteral("abcd")},
        {QString(), QStringLiteral("gif"), QStringLiteral("Unknown")},
        {QStringLiteral("report..v2"), {}, QStringLiteral("report.v2")},
        {longName, {}, QString(255, QLatin1Char('a'))},
        {longName, QStringLiteral("docx"), QString(250, QLatin1Char('a'))},
        {longChinese, {}, QString(85, QChar(0x62a5))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.left(40).toStdString());
        const QString safe = AssistantDownloader::safeFileName(c.name, c.type);
        EXPECT_EQ(safe, c.expected);
        // Adds back the dot and type that a caller appends, so the byte cap is checked on the
        // whole name as saved, not on the bare stem.
        const qsizetype full = safe.toUtf8().size() + (c.type.isEmpty() ? 0 : c.type.toUtf8().size() + 1);
        EXPECT_LE(full, AssistantDownloader::kMaxNameBytes);
    }
    // A query after the type is dropped, and a type made of path characters yields nothing.
    EXPECT_EQ(AssistantDownloader::safeType(QStringLiteral("pdf?x=1")), QStringLiteral("pdf"));
    EXPECT_EQ(AssistantDownloader::safeType(QStringLiteral("/../x")), QString());
}

TEST(AssistantDownloader, DescribesEachKindOfMessageBody) {
    // Header values are turned into text, so 3 arrives as "3". Content-Type application/json is
    // added, and the whole object, ids included, becomes the indented POST body.
    QJsonObject posted{
        {"data", QJsonObject{{"url", "https://files.example/export"},
                             {"headers", QJsonObject{{"Authorization", "Bearer t"}, {"X-Page", 3}}}}},
        {"ids", QJsonArray{1, 2}}};
    const AssistantDownloader::Request object = AssistantDownloader::describe(posted);
    EXPECT_EQ(object.address, QStringLiteral("https://files.example/export"));
    EXPECT_EQ(object.method, "POST");
    EXPECT_EQ(object.body, QJsonDocument(posted).toJson(QJsonDocument::Indented));
    EXPECT_TRUE(object.headers.contains(qMakePair(QByteArray("Authorization"), QByteArray("Bearer t"))));
    EXPECT_TRUE(object.headers.contains(qMakePair(QByteArray("X-Page"), QByteArray("3"))));
    EXPECT_TRUE(
        object.headers.contains(qMakePair(QByteArray("Content-Type"), QByteArray("application/json"))));
    posted.remove(QStringLiteral("ids"));
    // Without ids the same message gets an empty body.
    EXPECT_TRUE(AssistantDownloader::describe(posted).body.isEmpty());

    struct Case {
        const char *body;
        const char *address;
        const char *name;
        const char *type;
    };
    // String messages are all GET. A plain or data address is used as given, with a type only for
    // data addresses. JSON with filename and pdf takes pdf as the address and splits the name at
    // its last dot, so "季度.报告.pdf" becomes name "季度.报告" and type "pdf". "readme" has no dot and so
    // has no type. Anything else yields an empty address.
    const Case cases[] = {
        {"https://files.example/a.pdf", "https://files.example/a.pdf", "", ""},
        {"data:image/png;base64,AA", "data:image/png;base64,AA", "", "png"},
        {R"({"filename":"季度.报告.pdf","pdf":"https://files.example/q"})", "https://files.example/q",
         "季度.报告", "pdf"},
        {R"({"filename":"readme","pdf":"https://files.example/r"})", "https://files.example/r", "readme", ""},
        {"not json", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        const AssistantDownloader::Request request = AssistantDownloader::describe(QString::fromUtf8(c.body));
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.address, QString::fromUtf8(c.address));
        EXPECT_EQ(request.name, QString::fromUtf8(c.name));
        EXPECT_EQ(request.type, QString::fromUtf8(c.type));
    }
}

TEST(AssistantDownloader, DecodesDataAddressesUpToTheLimit) {
    EXPECT_EQ(AssistantDownloader::decodeDataUrl(QStringLiteral("data:image/gif;base64,R0lGODlh")),
              QByteArray("GIF89a"));
    EXPECT_EQ(AssistantDownloader::decodeDataUrl(QStringLiteral("data:text/plain,a%20b%E6%8A%A5")),
              QByteArray("a b\xe6\x8a\xa5"));
    // Percent escapes are undone before base64 decoding, and the escaped line break inside the
    // base64 text does not spoil the result.
    EXPECT_EQ(AssistantDownloader::decodeDataUrl(QStringLiteral("data:;base64,R0lG%0AODlh")),
              QByteArray("GIF89a"));
    // An invalid base64 character fails, as does a data address without a comma and any address
    // that is not data.
    EXPECT_FALSE(AssistantDownloader::decodeDataUrl(QStringLiteral("data:image/gif;base64,R0l*GODlh")));
    EXPECT_FALSE(AssistantDownloader::decodeDataUrl(QStringLiteral("data:no comma")));
    EXPECT_FALSE(AssistantDownloader::decodeDataUrl(QStringLiteral("https://x.example/,a")));

    // The limit counts decoded bytes. 12 bytes are 16 base64 characters and pass, while 13 bytes
    // (20 characters) fail. A plain body of 13 characters fails in the same way.
    const QString atLimit =
        QStringLiteral("data:;base64,") + QString::fromLatin1(QByteArray(12, 'x').toBase64());
    EXPECT_EQ(AssistantDownloader::decodeDataUrl(atLimit, 12), QByteArray(12, 'x'));
    const QString overLimit =
        QStringLiteral("data:;base64,") + QString::fromLatin1(QByteArray(13, 'x').toBase64());
    EXPECT_FALSE(AssistantDownloader::decodeDataUrl(overLimit, 12));
    EXPECT_FALSE(
        AssistantDownloader::decodeDataUrl(QStringLiteral("data:,") + QString(13, QLatin1Char('x')), 12));
}

class AssistantDownloaderFlow : public ::testing::Test {
protected:
    // With no proxy, requests reach the local peer directly.
    AssistantDownloaderFlow() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    QString saved(const QString &name) const { return folder.filePath(name); }
    QByteArray contents(const QString &path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Both counts are totals since the test began, so later calls pass running sums rather than
    // increments.
    bool waitForOutcome(qsizetype requests, qsizetype toastCount) {
        return waitUntil(
            [&] { return dialogs.requests().size() >= requests && toasts.size() >= toastCount; });
    }

    QTemporaryDir folder;
    QNetworkAccessManager network;
    RecordingFileDialogs dialogs;
    QStringList toasts;
    // Declared after folder, network, dialogs and toasts because it is built from them. Suggested
    // paths are made inside folder.path().
    AssistantDownloader downloader{network, dialogs, [this](const QString &text) { toasts.append(text); },
                                   folder.path(), [] { return nullptr; }};
    AssistantPagePeer peer;
};

TEST_F(AssistantDownloaderFlow, DataAddressIsOfferedWithItsTypeAndWrittenWhereChosen) {
    downloader.downloadFile(QStringLiteral("data:image/gif;base64,R0lGODlh"));
    // Data addresses are decoded at once, so the dialog is already recorded without any waiting.
    ASSERT_EQ(dialogs.requests().size(), 1);
    // The message carries no name, so "Unknown" is used with the decoded type.
    EXPECT_EQ(dialogs.requests()[0].suggestedPath, saved(QStringLiteral("Unknown.gif")));
    EXPECT_EQ(dialogs.requests()[0].type, QStringLiteral("gif"));
    dialogs.answer(saved(QStringLiteral("chosen.gif")));
    EXPECT_EQ(contents(saved(QStringLiteral("chosen.gif"))), QByteArray("GIF89a"));

    // Cancelled: nothing is written.
    downloader.downloadFile(QStringLiteral("data:text/plain,hello"));
    ASSERT_EQ(dialogs.requests().size(), 2);
    // An empty answer means the user cancelled. Only the earlier file exists, and cancelling is
    // not treated as a failure, so no toast appears.
    dialogs.answer(QString());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("chosen.gif")});
    EXPECT_TRUE(toasts.isEmpty());
}

// A fetch goes over the network, so the dialog appears only later and each step waits for its
// outcome.
TEST_F(AssistantDownloaderFlow, FetchedFileTakesTheServersNameWhenThePageGaveNoType) {
    peer.serve(
        QStringLiteral("/export"),
        {200,
         "application/pdf",
         {{"Content-Disposition", "attachment; filename*=UTF-8''%E5%AD%A3%E5%BA%A6.%E6%8A%A5%E5%91%8A.pdf"}},
         "%PDF-1.4"});
    peer.serve(QStringLiteral("/plain.txt"), {200, "text/plain", {}, "plain"});

    downloader.downloadFile(peer.baseUrl() + QStringLiteral("/export"));
    ASSERT_TRUE(waitForOutcome(1, 0));
    // The filename* form is percent-decoded UTF-8 and kept whole, inner dot included, with the
    // type taken from its last dot.
    EXPECT_EQ(dialogs.requests()[0].suggestedPath, saved(QStringLiteral("季度.报告.pdf")));
    EXPECT_EQ(dialogs.requests()[0].type, QStringLiteral("pdf"));
    dialogs.answer(saved(QStringLiteral("q.pdf")));
    EXPECT_EQ(contents(saved(QStringLiteral("q.pdf"))), QByteArray("%PDF-1.4"));

    // Without a name from the server the address's last segment serves.
    downloader.downloadFile(peer.baseUrl() + QStringLiteral("/plain.txt"));
    ASSERT_TRUE(waitForOutcome(2, 0));
    EXPECT_EQ(dialogs.requests()[1].suggestedPath, saved(QStringLiteral("plain.txt")));
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(AssistantDownloaderFlow, PostedDescriptionSendsItsHeadersAndBody) {
    peer.serve(QStringLiteral("/export"), {200,
                                           "application/octet-stream",
                                           {{"Content-Disposition", "attachment; filename=\"list.xlsx\""}},
                                           "PK"});
    const QJsonObject posted{{"data", QJsonObject{{"url", peer.baseUrl() + "/export"},
                                                  {"headers", QJsonObject{{"X-Token", "t1"}}}}},
                             {"ids", QJsonArray{7}}};
    // The body is parsed back and compared to the posted object. The peer sees the extra header
    // and the JSON content type.
    downloader.downloadFile(posted);
    ASSERT_TRUE(waitForOutcome(1, 0));
    ASSERT_EQ(peer.requests().size(), 1);
    const AssistantPagePeer::Request &request = peer.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.value("x-token"), "t1");
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(QJsonDocument::fromJson(request.body).object(), posted);
    // The quoted filename from the server names the file.
    EXPECT_EQ(dialogs.requests()[0].suggestedPath, saved(QStringLiteral("list.xlsx")));
}

TEST_F(AssistantDownloaderFlow, FailuresShowTheToastAndOfferNothing) {
    peer.serve(QStringLiteral("/empty"), {200, "text/plain", {}, ""});
    const QString failed = XLTLocalizedString::xltAppLocalizedString("下载失败");
    struct Case {
        const char *name;
        QJsonValue body;
    };
    // Some cases fail at once and some only after the server answers, such as a 404 or an empty
    // body. Waiting for one more toast each time covers both.
    const Case cases[] = {
        {"no address", QJsonValue(QStringLiteral("{}"))},
        {"not a message", QJsonValue(42)},
        {"missing on the server", QJsonValue(peer.baseUrl() + QStringLiteral("/missing.pdf"))},
        {"no bytes", QJsonValue(peer.baseUrl() + QStringLiteral("/empty"))},
        {"file address", QJsonValue(QStringLiteral(R"({"filename":"a.txt","pdf":"file:///etc/passwd"})"))},
        {"malformed data", QJsonValue(QStringLiteral("data:image/png;base64,***"))},
    };
    qsizetype expected = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        downloader.downloadFile(c.body);
        ++expected;
        ASSERT_TRUE(waitForOutcome(0, expected));
        EXPECT_EQ(toasts.last(), failed);
    }
    // No case, including the refused file address, ever reaches a save dialog.
    EXPECT_TRUE(dialogs.requests().isEmpty());
}

TEST_F(AssistantDownloaderFlow, AFailedWriteKeepsNothingAndSaysSo) {
    downloader.downloadFile(QStringLiteral("data:text/plain,hello"));
    ASSERT_EQ(dialogs.requests().size(), 1);
    // Missing parent folders are not created. The write fails, and the check below shows no
    // partial file or folder is left behind.
    dialogs.answer(folder.filePath(QStringLiteral("no/such/folder/hello.txt")));
    EXPECT_EQ(toasts, QStringList{XLTLocalizedString::xltAppLocalizedString("下载失败")});
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(AssistantDownloaderFlow, OneDownloadAtATime) {
    const QString failed = XLTLocalizedString::xltAppLocalizedString("下载失败");
    peer.serve(QStringLiteral("/a.txt"), {200, "text/plain", {}, "a"});

    // A page posting in a loop gets one dialog, and the failure toast for every other post.
    for (int i = 0; i < 50; ++i)
        downloader.downloadFile(QStringLiteral("data:text/plain,hello"));
    downloader.downloadFile(peer.baseUrl() + QStringLiteral("/a.txt"));
    // The first data post opens a dialog and holds the downloader. Each later post, and the fetch,
    // is refused on the spot, giving 49 + 1 = 50 toasts, and the fetch is never sent.
    ASSERT_EQ(dialogs.requests().size(), 1);
    EXPECT_EQ(toasts, QStringList(50, failed));
    EXPECT_TRUE(downloader.busy());
    EXPECT_TRUE(peer.requests().isEmpty());

    // Cancelling the dialog frees the way; a fetch under way holds it until its dialog is answered.
    dialogs.answer(QString());
    EXPECT_FALSE(downloader.busy());
    // The fetch takes the hold before any reply arrives, so the data post right after it gets
    // toast 51 without waiting.
    downloader.downloadFile(peer.baseUrl() + QStringLiteral("/a.txt"));
    downloader.downloadFile(QStringLiteral("data:text/plain,hello"));
    EXPECT_EQ(toasts.size(), 51);
    ASSERT_TRUE(waitForOutcome(2, 51));
    EXPECT_EQ(dialogs.requests()[1].suggestedPath, saved(QStringLiteral("a.txt")));
    dialogs.answer(saved(QStringLiteral("a.txt")));
    EXPECT_EQ(contents(saved(QStringLiteral("a.txt"))), QByteArray("a"));

    // A failed fetch frees the way too.
    downloader.downloadFile(peer.baseUrl() + QStringLiteral("/missing"));
    ASSERT_TRUE(waitForOutcome(2, 52));
    EXPECT_FALSE(downloader.busy());
    downloader.downloadFile(QStringLiteral("data:text/plain,hello"));
    EXPECT_EQ(dialogs.requests().size(), 3);
    EXPECT_EQ(toasts.size(), 52);
}

} // namespace
