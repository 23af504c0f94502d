/*
 * Finds out whether the feed offers newer firmware for the mouse, and keeps a copy of that image,
 * verified against the feed's MD5, in the file manager's folder. A check fetches the feed document
 * picked by the mouse's device type, compares versions, then inspects or downloads the image. File
 * work runs on a one-thread pool whose results come back queued to this object, so each stage
 * starts only after the previous one has reported. Every run that finds a feed address ends in
 * finish, which records the offer and emits checkFinished.
 */
#include "firmware/firmwareCheckUpdateInfo.h"

#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/ServiceConfig.h"
#include "app/ServiceNetworkAccess.h"
#include "firmware/FirmwareLog.h"
#include "maintenance/MVSanboxFileManager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <array>
#include <limits>

namespace {

// Feed documents by the mouse's dualModeDeviceType.
constexpr std::array<std::pair<quint64, const char *>, 5> kFeedDocuments{{
    {1, "ota_RA1.xml"},
    {2, "ota_RA2.xml"},
    {3, "ota_RA3.xml"},
    {4, "ota_RA4.xml"},
    {5, "ota_RA5.xml"},
}};

constexpr char kImageSuffix[] = ".bin";
// Counted in UTF-8 bytes, so 100 three-byte characters (300 bytes) are refused.
constexpr qsizetype kMaxFileNameBytes = 255;

QString md5Hex(QByteArrayView bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Empty when the file cannot be read.
QString fileMd5Hex(const QString &path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The file is hashed by streaming it in; failing to open or read it gives an empty string.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

bool sameDigest(const QString &actual, const QString &expected) {
    // An empty actual digest never matches, so an unreadable file fails even against an empty
    // expected digest.
    return !actual.isEmpty() && actual.compare(expected, Qt::CaseInsensitive) == 0;
}

} // namespace

// Created on the first call from the configured feed folder, the user's mouse record and the file
// manager, and never destroyed.
firmwareCheckUpdateInfo *firmwareCheckUpdateInfo::sharedManager() {
    static firmwareCheckUpdateInfo *const instance = new firmwareCheckUpdateInfo(
        ServiceConfig::shared().value(QStringLiteral("firmware_feed_url")),
        *MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem(), *MVSanboxFileManager::sharedManager());
    return instance;
}

firmwareCheckUpdateInfo::firmwareCheckUpdateInfo(QString feedFolder, const MVMouseInfoItem &mouse,
                                                 const MVSanboxFileManager &files, QObject *parent)
    : QObject(parent), m_feedFolder(std::move(feedFolder)), m_mouse(mouse), m_files(files),
      m_network(new ServiceNetworkAccess(this)) {
    while (m_feedFolder.endsWith(QLatin1Char('/')))
        m_feedFolder.chop(1);
    // With one thread, the jobs run one at a time in the order they are started.
    m_worker.setMaxThreadCount(1);
}

firmwareCheckUpdateInfo::~firmwareCheckUpdateInfo() {
    // Worker jobs name this object as the receiver of their results.
    m_worker.waitForDone();
}

template <typename Work, typename Done> void firmwareCheckUpdateInfo::inBackground(Work work, Done done) {
    // work runs on the worker thread; its result is copied into a queued call, so done runs on
    // this object's thread.
    m_worker.start([this, work = std::move(work), done = std::move(done)]() mutable {
        auto result = work();
        QMetaObject::invokeMethod(
            this, [done = std::move(done), result]() mutable { done(result); }, Qt::QueuedConnection);
    });
}

QUrl firmwareCheckUpdateInfo::feedAddress() const {
    // No folder, or a device type outside 1 to 5, gives an empty URL, which checkVersion reports
    // as NoFeed; type 3 gives the folder plus "/ota_RA3.xml".
    if (m_feedFolder.isEmpty())
        return {};
    for (const auto &[type, document] : kFeedDocuments) {
        if (type == m_mouse.dualModeDeviceType())
            return QUrl(m_feedFolder + QLatin1Char('/') + QLatin1String(document));
    }
    return {};
}

// Reads optional spaces, one sign and decimal digits, and ignores the rest: "  +12abc" gives 12,
// "-7" gives -7, and "v3" gives 0.
qint64 firmwareCheckUpdateInfo::leadingInteger(const QString &text) {
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+')))
        negative = text[at++] == QLatin1Char('-');
    qint64 value = 0;
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    for (; at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); ++at) {
        const int digit = text[at].unicode() - '0';
        // Saturates instead of overflowing: once the next digit would pass the qint64 maximum, the
        // value stays at that maximum.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return negative ? -value : value;
}

bool firmwareCheckUpdateInfo::compareVersionWithServerVersin(const QString &serverVersion) const {
    // Only the leading integers are compared: "1.9" against "2.0" is newer, but "1.9" against
    // "1.10" is not, since both read 1.
    return leadingInteger(m_mouse.softwareVersion()) < leadingInteger(serverVersion);
}

std::optional<firmwareCheckUpdateInfo::Feed> firmwareCheckUpdateInfo::parseFeed(QByteArrayView document) {
    QXmlStreamReader xml(document.toByteArray());
    Feed feed;
    // Points at the field whose element is open; any other start element or any end element unsets
    // it, so text from other elements is not collected.
    QString *current = nullptr;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = xml.name();
            current = name == QLatin1String("version") ? &feed.version
                      : name == QLatin1String("url")   ? &feed.url
                      : name == QLatin1String("md5")   ? &feed.md5
                                                       : nullptr;
            // A later element of the same name replaces the earlier one.
            if (current)
                current->clear();
            break;
        }
        case QXmlStreamReader::Characters:
            // One element's text may come in pieces (CDATA sections); they belong together.
            if (current)
                current->append(xml.text());
            break;
        case QXmlStreamReader::EndElement:
            current = nullptr;
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        return std::nullopt;
    // Trimming happens after the text is collected, so an element holding only whitespace reads as
    // empty and fails feedArrived's check.
    feed.version = feed.version.trimmed();
    feed.url = feed.url.trimmed();
    feed.md5 = feed.md5.trimmed();
    return feed;
}

std::optional<QString> firmwareCheckUpdateInfo::imageFileName(const QUrl &address) {
    if (!address.isValid())
        return std::nullopt;
    // Split before decoding, so that an encoded "/" stays inside the name and refuses it.
    const QString encodedPath = address.path(QUrl::FullyEncoded);
    const QString name =
        QUrl::fromPercentEncoding(encodedPath.mid(encodedPath.lastIndexOf(QLatin1Char('/')) + 1).toLatin1());
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')) ||
        name.toUtf8().size() > kMaxFileNameBytes)
        return std::nullopt;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    return name;
}

