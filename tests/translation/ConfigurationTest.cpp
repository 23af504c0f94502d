/*
 * Checks how Configuration reads and writes its preferences through a UserDefaults file in a
 * temporary folder: the defaults on a first load, the repair of values of the wrong type, and the
 * storing of each setter. Each test opens a fresh UserDefaults over the same path to see what
 * reached the file, so one instance writes and a later one reads.
 */
#include "translation/Configuration.h"
#include "app/UserDefaults.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Owns the temporary folder, so the preferences file goes away with the test; open() may be called
// many times, and each call returns a new UserDefaults over the same path.
struct Store {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Tarvo.ini")); }
    std::unique_ptr<UserDefaults> open() const { return std::make_unique<UserDefaults>(path()); }
};
} // namespace

TEST(Configuration, AFirstLoadWritesEveryDefaultBack) {
    Store store;
    auto defaults = store.open();
    const Configuration configuration(defaults.get());
    EXPECT_FALSE(configuration.autoCopyTranslateResult());
    EXPECT_TRUE(configuration.translateIdentifier().isEmpty());
    EXPECT_EQ(configuration.from(), TranslateLanguage(0));
    EXPECT_EQ(configuration.to(), TranslateLanguage(0));
    EXPECT_FALSE(configuration.isPin());
    EXPECT_FALSE(configuration.isFold());

    // A second instance over the same path must already hold every default key. The empty
    // translate identifier is the one default that is left out of the file.
    const auto file = store.open();
    for (const char *key : {Configuration::kAutoCopyTranslateResultKey, Configuration::kFromKey,
                            Configuration::kToKey, Configuration::kPinKey, Configuration::kFoldKey})
        EXPECT_TRUE(file->contains(QLatin1String(key))) << key;
    EXPECT_FALSE(file->contains(QLatin1String(Configuration::kTranslateIdentifierKey)));
}

TEST(Configuration, WrongTypesAreReplacedByDefaultsAndStored) {
    Store store;
    {
        // This instance is closed by the end of the scope before Configuration reads, and sync()
        // flushes the bad values to disk first.
        auto file = store.open();
        file->setValue(QLatin1String(Configuration::kPinKey), QStringLiteral("sometimes"));
        file->setValue(QLatin1String(Configuration::kFoldKey), QStringList{"a", "b"});
        file->setValue(QLatin1String(Configuration::kFromKey), QStringLiteral("English"));
        file->setValue(QLatin1String(Configuration::kToKey), 400);
        file->setValue(QLatin1String(Configuration::kAutoCopyTranslateResultKey), QStringLiteral("true"));
        file->setValue(QLatin1String(Configuration::kTranslateIdentifierKey), QStringList{"a", "b"});
        file->sync();
    }
    auto file = store.open();
    const Configuration configuration(file.get());
    // The bool given as "sometimes" and the list both become false, and "English" and 400 both
    // fall back to language 0.
    EXPECT_FALSE(configuration.isPin());
    EXPECT_FALSE(configuration.isFold());
    EXPECT_EQ(configuration.from(), TranslateLanguage(0));
    EXPECT_EQ(configuration.to(), TranslateLanguage(0));
    // Text that reads as the right type is kept.
    EXPECT_TRUE(configuration.autoCopyTranslateResult());
    EXPECT_TRUE(configuration.translateIdentifier().isEmpty());

    // Repairs are written back: the pin reads back as the string "false", and the unusable
    // identifier list is removed rather than stored.
    const auto reread = store.open();
    EXPECT_EQ(reread->value(QLatin1String(Configuration::kPinKey)).toString(), QStringLiteral("false"));
    EXPECT_EQ(reread->value(QLatin1String(Configuration::kFromKey)).toInt(), 0);
    EXPECT_EQ(reread->value(QLatin1String(Configuration::kToKey)).toInt(), 0);
    EXPECT_FALSE(reread->contains(QLatin1String(Configuration::kTranslateIdentifierKey)));
}

TEST(Configuration, EverySetterIsStoredAtOnce) {
    Store store;
    {
        // No sync is called here. Leaving this scope destroys both objects, and the next instance
        // must still see each value.
        auto file = store.open();
        Configuration configuration(file.get());
        configuration.setAutoCopyTranslateResult(true);
        configuration.setTranslateIdentifier(QStringLiteral("baidu"));
        configuration.setFrom(1);
        configuration.setTo(5);
        configuration.setIsPin(true);
        configuration.setIsFold(true);
    }
    auto file = store.open();
    const Configuration next(file.get());
    EXPECT_TRUE(next.autoCopyTranslateResult());
    EXPECT_EQ(next.translateIdentifier(), QStringLiteral("baidu"));
    EXPECT_EQ(next.from(), TranslateLanguage(1));
    EXPECT_EQ(next.to(), TranslateLanguage(5));
    EXPECT_TRUE(next.isPin());
    EXPECT_TRUE(next.isFold());
}
