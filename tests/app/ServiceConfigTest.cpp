/*
 * Checks how ServiceConfig layers its values: built-in defaults, overridden by a key=value INI
 * file, which is in turn overridden by TARVO_ environment variables. An empty variable counts as
 * unset, and an unknown key reads as an empty string. A second test requires entries() to name
 * exactly the listed variables, each with a key of its own.
 */
#include "app/ServiceConfig.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ServiceConfig, FileOverridesDefaultsAndEnvironmentOverridesFile) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("services.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("api_server=http://127.0.0.1:8080/\n"
               "aiui_url=ws://127.0.0.1:9000\n"
               "iat_appid=from-file\n"
               "unknown_key=ignored\n");
    file.close();

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TARVO_AIUI_URL"), QStringLiteral("ws://127.0.0.1:9001"));
    environment.insert(QStringLiteral("TARVO_IAT_APPID"), QString()); // empty: counts as unset
    const ServiceConfig config(ini, environment);

    struct Case {
        const char *key;
        QString expected;
    };
    // api_server comes from the file alone, aiui_url from the environment over the file, iat_appid
    // from the file because its variable is empty, and semantic_server from the defaults.
    const Case cases[] = {
        {"api_server", QStringLiteral("http://127.0.0.1:8080/")},
        {"aiui_url", QStringLiteral("ws://127.0.0.1:9001")},
        {"iat_appid", QStringLiteral("from-file")},
        {"semantic_server", QStringLiteral("https://semantic.tarvo-maker.invalid")},
        {"unknown_key", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(config.value(QString::fromLatin1(c.key)), c.expected);
    }
    // apiServer() is expected to drop the trailing slash that the raw value() keeps.
    EXPECT_EQ(config.apiServer(), QStringLiteral("http://127.0.0.1:8080"));
}

TEST(ServiceConfig, EveryVariableHasOneKey) {
    const QSet<QString> expected{"TARVO_API_SERVER",       "TARVO_SEMANTIC_SERVER", "TARVO_AIUI_URL",
                                 "TARVO_AIUI_APPID",       "TARVO_AIUI_APIKEY",     "TARVO_IAT_URL",
                                 "TARVO_IAT_APPID",        "TARVO_IAT_APIKEY",      "TARVO_IAT_APISECRET",
                                 "TARVO_RELAY_URL",        "TARVO_TRANSLATE_URL",   "TARVO_TRANSLATE_APPID",
                                 "TARVO_TRANSLATE_SECRET", "TARVO_UPDATE_FEED_URL", "TARVO_FIRMWARE_FEED_URL",
                                 "TARVO_ASSISTANT_URL",    "TARVO_ASSISTANT_KEY",   "TARVO_PRODUCT_SITE"};
    QSet<QString> variables;
    QSet<QString> keys;
    for (const ServiceConfig::Entry &e : ServiceConfig::entries()) {
        variables.insert(QString::fromLatin1(e.environment));
        keys.insert(QString::fromLatin1(e.key));
    }
    EXPECT_EQ(variables, expected);
    // The 18 variables already matched, so 18 distinct keys means no two variables share a key.
    EXPECT_EQ(keys.size(), variables.size());
}
