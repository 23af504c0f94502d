/*
 * Checks how each cloud engine's Service settings come from a ServiceConfig built from an ini path
 * and an environment. With an empty environment and no ini written, the AIUI and dictation engines
 * get fixed addresses but no credentials, and missingKeys lists every absent key. Each variable
 * then sets one key, and missingKeys shrinks to the keys still unset.
 */
#include "app/ServiceConfig.h"
#include "engines/MVAIUIWebApiAsrService.h"
#include "engines/MVASRTransferWebApiService.h"
#include "engines/MViFlyWebApiAsrService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CloudServiceConfig, EnginesDefaultToThePublicServicesWithoutCredentialsAndFollowTheEnvironment) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("services.ini"));
    {
        // Empty environment, and the ini file is never written, so only built-in values apply.
        const ServiceConfig builtIn(ini, QProcessEnvironment());
        // Public endpoints, but no credentials: nothing that would reach a stranger.
        const auto aiui = MVAIUIWebApiAsrService::Service::fromConfig(builtIn);
        EXPECT_EQ(aiui.url, QStringLiteral("ws://wsapi.xfyun.cn/v1/aiui"));
        EXPECT_EQ(aiui.missingKeys(), QStringList({"aiui_appid", "aiui_apikey"}));
        const auto iat = MViFlyWebApiAsrService::Service::fromConfig(builtIn);
        EXPECT_EQ(iat.url, QStringLiteral("wss://iat-api.xfyun.cn"));
        EXPECT_EQ(iat.missingKeys(), QStringList({"iat_appid", "iat_apikey", "iat_apisecret"}));
        // Any entry that is not an address (ending _url or _server) or product_site must be empty
        // by default.
        for (const ServiceConfig::Entry &e : ServiceConfig::entries()) {
            const QString key = QString::fromLatin1(e.key);
            if (!key.endsWith(QLatin1String("_url")) && !key.endsWith(QLatin1String("_server")) &&
                key != QLatin1String("product_site")) {
                EXPECT_TRUE(builtIn.value(key).isEmpty()) << e.key;
            }
        }
        // The relay address is checked by scheme, port and path only.
        const QUrl relay(MVASRTransferWebApiService::Service::fromConfig(builtIn).url);
        EXPECT_EQ(relay.scheme(), QStringLiteral("ws"));
        EXPECT_EQ(relay.port(), 1881);
        EXPECT_EQ(relay.path(), QStringLiteral("/webSocket/szMivo"));
    }
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TARVO_AIUI_URL"), QStringLiteral("ws://127.0.0.1:9001/v1/aiui"));
    environment.insert(QStringLiteral("TARVO_IAT_URL"), QStringLiteral("ws://127.0.0.1:9002"));
    environment.insert(QStringLiteral("TARVO_IAT_APISECRET"), QStringLiteral("secret"));
    environment.insert(QStringLiteral("TARVO_AIUI_APPID"), QStringLiteral("app"));
    environment.insert(QStringLiteral("TARVO_AIUI_APIKEY"), QStringLiteral("key"));
    environment.insert(QStringLiteral("TARVO_RELAY_URL"),
                       QStringLiteral("ws://127.0.0.1:9003/webSocket/szMivo"));
    const ServiceConfig local(ini, environment);
    EXPECT_EQ(MVAIUIWebApiAsrService::Service::fromConfig(local).url,
              QStringLiteral("ws://127.0.0.1:9001/v1/aiui"));
    EXPECT_EQ(MViFlyWebApiAsrService::Service::fromConfig(local).url, QStringLiteral("ws://127.0.0.1:9002"));
    EXPECT_EQ(MViFlyWebApiAsrService::Service::fromConfig(local).apiSecret, QStringLiteral("secret"));
    // Only the secret was given for dictation, so its app id and key are still missing; both AIUI
    // credentials were set, so its list is empty.
    EXPECT_EQ(MViFlyWebApiAsrService::Service::fromConfig(local).missingKeys(),
              QStringList({"iat_appid", "iat_apikey"}));
    EXPECT_TRUE(MVAIUIWebApiAsrService::Service::fromConfig(local).missingKeys().isEmpty());
    EXPECT_EQ(MVASRTransferWebApiService::Service::fromConfig(local).url,
              QStringLiteral("ws://127.0.0.1:9003/webSocket/szMivo"));
}
