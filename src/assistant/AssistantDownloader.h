#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class FileDialogs;
class QNetworkAccessManager;
class QWidget;

// Saves what the assistant page offers for download: data addresses decoded here, http(s)
// addresses fetched, then a save dialog in the Downloads folder with the name and type filled in.
// One download at a time, from its start until its dialog is answered: a page posting in a loop
// would otherwise pile up buffers and dialogs.
class AssistantDownloader : public QObject {
    Q_OBJECT
public:
    struct Request {
        QString address; // kept as text: a data address can be large
        QByteArray method = "GET";
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QString name;
        QString type;
    };

    // Larger downloads are refused rather than held in memory.
    static constexpr qint64 kMaxBytes = 100 * 1024 * 1024;
    static constexpr qsizetype kMaxNameBytes = 255;

    AssistantDownloader(QNetworkAccessManager &network, FileDialogs &dialogs,
                        std::function<void(const QString &text)> toast, QString folder,
                        std::function<QWidget *()> dialogParent, QObject *parent = nullptr);

    // The page's download description: an object with data.url and data.headers (posted), an
    // http or data address, or JSON text with "filename" and "pdf" (the address).
    static Request describe(const QJsonValue &body);
    // The file type a data address's media type or an http address's ending gives; else empty.
    static QString getFileSuffixWithFileName(const QString &text);
    // A plain file name that stays inside the chosen folder; "Unknown" when nothing is left.
    static QString safeFileName(const QString &name, const QString &type = {});
    // The leading letters and digits of a file type.
    static QString safeType(const QString &type);
    // The bytes of a data address; nothing when it is malformed or larger than maxBytes.
    static std::optional<QByteArray> decodeDataUrl(const QString &url, qint64 maxBytes = kMaxBytes);

    void downloadFile(const QJsonValue &body);
    void download(const Request &request);
    // A download is being fetched or waits for its dialog; further ones are refused meanwhile.
    bool busy() const { return m_busy; }

private:
    void fetch(const QUrl &url, const Request &request);
    void offer(const QByteArray &bytes, QString name, QString type);
    void fail(const QString &why);
    // Ends the download under way, so that the next one may start.
    void finish();

    QNetworkAccessManager &m_network;
    FileDialogs &m_dialogs;
    std::function<void(const QString &text)> m_toast;
    QString m_folder;
    std::function<QWidget *()> m_dialogParent;
    bool m_busy = false;
};
