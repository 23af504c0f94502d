#pragma once

#include <QNetworkAccessManager>

class QUrl;

// The network access of Tarvo's own service requests. A request to a host under `.invalid`
// (the maker's servers until services.ini names real ones) fails at once with "host not found",
// as the lookup would: nothing is looked up or sent, and such a request does not load the TLS
// library, which an unconfigured Tarvo otherwise kept mapped for good.
class ServiceNetworkAccess : public QNetworkAccessManager {
public:
    explicit ServiceNetworkAccess(QObject *parent = nullptr);

    // True for a host that can never resolve: "invalid" and every name under it.
    static bool neverResolves(const QUrl &url);

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;
};
