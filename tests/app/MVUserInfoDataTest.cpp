/*
 * Tests MVUserInfoData, user preferences over a QSettings store. Switches, two colours, a size
 * number and a version to skip are persisted, with defaults when absent or unreadable, while a log
 * path and a network address stay in memory. It owns one MVMouseInfoItem on the same store, whose
 * type picks the DPI labels and the table between DPI codes and positions. Switch setters report
 * usage events through a replaceable reporter, and setters given the current value neither write
 * nor report.
 */
#include "app/MVUserInfoData.h"
#include "PrefsStore.h"
#include "app/MVMouseInfoItem.h"

#include <QColor>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Defaulted equality and PrintTo let gtest compare recorded events and print them on failure.
struct UsageEvent {
    QString typeId, name, info;
    bool operator==(const UsageEvent &) const = default;
};

void PrintTo(const UsageEvent &e, std::ostream *os) {
    *os << e.typeId.toStdString() << " " << e.name.toStdString() << " " << e.info.toStdString();
}

class MVUserInfoDataTest : public ::testing::Test {
protected:
    PrefsStore prefs;
    MVUserInfoData data{prefs.get()};
    QList<UsageEvent> events;

    void SetUp() override {
        // The reporter only records events, so each test can compare what was reported.
        data.setUsageEventReporter([this](const QString &typeId, const QString &name, const QString &info) {
            events.append({typeId, name, info});
        });
    }
};

} // namespace

