/*
 * Replaces the base class's createRequest so that a URL whose host is "invalid" or ends in
 * ".invalid" gets a HostNotFoundReply built here, while every other request goes to
 * QNetworkAccessManager unchanged. The reply is already finished with HostNotFoundError when
 * returned, and its error and finished signals follow on the next pass of the event loop.
 */
#include "app/ServiceNetworkAccess.h"

#include <QMetaObject>
#include <QNetworkReply>
#include <QUrl>

namespace {
// A reply that has failed before it started, as a failed lookup does.
class HostNotFoundReply : public QNetworkReply {
public:
    HostNotFoundReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                      QObject *parent)
        : QNetworkReply(parent) {
        setOperation(operation);
        setRequest(request);
        setUrl(request.url());
        QNetworkReply::open(QIODevice::ReadOnly);
        setError(HostNotFoundError, QStringLiteral("Host %1 not found").arg(request.url().host()));
        setFinished(true);
        // The caller connects to the reply after it is returned.
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit errorOccurred(error());
                emit finished();
            },
            Qt::QueuedConnection);
    }

    // There is no transfer to stop.
    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    // Returns -1, the QIODevice value for no more data, since the reply has no body.
    qint64 readData(char *, qint64) override { return -1; }
};
} // namespace

ServiceNetworkAccess::ServiceNetworkAccess(QObject *parent) : QNetworkAccessManager(parent) {}

bool ServiceNetworkAccess::neverResolves(const QUrl &url) {
    // Lower-cased so "API.Example.INVALID" matches; a host such as "invalid.com" does not.
    const QString host = url.host().toLower();
    return host == QLatin1String("invalid") || host.endsWith(QLatin1String(".invalid"));
}

QNetworkReply *ServiceNetworkAccess::createRequest(Operation operation, const QNetworkRequest &request,
                                                   QIODevice *outgoingData) {
    if (neverResolves(request.url()))
        return new HostNotFoundReply(operation, request, this);
    return QNetworkAccessManager::createRequest(operation, request, outgoingData);
}
