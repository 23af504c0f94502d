/*
 * Turns a download description from the assistant page into a saved file. describe parses the
 * description into a Request. download refuses a second download, a missing address or a non-web
 * scheme, then decodes a data address in memory or fetches an http(s) one. offer cleans the name
 * and type and asks FileDialogs for a save path. m_busy is set when a download starts and cleared
 * by finish when a fetch fails or the save dialog is answered; every failure goes through fail.
 */
#include "assistant/AssistantDownloader.h"

#include "app/XLTLocalizedString.h"
#include "assistant/AssistantLog.h"
#include "platform/desktop/FileDialogs.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <array>

namespace {
// One row of kDataTypes: a media-type prefix matched against the text right after "data:", and the
// file type that prefix gives.
struct DataType {
    const char *prefix;
    const char *type;
};

// First match wins, so the order is part of the table.
constexpr std::array kDataTypes{
    DataType{"application/vnd.openxmlformats-officedocument.wordprocessingml.document", "docx"},
    DataType{"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "xlsx"},
    DataType{"application/octet-stream", "xlsx"},
    DataType{"application/vnd.openxmlformats-officedocument.presentationml.presentation", "pptx"},
    DataType{"application/pdf", "pdf"},
    DataType{"attachment/file", "jpeg"},
    DataType{"image/png", "png"},
    DataType{"image/jpeg", "jpeg"},
    DataType{"image/gif", "gif"},
    DataType{"audio/mpeg", "mpeg"},
    DataType{"video/mp4", "mp4"},
    DataType{"text/plain", "txt"},
};

// Name and type of "name.type"; a name without a dot has no type.
QPair<QString, QString> splitFileName(const QString &fileName) {
    // Splits at the last dot: "report.tar.gz" gives "report.tar" and "gz", and ".bashrc" gives an
    // empty name with type "bashrc".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {fileName, QString()};
    return {fileName.left(dot), fileName.mid(dot + 1)};
}

// The file name a server suggests in Content-Disposition, else the address's last segment.
QString suggestedFileName(const QNetworkReply &reply) {
    const QString disposition = QString::fromUtf8(reply.rawHeader("Content-Disposition"));
    // The filename*=UTF-8'' form is tried first and wins over a plain filename=, whose value may
    // be quoted or bare; the result stays percent-encoded, and offer decodes it.
    static const QRegularExpression extended(
        QStringLiteral(R"re(filename\*\s*=\s*[Uu][Tt][Ff]-8'[^']*'([^;\s]+))re"));
    static const QRegularExpression plain(QStringLiteral(R"re(filename\s*=\s*(?:"([^"]*)"|([^;\s]+)))re"));
    if (const auto m = extended.match(disposition); m.hasMatch())
        return m.captured(1);
    if (const auto m = plain.match(disposition); m.hasMatch())
        return m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    return reply.url().fileName(QUrl::FullyEncoded);
}

// Counts as control the C0 codes, DEL, the C1 codes, format characters, and the Unicode line and
// paragraph separators; safeFileName drops all of them.
bool isControl(QChar c) {
    return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0) ||
           c.category() == QChar::Other_Format || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}
} // namespace

AssistantDownloader::AssistantDownloader(QNetworkAccessManager &network, FileDialogs &dialogs,
                                         std::function<void(const QString &text)> toast, QString folder,
                                         std::function<QWidget *()> dialogParent, QObject *parent)
    : QObject(parent), m_network(network), m_dialogs(dialogs), m_toast(std::move(toast)),
      m_folder(std::move(folder)), m_dialogParent(std::move(dialogParent)) {}

AssistantDownloader::Request AssistantDownloader::describe(const QJsonValue &body) {
    Request request;
    if (body.isObject()) {
        const QJsonObject object = body.toObject();
        const QJsonObject data = object.value(QLatin1String("data")).toObject();
        request.address = data.value(QLatin1String("url")).toString();
        const QJsonObject headers = data.value(QLatin1String("headers")).toObject();
        // Header values of any JSON kind are sent as their text form, so a number 3 goes out as
        // "3".
        for (auto it = headers.begin(); it != headers.end(); ++it)
            request.headers.append(qMakePair(it.key().toUtf8(), it.value().toVariant().toString().toUtf8()));
        // The object itself becomes the request body only when it carries "ids"; otherwise the
        // POST goes out with an empty body, though still labelled as JSON.
        if (object.contains(QLatin1String("ids")))
            request.body = QJsonDocument(object).toJson(QJsonDocument::Indented);
        request.method = "POST";
        request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        return request;
    }
    const QString text = body.toString();
    // A plain http address leaves name and type empty, so the finished handler later takes both
    // from the server's reply.
    if (text.startsWith(QLatin1String("http"))) {
        request.address = text;
    } else if (text.startsWith(QLatin1String("data:"))) {
        request.address = text;
        request.type = getFileSuffixWithFileName(text);
    } else if (!text.isEmpty()) {
        // Any other text is read as a JSON object; text that is not JSON gives an empty object and
        // so an empty address, which download refuses.
        const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
        std::tie(request.name, request.type) =
            splitFileName(object.value(QLatin1String("filename")).toString());
        request.address = object.value(QLatin1String("pdf")).toString();
    }
    return request;
}

QString AssistantDownloader::getFileSuffixWithFileName(const QString &text) {
    if (text.startsWith(QLatin1String("data:"))) {
        for (const DataType &entry : kDataTypes) {
            if (QStringView(text).mid(5).startsWith(QLatin1String(entry.prefix)))
                return QString::fromLatin1(entry.type);
        }
        return {};
    }
    if (text.startsWith(QLatin1String("http")))
        return text.mid(text.lastIndexOf(QLatin1Char('.')) + 1);
    return {};
}

QString AssistantDownloader::safeType(const QString &type) {
    qsizetype end = 0;
    // Keeps at most 16 leading ASCII letters or digits: "pdf?x=1" keeps "pdf", and "../x" keeps
    // nothing.
    while (end < type.size() && end < 16 && type.at(end).unicode() < 0x80 && type.at(end).isLetterOrNumber())
        ++end;
    return type.left(end);
}

QString AssistantDownloader::safeFileName(const QString &name, const QString &type) {
    QString plain;
    for (const QChar c : name) {
        if (isControl(c))
            continue;
        // Slashes become underscores, repeated dots shrink to one, and then leading dots and
        // spaces go, so "../../etc/passwd" ends as "_._etc_passwd".
        plain.append(c == QLatin1Char('/') || c == QLatin1Char('\\') ? QLatin1Char('_') : c);
    }
    while (plain.contains(QLatin1String("..")))
        plain.replace(QLatin1String(".."), QLatin1String("."));
    qsizetype start = 0;
    while (start < plain.size() && (plain.at(start) == QLatin1Char('.') || plain.at(start).isSpace()))
        ++start;
    plain = plain.mid(start).trimmed();

    // Room for ".type" too, cut at a whole character.
    const qsizetype limit = kMaxNameBytes - (type.isEmpty() ? 0 : type.toUtf8().size() + 1);
    while (plain.toUtf8().size() > limit) {
        plain.chop(1);
        // Chopping one unit may leave the high half of a surrogate pair at the end; that half is
        // removed too, so the cut falls between whole characters.
        if (!plain.isEmpty() && plain.back().isHighSurrogate())
            plain.chop(1);
    }
    return plain.trimmed().isEmpty() ? QStringLiteral("Unknown") : plain;
}

std::optional<QByteArray> AssistantDownloader::decodeDataUrl(const QString &url, qint64 maxBytes) {
    const qsizetype comma = url.indexOf(QLatin1Char(','));
    if (!url.startsWith(QLatin1String("data:"), Qt::CaseInsensitive) || comma < 0)
        return std::nullopt;
    const QStringView header = QStringView(url).mid(5, comma - 5);
    const QStringView payload = QStringView(url).mid(comma + 1);
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
        // Every 4 base64 characters give at most 3 bytes, so an oversized payload is refused
        // before any decoding; the slack of 3 allows for padding.
        if (payload.size() / 4 * 3 > maxBytes + 3)
            return std::nullopt;
        // Tolerates the whitespace and percent escapes some pages leave in the payload.
        QByteArray encoded = QByteArray::fromPercentEncoding(payload.toLatin1());
        encoded.replace(' ', QByteArray()).replace('\n', QByteArray()).replace('\r', QByteArray());
        auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.size() > maxBytes)
            return std::nullopt;
        return decoded.decoded;
    }
    // A percent escape takes three characters for one byte, so a payload longer than three times
    // maxBytes can never decode small enough.
    if (payload.size() > 3 * maxBytes)
        return std::nullopt;
    QByteArray decoded = QByteArray::fromPercentEncoding(payload.toUtf8());
    if (decoded.size() > maxBytes)
        return std::nullopt;
    return decoded;
}

