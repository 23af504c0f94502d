/*
 * Checks that ServiceNetworkAccess treats hosts in the reserved .invalid domain as never
 * resolving. The match is case-insensitive and applies only to the last label. A GET or POST to
 * such a host must fail exactly as a failed DNS lookup would: the same error code and text, an
 * empty body, the request's URL, and signals that arrive only after the caller connects.
 */
#include "Wait.h"
#include "app/ServiceNetworkAccess.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

TEST(ServiceNetworkAccess, OnlyNamesUnderInvalidNeverResolve) {
    const struct {
        const char *url;
        bool neverResolves;
    } cases[] = {
        {"https://api.tarvo-maker.invalid/api/getClientIpAddress", true},
        {"https://UPDATES.Tarvo-Maker.INVALID/appcast.xml", true},
        {"http://invalid/", true},
        {"https://invalid.example.org/", false},
        {"https://example.invalidated/", false},
        {"http://127.0.0.1:8080/", false},
        {"", false},
    };
    // An empty URL has no host at all, so it must not count as never resolving.
    for (const auto &c : cases)
        EXPECT_EQ(ServiceNetworkAccess::neverResolves(QUrl(QString::fromLatin1(c.url))), c.neverResolves) << c.url;
}

// Callers connect after the request returns and read the error as a failed lookup's.
TEST(ServiceNetworkAccess, ARequestToAnInvalidHostFailsAsALookupWouldAfterTheCallerConnects) {
    ServiceNetworkAccess network;
    const QNetworkRequest request(QUrl(QStringLiteral("https://api.tarvo-maker.invalid/api/addUserFeedback")));
    const std::function<QNetworkReply *()> requests[] = {
        [&] { return network.get(request); },
        [&] { return network.post(request, QByteArray("a=1")); },
    };
    for (const auto &send : requests) {
        QNetworkReply *reply = send();
        bool finished = false;
        bool errorSignalled = false;
        // These connections are made only after the request returned, yet both signals must still
        // arrive, so neither may be emitted inside get() or post().
        QObject::connect(reply, &QNetworkReply::errorOccurred, [&] { errorSignalled = true; });
        QObject::connect(reply, &QNetworkReply::finished, [&] { finished = true; });
        EXPECT_TRUE(waitUntil([&] { return finished; }, 5000));
        EXPECT_TRUE(errorSignalled);
        EXPECT_EQ(reply->error(), QNetworkReply::HostNotFoundError);
        EXPECT_EQ(reply->errorString(), QStringLiteral("Host api.tarvo-maker.invalid not found"));
        EXPECT_EQ(reply->readAll(), QByteArray());
        EXPECT_EQ(reply->url(), request.url());
        delete reply;
    }
}
