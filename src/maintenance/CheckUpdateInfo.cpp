/*
 * Runs the update check. checkVersion() fetches the feed without blocking, parseFeed() turns its
 * XML into a Feed, and takeFeed() stores the result and compares versions through
 * isNewerVersion(). When the version is newer and was not dismissed, showCheckUpdateWindow()
 * offers it. The window's two signals come back to noUpdateAction(), which stores the version so
 * it is not offered again, and gotoUpdateAction(), which opens the feed's address through the
 * injected opener and warns when that fails. Results stay in the members until a later successful
 * check overwrites them.
 */
#include "maintenance/CheckUpdateInfo.h"

#include "app/MVUserInfoData.h"
#include "app/ServiceConfig.h"
#include "app/ServiceNetworkAccess.h"
#include "app/XLTLocalizedString.h"
#include "maintenance/MVCheckUpdateWindow.h"
#include "platform/desktop/DesktopOpener.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QXmlStreamReader>
#include <limits>

Q_LOGGING_CATEGORY(lcUpdate, "tarvo.maintenance")

namespace {
// A release feed is a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaxFeedBytes = 1 << 20;
// Given to setTransferTimeout, so a transfer that moves no data for 20 seconds is aborted and
// still ends in the finished handler as an error.
constexpr int kFeedTimeoutMs = 20'000;
} // namespace

// The QPointer empties when the instance is destroyed, for example with its parent, the
// application object. A later call then builds a new instance instead of returning a dangling
// pointer.
CheckUpdateInfo *CheckUpdateInfo::sharedManager() {
    static QPointer<CheckUpdateInfo> instance;
    if (!instance) {
        instance = new CheckUpdateInfo(
            QUrl(ServiceConfig::shared().value(QStringLiteral("update_feed_url"))),
            QStringLiteral(TARVO_VERSION), MVUserInfoData::sharedMVUserInfoData(),
            [](const QUrl &url) { return DesktopOpener::shared().openUrl(url); },
            QCoreApplication::instance());
    }
    return instance;
}

CheckUpdateInfo::CheckUpdateInfo(QUrl feedUrl, QString currentVersion, MVUserInfoData *prefs,
                                 UrlOpener opener, QObject *parent)
    : QObject(parent), m_feedUrl(std::move(feedUrl)), m_currentVersion(std::move(currentVersion)),
      m_prefs(prefs), m_opener(std::move(opener)) {}

// The window is created without a parent, so this object deletes it. The QPointer is null when the
// window is already gone, which makes the delete do nothing.
CheckUpdateInfo::~CheckUpdateInfo() {
    delete m_checkUpdateWindow;
}

MVCheckUpdateWindow *CheckUpdateInfo::checkUpdateWindow() const {
    return m_checkUpdateWindow;
}

void CheckUpdateInfo::checkVersion() {
    // An unset or invalid feed address sends no request, so checkFinished() is not emitted either.
    if (!m_feedUrl.isValid() || m_feedUrl.isEmpty())
        return;
    // Made on the first check and reused for later ones; as a child of this object it is destroyed
    // with it.
    if (!m_network)
        m_network = new ServiceNetworkAccess(this);
    QNetworkRequest request(m_feedUrl);
    request.setTransferTimeout(kFeedTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    // downloadProgress reports the bytes received so far. Once they pass 1 MiB (1,048,576 bytes)
    // the reply is aborted, which finishes it with an error and so runs the handler below.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxFeedBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // deleteLater rather than delete, because the handler still reads the reply and the reply
        // is still emitting the signal that called it.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            qCInfo(lcUpdate) << "update feed not reachable:" << reply->errorString();
        } else if (const std::optional<Feed> feed = parseFeed(reply->readAll())) {
            takeFeed(*feed);
        } else {
            qCWarning(lcUpdate) << "update feed is not a usable release document";
        }
        emit checkFinished();
    });
}

std::optional<CheckUpdateInfo::Feed> CheckUpdateInfo::parseFeed(const QByteArray &document) {
    Feed feed;
    QXmlStreamReader xml(document);
    QString currentElementName;
    bool sawElement = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            currentElementName = xml.name().toString();
            sawElement = true;
            break;
        case QXmlStreamReader::EndElement:
            currentElementName.clear();
            break;
        case QXmlStreamReader::Characters: {
            const QString text = xml.text().toString();
            if (currentElementName == QLatin1String("version"))
                feed.version = text;
            else if (currentElementName == QLatin1String("url"))
                feed.url = text;
            else if (currentElementName == QLatin1String("Title"))
                feed.Title = text;
            else if (currentElementName == QLatin1String("underReview"))
                feed.underReview = text;
            else if (currentElementName == QLatin1String("Content"))
                feed.Content += text;
            break;
        }
        default:
            break;
        }
    }
    // Malformed XML, and input without a single element, such as an empty document, both give
    // nothing.
    if (xml.hasError() || !sawElement)
        return std::nullopt;
    feed.version = feed.version.trimmed();
    feed.url = feed.url.trimmed();
    // A '#' in the notes becomes a line break before they are shown, so "Fixes#More" shows as two
    // lines.
    feed.Content.replace(QLatin1Char('#'), QLatin1Char('\n'));
    if (feed.version.isEmpty())
        return std::nullopt;
    // The button opens this address, so only a web address is accepted.
    const QUrl url(feed.url, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) ||
        url.host().isEmpty())
        return std::nullopt;
    return feed;
}

