/*
 * Checks UserDefaults through PrefsStore, which gives each test its own temporary INI file and a
 * reopen() that reads it as a later launch would. wq_write takes the value first and the key
 * second; its effect must reach the file at once, and a null QVariant must remove the key. The
 * typed wq_read returns the stored value when it converts to the requested type. Otherwise it
 * returns the default and leaves that default in the file. standardUserDefaults must return one
 * instance whose file sits under the generic config location.
 */
#include "PrefsStore.h"

#include <QColor>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(UserDefaults, WriteSynchronisesAndReadReturnsTheObject) {
    PrefsStore prefs;
    EXPECT_FALSE(prefs.get()->wq_read(QStringLiteral("configuration_to")).isValid());
    prefs.get()->wq_write(QStringLiteral("en"), QStringLiteral("configuration_to"));
    EXPECT_EQ(prefs.reopen()->wq_read(QStringLiteral("configuration_to")), QVariant(QStringLiteral("en")));

    prefs.get()->wq_write(QVariant(), QStringLiteral("configuration_to"));
    EXPECT_FALSE(prefs.reopen()->contains(QStringLiteral("configuration_to")));
}

TEST(UserDefaults, TypedReadRepairsMissingOrForeignEntries) {
    struct Case {
        const char *label;
        QVariant stored; // invalid: no entry
        QVariant defaultValue;
        QMetaType type;
        QVariant expected;
        bool repaired;
    };
    const QMetaType boolType = QMetaType::fromType<bool>();
    const QMetaType intType = QMetaType::fromType<int>();
    const QMetaType stringType = QMetaType::fromType<QString>();
    const QMetaType listType = QMetaType::fromType<QStringList>();
    // The one-entry list row matters because an INI file keeps such a list as a single string,
    // which must still read back as a list.
    const Case cases[] = {
        {"missing", QVariant(), true, boolType, true, true},
        {"bool", false, true, boolType, false, false},
        {"text under bool", QStringLiteral("yes please"), true, boolType, true, true},
        {"int", 7, 0, intType, 7, false},
        {"text under int", QStringLiteral("seven"), 3, intType, 3, true},
        {"colour under string", QColor(Qt::blue), QStringLiteral("auto"), stringType, QStringLiteral("auto"),
         true},
        {"string", QStringLiteral("zh"), QStringLiteral("auto"), stringType, QStringLiteral("zh"), false},
        {"one-entry list", QStringList{"a"}, QStringList{}, listType, QStringList{"a"}, false},
        {"list", QStringList{"a", "b"}, QStringList{}, listType, QStringList({"a", "b"}), false},
        {"list under int", QStringList{"a", "b"}, 5, intType, 5, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The entry as the next launch sees it: read back from the file.
        PrefsStore prefs;
        const QString key = QStringLiteral("configuration_fold");
        if (c.stored.isValid()) {
            prefs.get()->setValue(key, c.stored);
            // Synced to the file and then reopened, the value comes back as INI text rather than
            // as the original QVariant; the int 7, for example, returns as text and must still
            // convert to int 7.
            prefs.get()->sync();
        }
        auto store = prefs.reopen();
        const QVariant read = store->wq_read(key, c.defaultValue, c.type);
        EXPECT_EQ(read.metaType(), c.type);
        EXPECT_EQ(read, c.expected);

        auto after = prefs.reopen();
        // A fresh reopen, so this checks what the file holds after the typed read, not anything
        // held in memory.
        const QVariant kept = UserDefaults::valueOfType(after->value(key), c.type);
        EXPECT_EQ(kept, c.expected);
        // Repaired rows leave the default in the file, for example 3 in place of the text seven.
        if (c.repaired) {
            EXPECT_EQ(kept, c.defaultValue);
        }
    }
}

TEST(UserDefaults, TypedReadKeepsValuesNotYetReloaded) {
    PrefsStore prefs;
    prefs.get()->wq_write(true, QStringLiteral("configuration_pin"));
    prefs.get()->wq_write(12, QStringLiteral("configuration_from"));
    // Values written in this session keep their own types before any reopen, and the typed read
    // must accept them as they are.
    EXPECT_EQ(prefs.get()->wq_read(QStringLiteral("configuration_pin"), false, QMetaType::fromType<bool>()),
              QVariant(true));
    EXPECT_EQ(prefs.get()->wq_read(QStringLiteral("configuration_from"), 0, QMetaType::fromType<int>()),
              QVariant(12));
}

TEST(UserDefaults, StandardStoreLivesUnderTheConfigHome) {
    UserDefaults *store = UserDefaults::standardUserDefaults();
    EXPECT_EQ(UserDefaults::standardUserDefaults(), store);
    EXPECT_EQ(store->format(), QSettings::IniFormat);
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(store->fileName(), configHome + QStringLiteral("/Tarvo/Tarvo.ini"));
}