void AssistantDownloader::downloadFile(const QJsonValue &body) {
    download(describe(body));
}

void AssistantDownloader::download(const Request &request) {
    // The busy check comes first, so even a malformed request is refused while another download
    // waits for its dialog.
    if (m_busy) {
        fail(QStringLiteral("another download is still under way"));
        return;
    }
    if (request.address.isEmpty()) {
        fail(QStringLiteral("no address"));
        return;
    }
    if (request.address.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        const std::optional<QByteArray> bytes = decodeDataUrl(request.address);
        if (!bytes) {
            fail(QStringLiteral("data address malformed or larger than %1 bytes").arg(kMaxBytes));
            return;
        }
        m_busy = true;
        offer(*bytes, request.name, request.type);
        return;
    }
    const QUrl url(request.address);
    if (const QString scheme = url.scheme().toLower();
        scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        m_busy = true;
        fetch(url, request);
    } else {
        // Other schemes, such as file:, are refused without taking the busy slot.
        fail(QStringLiteral("address scheme \"%1\" is not downloaded").arg(scheme));
    }
}

void AssistantDownloader::fetch(const QUrl &url, const Request &request) {
    QNetworkRequest networkRequest(url);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    QNetworkReply *reply = m_network.sendCustomRequest(networkRequest, request.method, request.body);
    reply->setParent(this);
    qCInfo(lcAssistant) << "download from" << url.host() << "started";
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // total is -1 while the size is unknown, so until then only received bytes can trip the
        // limit; abort ends the reply with an error that the finished handler reports.
        if (received > kMaxBytes || total > kMaxBytes) {
            qCWarning(lcAssistant) << "download larger than" << kMaxBytes << "bytes: stopped";
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, name = request.name, type = request.type] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            // The error text would repeat the address, which may carry the page's tokens.
            finish();
            fail(QStringLiteral("fetch failed: error %1, HTTP status %2")
                     .arg(int(reply->error()))
                     .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()));
            return;
        }
        const QByteArray bytes = reply->readAll();
        if (bytes.isEmpty()) {
            finish();
            fail(QStringLiteral("no bytes arrived"));
            return;
        }
        // A type known from the description keeps the description's name too, even an empty one,
        // which safeFileName turns into "Unknown"; only without a type are name and type taken
        // from the reply's headers or address.
        if (!type.isEmpty()) {
            offer(bytes, name, type);
            return;
        }
        const auto [suggestedName, suggestedType] = splitFileName(suggestedFileName(*reply));
        offer(bytes, suggestedName, suggestedType);
    });
}