void firmwareCheckUpdateInfo::checkVersion(CheckCallBack callBack) {
    // The newest callback is stored even while a check runs, so it is the one finish calls.
    m_checkCallBack = std::move(callBack);
    if (m_checking) {
        qCInfo(lcFirmware) << "firmware check already running";
        return;
    }
    const QUrl address = feedAddress();
    if (address.isEmpty()) {
        // Emitted directly, not through finish, so m_offer keeps its previous value.
        emit checkFinished(Outcome::NoFeed);
        return;
    }
    m_checking = true;
    m_checkedDeviceType = m_mouse.dualModeDeviceType();
    m_checkedVersion = m_mouse.softwareVersion();
    m_downloadedAgain = false;
    m_tooLarge = false;
    // Nothing carries over from an earlier feed, so a document lacking a field cannot pair a new
    // version with an old image.
    m_feed = Feed();
    m_imageAddress.clear();
    m_fileName.clear();
    QNetworkReply *reply = get(address, m_limits.maxFeedBytes);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { feedArrived(reply); });
}

QNetworkReply *firmwareCheckUpdateInfo::get(const QUrl &address, qint64 cap) {
    QNetworkRequest request(address);
    // Redirects are followed unless they go from https to http, up to maxRedirects.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    request.setTransferTimeout(m_limits.transferTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    // Aborts at most once per check: the first size above cap sets m_tooLarge, and the reply then
    // finishes with an error.
    const auto refuseAbove = [this, reply, cap](qint64 size) {
        if (size > cap && !m_tooLarge) {
            m_tooLarge = true;
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, refuseAbove] {
        // A missing Content-Length reads as 0 and passes; downloadProgress still stops an
        // oversized body as it arrives.
        refuseAbove(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [refuseAbove](qint64 received, qint64) { refuseAbove(received); });
    return reply;
}

namespace {
// Whether the reply brought a complete 2xx answer.
bool succeeded(QNetworkReply *reply) {
    // A reply without an HTTP status reads as 0 and fails, as does any status outside 200 to 299.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        qCWarning(lcFirmware) << "firmware download failed:" << reply->url().toDisplayString() << status
                              << reply->errorString();
        return false;
    }
    return true;
}
} // namespace

void firmwareCheckUpdateInfo::feedArrived(QNetworkReply *reply) {
    reply->deleteLater();
    // Checked before succeeded, because the abort also sets an error that would otherwise be
    // reported as FeedUnavailable.
    if (m_tooLarge)
        return finish(Outcome::TooLarge);
    if (!succeeded(reply))
        return finish(Outcome::FeedUnavailable);
    const std::optional<Feed> feed = parseFeed(reply->readAll());
    if (!feed || feed->version.isEmpty() || feed->url.isEmpty() || feed->md5.isEmpty()) {
        qCWarning(lcFirmware) << "firmware feed unusable:" << reply->url().toDisplayString();
        return finish(Outcome::FeedInvalid);
    }
    m_feed = *feed;
    if (!compareVersionWithServerVersin(m_feed.version)) {
        qCInfo(lcFirmware) << "firmware" << m_mouse.softwareVersion() << "is current; feed has"
                           << m_feed.version;
        return finish(Outcome::NotNewer);
    }
    // Relative to where the document came from, after redirects.
    const QUrl address = reply->url().resolved(QUrl(m_feed.url));
    const std::optional<QString> name = imageFileName(address);
    const QString scheme = address.scheme().toLower();
    if (!name || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(lcFirmware) << "firmware image address refused:" << m_feed.url;
        return finish(Outcome::UnsafeImageAddress);
    }
    useImage(address, *name);
}

void firmwareCheckUpdateInfo::useImage(const QUrl &address, const QString &fileName) {
    const std::optional<QString> path = m_files.getAFilePathBasedOnAFileName(fileName);
    if (!path)
        return finish(Outcome::WriteFailed);
    m_imageAddress = address;
    m_fileName = fileName;
    m_binFilePath = *path;
    inBackground(
        [path = *path, md5 = m_feed.md5] {
            const QFileInfo file(path);
            // A link whose target is missing reports exists() as false, so the isSymLink test
            // sends it on to be removed rather than treated as missing.
            if (!file.exists() && !file.isSymLink())
                return LocalImage::Missing;
            if (file.isFile() && sameDigest(fileMd5Hex(path), md5))
                return LocalImage::Matches;
            // A damaged image, or anything else under its name, is replaced.
            if (file.isDir() && !file.isSymLink())
                return LocalImage::Unusable;
            // Anything left, such as a file with another digest or a link to a folder, is removed;
            // a failed removal gives Unusable.
            return QFile::remove(path) ? LocalImage::Replaced : LocalImage::Unusable;
        },
        [this](LocalImage state) { localImageInspected(state); });
}

// Replaced counts the next download as the second try, so one digest mismatch then ends the check;
// Missing allows one retry.
void firmwareCheckUpdateInfo::localImageInspected(LocalImage state) {
    switch (state) {
    case LocalImage::Matches:
        return cleanUpAndFinish(Outcome::Offered);
    case LocalImage::Unusable:
        return cleanUpAndFinish(Outcome::WriteFailed);
    case LocalImage::Replaced:
        qCInfo(lcFirmware) << "local firmware image did not match its digest; downloading it again";
        m_downloadedAgain = true;
        return download();
    case LocalImage::Missing:
        return download();
    }
}

void firmwareCheckUpdateInfo::download() {
    QNetworkReply *reply = get(m_imageAddress, m_limits.maxImageBytes);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { imageArrived(reply); });
}

