/*
 * Tests MVMouseInfoItem, a mouse record over a QSettings store supplied by PrefsStore. Vendor id,
 * product id, light and battery are always read from the store. Model type, device kind and DPI
 * prefer a value set in this run above zero, and otherwise read the store. Connection mode,
 * serial, URL, device number, software version and dual-mode type live only in memory. Unreadable
 * stored numbers read as each field's default.
 */
#include "app/MVMouseInfoItem.h"
#include "PrefsStore.h"

#include <gtest/gtest.h>

namespace {

// One PrefsStore backs the fixture's record and any record a test builds later.
class MVMouseInfoItemTest : public ::testing::Test {
protected:
    PrefsStore prefs;
    MVMouseInfoItem item{prefs.get()};

    // Writes straight into the store, so a read can be told apart from the record's own copy.
    void storeBehindTheRecord(const char *key, const QVariant &value) {
        prefs.get()->setValue(QLatin1String(key), value);
    }
};

} // namespace

TEST_F(MVMouseInfoItemTest, StoredFieldsSurviveARestart) {
    item.setVid(0xABC8);
    item.setPid(0xCA01);
    item.setType(6);
    item.setDevieType(5);
    item.setDpi(46);
    item.setLed(1);
    item.setPower(85.5);

    // reopen gives a new settings object on the same data, standing for a restart.
    auto reopened = prefs.reopen();
    MVMouseInfoItem next(reopened.get());
    EXPECT_EQ(next.vid(), 0xABC8);
    EXPECT_EQ(next.pid(), 0xCA01);
    EXPECT_EQ(next.type(), 6);
    EXPECT_EQ(next.devieType(), 5);
    EXPECT_EQ(next.dpi(), 46);
    EXPECT_EQ(next.led(), 1);
    EXPECT_DOUBLE_EQ(next.power(), 85.5);
}

TEST_F(MVMouseInfoItemTest, IdentityLightAndBatteryAlwaysReadTheStore) {
    item.setVid(1);
    item.setPid(2);
    item.setLed(1);
    item.setPower(50);
    // Every value just set is overwritten in the store. The getters return the overwritten values,
    // so these fields keep no copy in the record.
    storeBehindTheRecord("MV_Kestro_Vid_Key", 7);
    storeBehindTheRecord("MV_Kestro_Pid_Key", 8);
    storeBehindTheRecord("MV_Kestro_Led_Key", 0);
    storeBehindTheRecord("MV_Kestro_Power_Key", 20.0);
    EXPECT_EQ(item.vid(), 7);
    EXPECT_EQ(item.pid(), 8);
    EXPECT_EQ(item.led(), 0);
    EXPECT_DOUBLE_EQ(item.power(), 20.0);
}

TEST_F(MVMouseInfoItemTest, ModelKindAndDpiPreferThisRunsValueAboveZero) {
    struct Case {
        const char *key;
        void (MVMouseInfoItem::*set)(qint64);
        qint64 (MVMouseInfoItem::*get)() const;
        qint64 defaultValue;
    };
    // Defaults when nothing usable is stored: type 2, device kind 0, DPI 0.
    const Case cases[] = {
        {"MV_Kestro_Type_Key", &MVMouseInfoItem::setType, &MVMouseInfoItem::type, 2},
        {"MV_Kestro_DevieType_Key", &MVMouseInfoItem::setDevieType, &MVMouseInfoItem::devieType, 0},
        {"MV_Kestro_Dpi_Key", &MVMouseInfoItem::setDpi, &MVMouseInfoItem::dpi, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        MVMouseInfoItem fresh(prefs.get());
        EXPECT_EQ((fresh.*c.get)(), c.defaultValue);
        storeBehindTheRecord(c.key, 0);
        EXPECT_EQ((fresh.*c.get)(), 0) << "a stored 0 is a value, not a missing one";
        storeBehindTheRecord(c.key, 4);
        EXPECT_EQ((fresh.*c.get)(), 4);

        (fresh.*c.set)(3);
        storeBehindTheRecord(c.key, 9);
        EXPECT_EQ((fresh.*c.get)(), 3);

        (fresh.*c.set)(0);
        EXPECT_EQ((fresh.*c.get)(), 0);
        // With the key removed, the getter falls back to its default.
        prefs.get()->remove(QLatin1String(c.key));
        EXPECT_EQ((fresh.*c.get)(), c.defaultValue);
    }
}

TEST_F(MVMouseInfoItemTest, OnlyTheTypeSetterSkipsAnUnchangedValue) {
    item.setType(3);
    item.setDpi(30);
    item.setLed(1);
    // After the clear, repeating the same values writes DPI and light again, but type is skipped
    // because the record already holds 3.
    prefs.get()->clear();
    item.setType(3);
    item.setDpi(30);
    item.setLed(1);
    EXPECT_FALSE(prefs.get()->contains(QStringLiteral("MV_Kestro_Type_Key")));
    EXPECT_TRUE(prefs.get()->contains(QStringLiteral("MV_Kestro_Dpi_Key")));
    EXPECT_TRUE(prefs.get()->contains(QStringLiteral("MV_Kestro_Led_Key")));
}

TEST_F(MVMouseInfoItemTest, UnreadableStoredNumbersReadAsDefaults) {
    // 70000 and the three strings cannot be read as their fields' numbers, so each reads as its
    // default after a reopen.
    storeBehindTheRecord("MV_Kestro_Vid_Key", 70000);
    storeBehindTheRecord("MV_Kestro_Pid_Key", QStringLiteral("x"));
    storeBehindTheRecord("MV_Kestro_Type_Key", QStringLiteral("six"));
    storeBehindTheRecord("MV_Kestro_Power_Key", QStringLiteral("full"));
    // sync puts the values on disk before the store is reopened.
    prefs.get()->sync();
    auto reopened = prefs.reopen();
    MVMouseInfoItem next(reopened.get());
    EXPECT_EQ(next.vid(), 0);
    EXPECT_EQ(next.pid(), 0);
    EXPECT_EQ(next.type(), 2);
    EXPECT_EQ(next.power(), 0.0);
}

TEST_F(MVMouseInfoItemTest, MemoryOnlyFieldsStayOutOfTheStore) {
    item.setDeviceConnectionMode(3);
    item.setSn(QStringLiteral("mivo0123456789ab"));
    item.setProductURL(QStringLiteral("https://example.com/p"));
    item.setDeviceNum(0x21);
    item.setSoftwareVersion(QStringLiteral("12"));
    item.setDualModeDeviceType(4);
    EXPECT_EQ(item.deviceConnectionMode(), 3);
    EXPECT_EQ(item.sn(), QStringLiteral("mivo0123456789ab"));
    EXPECT_EQ(item.deviceNum(), 0x21);
    EXPECT_EQ(item.dualModeDeviceType(), 4u);
    // None of these setters adds any key to the store.
    EXPECT_TRUE(prefs.get()->allKeys().isEmpty());
}