void AssistantDownloader::offer(const QByteArray &bytes, QString name, QString type) {
    type = safeType(type);
    name = safeFileName(QUrl::fromPercentEncoding(name.toUtf8()), type);
    const QString suggested =
        m_folder + QLatin1Char('/') + name + (type.isEmpty() ? QString() : QLatin1Char('.') + type);
    qCInfo(lcAssistant) << "download of" << bytes.size() << "bytes offered for saving as type" << type;
    // The dialog may answer after this object is gone, and the QPointer turns that answer into a
    // no-op.
    QPointer<AssistantDownloader> self(this);
    m_dialogs.chooseSavePath(
        m_dialogParent ? m_dialogParent() : nullptr, suggested, type, [self, bytes](const QString &path) {
            if (!self)
                return;
            // The slot is freed on any answer, including a cancelled dialog, which gives an empty
            // path and writes nothing.
            self->finish();
            if (path.isEmpty())
                return;
            QSaveFile file(path);
            // QSaveFile writes to a temporary file and renames it on commit, so a failed write
            // leaves no partial file at the path.
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
                self->fail(QStringLiteral("writing failed: %1").arg(file.errorString()));
                return;
            }
            qCInfo(lcAssistant) << "download saved," << bytes.size() << "bytes";
        });
}

void AssistantDownloader::finish() {
    m_busy = false;
}

void AssistantDownloader::fail(const QString &why) {
    qCWarning(lcAssistant).noquote() << "download refused:" << why;
    // The toast shows only a generic localised text; the specific reason goes to the log.
    if (m_toast)
        m_toast(XLTLocalizedString::xltAppLocalizedString("下载失败"));
}
