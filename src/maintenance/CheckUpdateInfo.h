#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class MVCheckUpdateWindow;
class MVUserInfoData;
class QNetworkAccessManager;

// The application's own update check: downloads the release feed, compares its version with
// the running one and offers the newer version in the update window. Main thread only; the
// download never blocks it.
class CheckUpdateInfo : public QObject {
    Q_OBJECT
public:
    // Opens the feed's address; false when the desktop could not.
    using UrlOpener = std::function<bool(const QUrl &url)>;

    // The feed's values.
    struct Feed {
        QString version;
        QString url;
        QString Content;
        QString Title;
        QString underReview;
    };

    // On the configured feed address, the running version and the shared preferences.
    static CheckUpdateInfo *sharedManager();

    // `prefs` must outlive the instance.
    CheckUpdateInfo(QUrl feedUrl, QString currentVersion, MVUserInfoData *prefs, UrlOpener opener,
                    QObject *parent = nullptr);
    ~CheckUpdateInfo() override;

    // Starts a check and returns at once; checkFinished() follows when it ended, whatever the outcome.
    void checkVersion();

    // Results of the last completed check.
    bool getNewVersion() const { return m_getNewVersion; }
    bool ReviewBool() const { return m_ReviewBool; }
    QString theNewVersion() const { return m_theNewVersion; }
    const Feed &feed() const { return m_feed; }
    QString AppStoreURL() const { return m_feed.url; }
    QString currentVersion() const { return m_currentVersion; }

    // The server version is newer than the running one.
    bool compareVersionWithServerVersin(const QString &serverVersion) const;
    static bool isNewerVersion(const QString &runningVersion, const QString &serverVersion);

    // Parses a feed document; nothing when it is not well-formed XML, has no version, or
    // names an address that is not http(s).
    static std::optional<Feed> parseFeed(const QByteArray &document);

    void showCheckUpdateWindow();
    // Created on first use.
    MVCheckUpdateWindow *checkUpdateWindow() const;

    void noUpdateAction();
    void gotoUpdateAction();

signals:
    void checkFinished();

private:
    void takeFeed(const Feed &feed);

    QUrl m_feedUrl;
    QString m_currentVersion;
    MVUserInfoData *m_prefs;
    UrlOpener m_opener;
    QNetworkAccessManager *m_network = nullptr;
    Feed m_feed;
    bool m_getNewVersion = false;
    bool m_ReviewBool = false;
    QString m_theNewVersion;
    QPointer<MVCheckUpdateWindow> m_checkUpdateWindow;
};