void CheckUpdateInfo::takeFeed(const Feed &feed) {
    m_feed = feed;
    // Any nonzero integer means under review; text that is not an integer, such as "yes", gives 0
    // from toInt and counts as false.
    m_ReviewBool = feed.underReview.trimmed().toInt() != 0;
    // Only a newer version sets these members. An equal or older one leaves getNewVersion and
    // theNewVersion as the previous check left them.
    if (compareVersionWithServerVersin(feed.version)) {
        m_getNewVersion = true;
        m_theNewVersion = feed.version;
        // The window is skipped only when this exact version string was dismissed; a later version
        // string shows it again.
        if (m_prefs->NoRemindVersion() != feed.version)
            showCheckUpdateWindow();
    }
}

namespace {
// The number a version component starts with ("1-rc1" and "2b" count as 1 and 2), as the
// firmware feed reads its versions.
qint64 leadingInteger(const QString &text) {
    // Digits are read up to the first non-digit, so empty or non-numeric text gives 0. Example: "
    // 12b" trims to "12b" and gives 12.
    const QString trimmed = text.trimmed();
    qint64 value = 0;
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        const int digit = c.unicode() - '0';
        // value > (max - digit) / 10 tests, before multiplying, whether value * 10 + digit would
        // pass the qint64 maximum. If it would, the value sticks at that maximum.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value;
}
} // namespace

bool CheckUpdateInfo::isNewerVersion(const QString &runningVersion, const QString &serverVersion) {
    QStringList running = runningVersion.split(QLatin1Char('.'));
    QStringList server = serverVersion.split(QLatin1Char('.'));
    while (running.size() < server.size())
        running.append(QStringLiteral("0"));
    while (server.size() < running.size())
        server.append(QStringLiteral("0"));
    for (qsizetype i = 0; i < running.size(); ++i) {
        const qint64 mine = leadingInteger(running.at(i));
        const qint64 theirs = leadingInteger(server.at(i));
        if (mine < theirs)
            return true;
        if (mine > theirs)
            return false;
    }
    return false;
}

bool CheckUpdateInfo::compareVersionWithServerVersin(const QString &serverVersion) const {
    return isNewerVersion(m_currentVersion, serverVersion);
}

// The window is made once, without a parent, and reused. Its signals are connected only when it is
// created, so offering a version again does not connect them twice. Each call refills the texts
// from the stored feed and brings the window forward.
void CheckUpdateInfo::showCheckUpdateWindow() {
    if (!m_checkUpdateWindow) {
        m_checkUpdateWindow = new MVCheckUpdateWindow;
        connect(m_checkUpdateWindow, &MVCheckUpdateWindow::noUpdateRequested, this,
                &CheckUpdateInfo::noUpdateAction);
        connect(m_checkUpdateWindow, &MVCheckUpdateWindow::gotoUpdateRequested, this,
                &CheckUpdateInfo::gotoUpdateAction);
    }
    m_checkUpdateWindow->showRelease(m_feed.version, m_currentVersion, m_feed.Content);
    m_checkUpdateWindow->show();
    m_checkUpdateWindow->raise();
    m_checkUpdateWindow->activateWindow();
}

void CheckUpdateInfo::noUpdateAction() {
    // Storing the version makes takeFeed skip the window on every later check that reports the
    // same version string.
    m_prefs->setNoRemindVersion(m_feed.version);
    if (m_checkUpdateWindow)
        m_checkUpdateWindow->close();
}

void CheckUpdateInfo::gotoUpdateAction() {
    // The address was accepted as http(s) with a host when the feed was parsed.
    const QUrl url(m_feed.url);
    // A missing opener counts as a failure and gets the same warning.
    if (m_opener && m_opener(url))
        return;
    qCWarning(lcUpdate) << "could not open the update address";
    // The alert's parent is the update window, or none when that window is gone. It deletes itself
    // on close, and open() returns at once instead of blocking as exec() would.
    auto *alert = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tarvo"),
                                  XLTLocalizedString::xltAppLocalizedString("无法打开更新地址"),
                                  QMessageBox::Ok, m_checkUpdateWindow);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->open();
}