TEST_F(MVUserInfoDataTest, EmptyStoreGivesDefaults) {
    EXPECT_FALSE(data.bootUpSwitch());
    EXPECT_FALSE(data.wordInputSwitch());
    EXPECT_TRUE(data.sprtPuncSwitch());
    EXPECT_FALSE(data.MagnifyingSwitch());
    EXPECT_EQ(data.captionWordColor(), QColor(Qt::red));
    EXPECT_EQ(data.digitalLaserColor(), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(data.largeNum(), 1.5);
    EXPECT_EQ(data.NoRemindVersion(), QString(""));
    // The version to skip defaults to an empty but non-null string, while the log path and address
    // default to null.
    EXPECT_FALSE(data.NoRemindVersion().isNull());
    EXPECT_TRUE(data.logFilepath().isNull());
    EXPECT_TRUE(data.netIPAddress().isNull());

    MVMouseInfoItem *mouse = data.mouseInfoItem();
    EXPECT_EQ(mouse->type(), 2);
    EXPECT_EQ(mouse->devieType(), 0);
    EXPECT_EQ(mouse->dpi(), 0);
    EXPECT_EQ(mouse->led(), 0);
    EXPECT_EQ(mouse->power(), 0.0);
    EXPECT_EQ(mouse->vid(), 0);
    EXPECT_EQ(mouse->pid(), 0);
    // The mouse record is created once and returned by pointer on every call.
    EXPECT_EQ(data.mouseInfoItem(), mouse);

    EXPECT_EQ(data.getMouseDpiArray(), QStringList({"600dpi", "800dpi", "1000dpi", "1200dpi", "1600dpi"}));
    // Reading defaults writes nothing to the store.
    EXPECT_TRUE(prefs.get()->allKeys().isEmpty());
}

TEST_F(MVUserInfoDataTest, SwitchesReportTheirUsageEvents) {
    struct Case {
        const char *label;
        void (MVUserInfoData::*set)(bool);
        bool (MVUserInfoData::*get)() const;
        bool on;
        std::optional<UsageEvent> event;
    };
    // Each case changes the current value. Word translation and punctuation report different type
    // ids for on and off, boot-up uses 19 for both, and the magnifier reports nothing.
    const Case cases[] = {
        {"boot on", &MVUserInfoData::setBootUpSwitch, &MVUserInfoData::bootUpSwitch, true,
         UsageEvent{"19", "开机自启开关", "开"}},
        {"boot off", &MVUserInfoData::setBootUpSwitch, &MVUserInfoData::bootUpSwitch, false,
         UsageEvent{"19", "开机自启开关", "关"}},
        {"word on", &MVUserInfoData::setWordInputSwitch, &MVUserInfoData::wordInputSwitch, true,
         UsageEvent{"11", "划词翻译开关", "开"}},
        {"word off", &MVUserInfoData::setWordInputSwitch, &MVUserInfoData::wordInputSwitch, false,
         UsageEvent{"12", "划词翻译开关", "关"}},
        {"punc off", &MVUserInfoData::setSprtPuncSwitch, &MVUserInfoData::sprtPuncSwitch, false,
         UsageEvent{"16", "识别带标点开关", "关"}},
        {"punc on", &MVUserInfoData::setSprtPuncSwitch, &MVUserInfoData::sprtPuncSwitch, true,
         UsageEvent{"15", "识别带标点开关", "开"}},
        {"magnifier on", &MVUserInfoData::setMagnifyingSwitch, &MVUserInfoData::MagnifyingSwitch, true,
         std::nullopt},
        {"magnifier off", &MVUserInfoData::setMagnifyingSwitch, &MVUserInfoData::MagnifyingSwitch, false,
         std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        events.clear();
        (data.*c.set)(c.on);
        EXPECT_EQ((data.*c.get)(), c.on);
        const QList<UsageEvent> expected = c.event ? QList<UsageEvent>{*c.event} : QList<UsageEvent>{};
        EXPECT_EQ(events, expected);
    }
}

TEST_F(MVUserInfoDataTest, SettingTheCurrentValueWritesAndReportsNothing) {
    // Default values: nothing may reach the store.
    data.setBootUpSwitch(false);
    data.setWordInputSwitch(false);
    data.setSprtPuncSwitch(true);
    data.setMagnifyingSwitch(false);
    data.setCaptionWordColor(QColor(Qt::red));
    data.setDigitalLaserColor(QColor(Qt::red));
    data.setLargeNum(1.5);
    data.setNoRemindVersion(QString(""));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(prefs.get()->allKeys().isEmpty());

    // Changed values: written; removed behind the object's back, the same value again must
    // not write them back.
    data.setBootUpSwitch(true);
    data.setCaptionWordColor(QColor(1, 2, 3));
    data.setLargeNum(2.0);
    data.setNoRemindVersion(QStringLiteral("1.4.0"));
    // One key for each of the four changed setters.
    EXPECT_EQ(prefs.get()->allKeys().size(), 4);
    prefs.get()->clear();
    events.clear();
    // Setters compare against the value held in memory, not the store, so after the clear nothing
    // is written back.
    data.setBootUpSwitch(true);
    data.setCaptionWordColor(QColor(1, 2, 3));
    data.setLargeNum(2.0);
    data.setNoRemindVersion(QStringLiteral("1.4.0"));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(prefs.get()->allKeys().isEmpty());
}

TEST_F(MVUserInfoDataTest, PersistedValuesSurviveARestart) {
    // A half-transparent colour checks that alpha survives storage.
    const QColor laser(10, 200, 30, 128);
    data.setBootUpSwitch(true);
    data.setWordInputSwitch(true);
    data.setSprtPuncSwitch(false);
    data.setMagnifyingSwitch(true);
    data.setCaptionWordColor(QColor(Qt::blue));
    data.setDigitalLaserColor(laser);
    data.setLargeNum(2.25);
    data.setNoRemindVersion(QStringLiteral("2.0.1"));
    // These two are held in memory only, so a restart loses them.
    data.setLogFilepath(QStringLiteral("/tmp/x.log"));
    data.setNetIPAddress(QStringLiteral("中国"));

    auto reopened = prefs.reopen();
    MVUserInfoData next(reopened.get());
    EXPECT_TRUE(next.bootUpSwitch());
    EXPECT_TRUE(next.wordInputSwitch());
    EXPECT_FALSE(next.sprtPuncSwitch());
    EXPECT_TRUE(next.MagnifyingSwitch());
    EXPECT_EQ(next.captionWordColor(), QColor(Qt::blue));
    EXPECT_EQ(next.digitalLaserColor(), laser);
    EXPECT_EQ(next.digitalLaserColor().alpha(), 128);
    EXPECT_DOUBLE_EQ(next.largeNum(), 2.25);
    EXPECT_EQ(next.NoRemindVersion(), QStringLiteral("2.0.1"));
    // Not stored.
    EXPECT_TRUE(next.logFilepath().isNull());
    EXPECT_TRUE(next.netIPAddress().isNull());
}

TEST_F(MVUserInfoDataTest, UnreadableStoredValuesFallBackToDefaults) {
    struct Case {
        const char *key;
        QVariant stored;
    };
    // Text where a colour, number or switch is expected, and raw bytes for a colour, all fall back
    // to the defaults.
    const Case cases[] = {
        {"captionWordColorKey", QStringLiteral("not a colour")},
        {"digitalLaserColorKey", QByteArray("\x01\x02\x03", 3)},
        {"largeNumKey", QStringLiteral("big")},
        {"sprtPuncSwitchKey", QStringLiteral("maybe")},
        {"bootUpSwitchKey", QStringLiteral("sometimes")},
    };
    for (const Case &c : cases)
        prefs.get()->setValue(QLatin1String(c.key), c.stored);
    prefs.get()->sync();

    auto reopened = prefs.reopen();
    MVUserInfoData next(reopened.get());
    EXPECT_EQ(next.captionWordColor(), QColor(Qt::red));
    EXPECT_EQ(next.digitalLaserColor(), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(next.largeNum(), 1.5);
    EXPECT_TRUE(next.sprtPuncSwitch());
    EXPECT_FALSE(next.bootUpSwitch());
}

TEST_F(MVUserInfoDataTest, InvalidColourKeepsTheCurrentOne) {
    data.setDigitalLaserColor(QColor(Qt::green));
    // An invalid colour is ignored: the current value stays, in memory and in the store.
    data.setDigitalLaserColor(QColor());
    EXPECT_EQ(data.digitalLaserColor(), QColor(Qt::green));
    auto reopened = prefs.reopen();
    MVUserInfoData next(reopened.get());
    EXPECT_EQ(next.digitalLaserColor(), QColor(Qt::green));
}

TEST_F(MVUserInfoDataTest, DpiChoicesFollowTheMouseType) {
    struct Case {
        qint64 type;
        QStringList expected;
    };
    // Types 4, 5 and 7 share this four-entry list.
    const QStringList four = {"800dpi", "1000dpi", "1200dpi", "1600dpi"};
    const Case cases[] = {
        {1, {"600dpi", "800dpi", "1000dpi", "1200dpi", "1600dpi"}},
        {2, {"800dpi", "1200dpi", "1600dpi", "2400dpi"}},
        {3, {"600dpi", "800dpi", "1000dpi", "1300dpi", "1600dpi"}},
        {4, four},
        {5, four},
        {6, {"800dpi", "1200dpi", "1600dpi", "2400dpi", "3200dpi", "4000dpi"}},
        {7, four},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // Both readers return the list chosen for the type.
        data.setMouseDpiArrayWithType(c.type);
        EXPECT_EQ(data.getMouseDpiArray(), c.expected);
        EXPECT_EQ(data.dpiArray(), c.expected);
    }
}

TEST_F(MVUserInfoDataTest, UnknownMouseTypeLeavesTheDpiChoices) {
    const QStringList defaults = data.getMouseDpiArray();
    // Type 0 keeps the default labels, while dpiArray stays empty.
    data.setMouseDpiArrayWithType(0);
    EXPECT_EQ(data.getMouseDpiArray(), defaults);
    EXPECT_TRUE(data.dpiArray().isEmpty());

    data.setMouseDpiArrayWithType(6);
    const QStringList six = data.getMouseDpiArray();
    // Unknown types, including negative ones, leave the previous type's labels in place.
    for (qint64 type : {0, 8, 15, -1}) {
        SCOPED_TRACE(type);
        data.setMouseDpiArrayWithType(type);
        EXPECT_EQ(data.getMouseDpiArray(), six);
    }
}

TEST_F(MVUserInfoDataTest, DpiCodesAndPositionsByMouseType) {
    struct Case {
        qint64 type;
        qint64 code;
        qint64 index;
    };
    // Codes the mouse reports and accepts, with their positions: both directions hold.
    const Case roundTrip[] = {
        {2, 17, 0}, {2, 30, 1}, {2, 46, 2}, {2, 62, 3},                         //
        {6, 14, 0}, {6, 23, 1}, {6, 34, 2}, {6, 45, 3}, {6, 56, 4}, {6, 66, 5}, //
        {5, 3, 0},  {5, 6, 3},  {1, 0, 0},  {1, 4, 4},  {3, 2, 2},  {7, 3, 3},
    };
    for (const Case &c : roundTrip) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " code " << c.code);
        data.mouseInfoItem()->setType(c.type);
        EXPECT_EQ(data.getIndexWithDpiNum(c.code), c.index);
        EXPECT_EQ(data.getDpiNumWithIndex(c.index), c.code);
    }
}

TEST_F(MVUserInfoDataTest, DpiCodesBetweenStepsReadAsTheLowerStep) {
    struct Case {
        qint64 type;
        qint64 code;
        qint64 index;
    };
    // A code between steps gives the lower position. Type 2 steps at its own codes (29 gives 0,
    // 200 gives 3). Type 6 steps at 20, 30, 40, 50 and 60 rather than at its codes 23, 34, 45, 56
    // and 66.
    const Case cases[] = {
        {2, 0, 0},  {2, 29, 0}, {2, 45, 1}, {2, 61, 2}, {2, 200, 3},             //
        {6, 0, 0},  {6, 19, 0}, {6, 20, 1}, {6, 29, 1}, {6, 30, 2},  {6, 40, 3}, //
        {6, 49, 3}, {6, 50, 4}, {6, 59, 4}, {6, 60, 5}, {6, 99, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " code " << c.code);
        data.mouseInfoItem()->setType(c.type);
        EXPECT_EQ(data.getIndexWithDpiNum(c.code), c.index);
    }
}

TEST_F(MVUserInfoDataTest, PositionsBeyondACodeTableTakeTheNearestCode) {
    // The default choices have five entries, the type 2 table four.
    data.mouseInfoItem()->setType(2);
    // Position 4 exists among the five default labels but not in the four-code type 2 table, so it
    // takes the last code, 62. -1 takes the first, 17.
    EXPECT_EQ(data.getDpiNumWithIndex(4), 62);
    EXPECT_EQ(data.getDpiNumWithIndex(-1), 17);
    data.mouseInfoItem()->setType(6);
    EXPECT_EQ(data.getDpiNumWithIndex(6), 66);
}

TEST_F(MVUserInfoDataTest, DpiCodesOfAStoredMouseType) {
    // A restart with a type 6 mouse on record converts by its table before any packet arrives.
    data.mouseInfoItem()->setType(6);
    auto reopened = prefs.reopen();
    MVUserInfoData next(reopened.get());
    // By the type 6 table, 50 gives position 4 and position 5 gives 66.
    EXPECT_EQ(next.getIndexWithDpiNum(50), 4);
    EXPECT_EQ(next.getDpiNumWithIndex(5), 66);
}

TEST(MVUserInfoDataShared, OneInstanceWithOneMouseRecord) {
    // sharedMVUserInfoData returns the same non-null instance on each call.
    MVUserInfoData *shared = MVUserInfoData::sharedMVUserInfoData();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(MVUserInfoData::sharedMVUserInfoData(), shared);
    EXPECT_EQ(shared->mouseInfoItem(), shared->mouseInfoItem());
    // The log path set on the shared instance is read back through a fresh call.
    shared->setLogFilepath(QStringLiteral("/tmp/tarvo.log"));
    EXPECT_EQ(MVUserInfoData::sharedMVUserInfoData()->logFilepath(), QStringLiteral("/tmp/tarvo.log"));
}
