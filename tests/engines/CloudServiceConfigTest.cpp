#include "app/ServiceConfig.h"
#include "engines/MVAIUIWebApiAsrService.h"
#include "engines/MVASRTransferWebApiService.h"
#include "engines/MViFlyWebApiAsrService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CloudServiceConfig, EnginesDefaultToThePublicServicesAndFollowTheEnvironment) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("services.ini"));
    {
        const ServiceConfig builtIn(ini, QProcessEnvironment());
        const auto aiui = MVAIUIWebApiAsrService::Service::fromConfig(builtIn);
        EXPECT_EQ(aiui.url, QStringLiteral("ws://wsapi.xfyun.cn/v1/aiui"));
        EXPECT_EQ(aiui.appId, QStringLiteral("c71e09b3"));
        EXPECT_EQ(aiui.apiKey, QStringLiteral("b4e61c09d2f87a35c6e1b9d04f2a8e53"));
        const auto iat = MViFlyWebApiAsrService::Service::fromConfig(builtIn);
        EXPECT_EQ(iat.url, QStringLiteral("wss://iat-api.xfyun.cn"));
        EXPECT_EQ(iat.appId, QStringLiteral("c71e09b3"));
        EXPECT_EQ(iat.apiKey, QStringLiteral("9f2c6e0b4d81a7c3e5f90b2d6a48c1e7"));
        EXPECT_EQ(iat.apiSecret, QStringLiteral("e3d0f4c2817c5e1d05d2c4f9b3a17e68"));
        const QUrl relay(MVASRTransferWebApiService::Service::fromConfig(builtIn).url);
        EXPECT_EQ(relay.scheme(), QStringLiteral("ws"));
        EXPECT_EQ(relay.port(), 1881);
        EXPECT_EQ(relay.path(), QStringLiteral("/webSocket/szMivo"));
    }
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TARVO_AIUI_URL"), QStringLiteral("ws://127.0.0.1:9001/v1/aiui"));
    environment.insert(QStringLiteral("TARVO_IAT_URL"), QStringLiteral("ws://127.0.0.1:9002"));
    environment.insert(QStringLiteral("TARVO_IAT_APISECRET"), QStringLiteral("secret"));
    environment.insert(QStringLiteral("TARVO_RELAY_URL"),
                       QStringLiteral("ws://127.0.0.1:9003/webSocket/szMivo"));
    const ServiceConfig local(ini, environment);
    EXPECT_EQ(MVAIUIWebApiAsrService::Service::fromConfig(local).url,
              QStringLiteral("ws://127.0.0.1:9001/v1/aiui"));
    EXPECT_EQ(MViFlyWebApiAsrService::Service::fromConfig(local).url, QStringLiteral("ws://127.0.0.1:9002"));
    EXPECT_EQ(MViFlyWebApiAsrService::Service::fromConfig(local).apiSecret, QStringLiteral("secret"));
    EXPECT_EQ(MVASRTransferWebApiService::Service::fromConfig(local).url,
              QStringLiteral("ws://127.0.0.1:9003/webSocket/szMivo"));
}
