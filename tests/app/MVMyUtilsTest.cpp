/*
 * Tests MVMyUtils::getsTheConnectionModeOfTheCurrentDevice. It combines two replaceable link
 * checks into a mode from 0 to 3 and stores that mode on a mouse record: the one passed in, or the
 * shared MVUserInfoData record. TearDown clears both sources, so later tests start with no links.
 */
#include "app/MVMyUtils.h"
#include "PrefsStore.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"

#include <gtest/gtest.h>

namespace {

class MVMyUtilsTest : public ::testing::Test {
protected:
    void TearDown() override {
        MVMyUtils::setReceiverConnectedSource(nullptr);
        MVMyUtils::setBluetoothConnectedSource(nullptr);
    }
};

} // namespace

TEST_F(MVMyUtilsTest, ConnectionModeFromBothLinks) {
    struct Case {
        bool receiver;
        bool bluetooth;
        qint64 mode;
    };
    // The receiver alone gives 1, Bluetooth alone 2, and both 3: the receiver adds 1 and Bluetooth
    // adds 2.
    const Case cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
    PrefsStore prefs;
    MVMouseInfoItem item(prefs.get());
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "receiver " << c.receiver << " bluetooth " << c.bluetooth);
        MVMyUtils::setReceiverConnectedSource([&] { return c.receiver; });
        MVMyUtils::setBluetoothConnectedSource([&] { return c.bluetooth; });
        // Starting from -1 shows that the call writes the mode instead of leaving an earlier
        // value.
        item.setDeviceConnectionMode(-1);
        EXPECT_EQ(MVMyUtils::getsTheConnectionModeOfTheCurrentDevice(&item), c.mode);
        EXPECT_EQ(item.deviceConnectionMode(), c.mode);
    }
}

TEST_F(MVMyUtilsTest, LinksWithoutASourceAreNotConnected) {
    MVMyUtils::setBluetoothConnectedSource([] { return true; });
    // Without an argument the shared record is updated. The receiver, which has no source, counts
    // as not connected.
    EXPECT_EQ(MVMyUtils::getsTheConnectionModeOfTheCurrentDevice(), 2);
    EXPECT_EQ(MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem()->deviceConnectionMode(), 2);

    MVMyUtils::setBluetoothConnectedSource(nullptr);
    EXPECT_EQ(MVMyUtils::getsTheConnectionModeOfTheCurrentDevice(), 0);
    EXPECT_EQ(MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem()->deviceConnectionMode(), 0);
}