void firmwareCheckUpdateInfo::imageArrived(QNetworkReply *reply) {
    reply->deleteLater();
    if (m_tooLarge)
        return cleanUpAndFinish(Outcome::TooLarge);
    // Only a size, transport or HTTP failure ends the check here; the body is verified and stored
    // on the worker thread.
    if (!succeeded(reply))
        return cleanUpAndFinish(Outcome::DownloadFailed);
    enum class Stored { Written, Mismatch, Failed };
    inBackground(
        [image = reply->readAll(), path = m_binFilePath, md5 = m_feed.md5] {
            // Only a verified image lands under its name.
            if (!sameDigest(md5Hex(image), md5))
                return Stored::Mismatch;
            // The parent folder is created if needed. QSaveFile writes a temporary file and
            // renames it over the name only on commit, so a failed write leaves no partial image.
            QDir().mkpath(QFileInfo(path).absolutePath());
            // A link in its place would carry the write out of the folder.
            if (QFileInfo(path).isSymLink())
                QFile::remove(path);
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit())
                return Stored::Failed;
            return Stored::Written;
        },
        [this](Stored stored) {
            if (stored == Stored::Written)
                return cleanUpAndFinish(Outcome::Offered);
            if (stored == Stored::Failed)
                return cleanUpAndFinish(Outcome::WriteFailed);
            qCWarning(lcFirmware) << "downloaded firmware image does not match its digest";
            // A first mismatch downloads once more; a second one ends the check with
            // DigestMismatch.
            if (m_downloadedAgain)
                return cleanUpAndFinish(Outcome::DigestMismatch);
            m_downloadedAgain = true;
            download();
        });
}

