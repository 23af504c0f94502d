#pragma once

#include "firmware/FirmwareOffer.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QUrl>
#include <functional>
#include <optional>

class MVMouseInfoItem;
class MVSanboxFileManager;
class QNetworkAccessManager;
class QNetworkReply;

// Learns from the maker's feed whether a newer firmware exists for the connected mouse's family,
// downloads the image into the Documents folder, checks its MD5 and hands its path to the
// caller. The network runs asynchronously on the main thread; hashing and file work on a
// worker thread; the callback on the main thread.
class firmwareCheckUpdateInfo : public QObject {
    Q_OBJECT
public:
    using CheckCallBack = std::function<void(bool hasNewVersion, const QString &binPath)>;

    // How a check ended; the callback only hears Offered.
    enum class Outcome {
        NoFeed,          // the mouse's family has no feed document
        FeedUnavailable, // transport or HTTP error, time-out, redirect refused
        FeedInvalid,     // not XML, or version, url or md5 missing
        NotNewer,
        UnsafeImageAddress, // not http(s), or its file name is not a plain file name
        DownloadFailed,
        TooLarge,       // the feed or the image exceeds its cap
        DigestMismatch, // also after downloading once more
        WriteFailed,
        Offered,
    };
    Q_ENUM(Outcome)

    struct Feed {
        QString version;
        QString url;
        QString md5;
    };

    struct Limits {
        qint64 maxFeedBytes = 64 * 1024;
        qint64 maxImageBytes = 16 * 1024 * 1024;
        // Without any data for this long a download fails.
        int transferTimeoutMs = 30'000;
        int maxRedirects = 5;
    };

    // The application's instance: the configured feed folder, the shared mouse record and
    // Documents folder.
    static firmwareCheckUpdateInfo *sharedManager();

    // feedFolder: the folder of the ota_RA<n>.xml documents. mouse and files must outlive this.
    firmwareCheckUpdateInfo(QString feedFolder, const MVMouseInfoItem &mouse,
                            const MVSanboxFileManager &files, QObject *parent = nullptr);
    ~firmwareCheckUpdateInfo() override;

    void setLimits(const Limits &limits) { m_limits = limits; }

    // Runs a check. callBack replaces the last one; while a check runs no other starts, and the
    // running one answers the newest callback. It is called at most once, on the main thread,
    // with true and the image's path when a newer, verified image is ready; never with false.
    void checkVersion(CheckCallBack callBack);
    bool isChecking() const { return m_checking; }

    // Whether the feed's version is above the mouse's firmware version (leading integers).
    bool compareVersionWithServerVersin(const QString &serverVersion) const;

    // The feed of the last check, and the image's local path.
    QString version() const { return m_feed.version; }
    QString url() const { return m_feed.url; }
    QString md5() const { return m_feed.md5; }
    QString binFilePath() const { return m_binFilePath; }
    // What the last check offered, whole; read it from within the callback.
    FirmwareOffer offer() const { return m_offer; }

    // The feed document of the mouse's family; empty when it has none.
    QUrl feedAddress() const;

    // The texts of the first-level-or-deeper "version", "url" and "md5" elements (the last
    // occurrence of each, trimmed; empty when missing). None when the document is not XML.
    static std::optional<Feed> parseFeed(QByteArrayView document);
    // The leading decimal integer of a text (spaces and a sign allowed before it), 0 without one.
    static qint64 leadingInteger(const QString &text);
    // The image's file name from its address: a plain file name, or none.
    static std::optional<QString> imageFileName(const QUrl &address);

signals:
    void checkFinished(firmwareCheckUpdateInfo::Outcome outcome);

private:
    enum class LocalImage { Matches, Missing, Replaced, Unusable };

    QNetworkReply *get(const QUrl &address, qint64 cap);
    void feedArrived(QNetworkReply *reply);
    void useImage(const QUrl &address, const QString &fileName);
    void localImageInspected(LocalImage state);
    void download();
    void imageArrived(QNetworkReply *reply);
    void cleanUpAndFinish(Outcome outcome);
    void finish(Outcome outcome);
    // Runs work on the worker thread, then done with its result on this object's thread.
    template <typename Work, typename Done> void inBackground(Work work, Done done);

    QString m_feedFolder;
    const MVMouseInfoItem &m_mouse;
    const MVSanboxFileManager &m_files;
    QNetworkAccessManager *m_network;
    Limits m_limits;
    CheckCallBack m_checkCallBack;
    bool m_checking = false;
    bool m_downloadedAgain = false;
    bool m_tooLarge = false;
    Feed m_feed;
    QUrl m_imageAddress;
    QString m_fileName;
    QString m_binFilePath;
    FirmwareOffer m_offer;
    // The mouse the running check is for.
    quint64 m_checkedDeviceType = 0;
    QString m_checkedVersion;
    QThreadPool m_worker;
};