// Sweeps the folder on the worker thread, then finishes with the outcome decided before the sweep.
void firmwareCheckUpdateInfo::cleanUpAndFinish(Outcome outcome) {
    // Older images go, whatever became of this one.
    inBackground(
        [files = &m_files, keep = m_fileName] {
            for (const QString &name : files->getAllFileNamesInDocument().value_or(QStringList())) {
                // The current image is kept, only names ending in .bin are considered, and folders
                // among them are left alone.
                if (name == keep || !name.endsWith(QLatin1String(kImageSuffix)))
                    continue;
                const QString path = files->getAFilePathBasedOnAFileName(name).value_or(QString());
                const QFileInfo entry(path);
                if (entry.isFile() || entry.isSymLink())
                    QFile::remove(path);
            }
            return true;
        },
        [this, outcome](bool) { finish(outcome); });
}

void firmwareCheckUpdateInfo::finish(Outcome outcome) {
    m_checking = false;
    qCInfo(lcFirmware) << "firmware check:" << outcome;
    // m_offer is replaced on every outcome, so a failed check withdraws an earlier offer; the
    // callback hears only of an offer.
    m_offer = outcome == Outcome::Offered
                  ? FirmwareOffer{m_binFilePath, m_feed.md5, m_checkedDeviceType, m_checkedVersion}
                  : FirmwareOffer();
    if (outcome == Outcome::Offered && m_checkCallBack)
        m_checkCallBack(true, m_binFilePath);
    emit checkFinished(outcome);
}
