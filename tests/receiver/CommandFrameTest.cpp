/*
 * Checks the byte frames built by the static HidOrderService helpers and the shared MVHidHelper
 * against fixed hex strings. In HidOrderService the frame layout depends on the receiver kind
 * number passed in, while the MVHidHelper methods take no kind.
 */
#include "receiver/HidOrderService.h"
#include "receiver/MVHidHelper.h"

#include <gtest/gtest.h>

// Each kind gives a three- or four-byte DPI frame ending in the code's low byte, so 0x1FF ends in
// ff just as 0xFF would.
TEST(HidOrderService, DpiFrameFollowsReceiverKind) {
    struct Case {
        qint64 kind;
        qint64 code;
        QByteArray frame;
    };
    const Case cases[] = {
        {2, 46, QByteArray::fromHex("0aa22e")},      {6, 34, QByteArray::fromHex("0a032222")},
        {1, 17, QByteArray::fromHex("0a032211")},    {3, 3, QByteArray::fromHex("0a032203")},
        {4, 62, QByteArray::fromHex("0a03223e")},    {0, 5, QByteArray::fromHex("0aa205")},
        {5, 4, QByteArray::fromHex("0aa204")},       {7, 1, QByteArray::fromHex("0aa201")},
        {6, 0x1FF, QByteArray::fromHex("0a0322ff")}, // only the low byte travels
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " code " << c.code);
        EXPECT_EQ(HidOrderService::getDpiNumOrder(c.code, c.kind), c.frame);
    }
}

// The modifier byte is copied into the frame unchanged, and the kind chooses among three layouts.
TEST(HidOrderService, PasteFrameFollowsReceiverKind) {
    struct Case {
        qint64 kind;
        quint8 modifier;
        QByteArray frame;
    };
    const Case cases[] = {
        {1, 0x08, QByteArray::fromHex("0a04a10819")}, {4, 0x08, QByteArray::fromHex("0a04a10819")},
        {6, 0x01, QByteArray::fromHex("0a04a10119")}, {3, 0x01, QByteArray::fromHex("0a04830119")},
        {5, 0x08, QByteArray::fromHex("0a04830819")}, {0, 0x08, QByteArray::fromHex("0aa30819")},
        {2, 0x01, QByteArray::fromHex("0aa30119")},   {7, 0x08, QByteArray::fromHex("0aa30819")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        EXPECT_EQ(HidOrderService::getCmdAndVOrder(c.modifier, c.kind), c.frame);
    }
}

// Frames that take no arguments are checked as exact constant bytes.
TEST(HidOrderService, FixedFrames) {
    EXPECT_EQ(HidOrderService::initDeviceInfo(), QByteArray::fromHex("0a04a00000"));
    EXPECT_EQ(HidOrderService::getEnterOrder(), QByteArray::fromHex("0a05a1002803"));
}

// Compared as hex text, so a failure prints readable bytes. sendSetDpiNum(0x122) keeps only the
// low byte, and sendControlV with no argument must equal its kLeftControl form.
TEST(MVHidHelper, FramesAreExactBytesAndLengths) {
    const MVHidHelper &helper = MVHidHelper::sharedManager();
    struct Case {
        const char *name;
        QByteArray actual;
        QByteArray frame;
    };
    const Case cases[] = {
        {"device info", helper.sendGetBleInfo(), QByteArray::fromHex("0f04a00000")},
        {"dpi", helper.sendSetDpiNum(0x122), QByteArray::fromHex("0a032222")},
        {"paste, default", helper.sendControlV(), QByteArray::fromHex("0f05a1011901")},
        {"paste, Control+V", helper.sendControlV(MVHidHelper::kLeftControl),
         QByteArray::fromHex("0f05a1011901")},
        {"paste, Command+V", helper.sendControlV(MVHidHelper::kLeftCommand),
         QByteArray::fromHex("0f05a1081901")},
        {"return", helper.sendEnter(), QByteArray::fromHex("0a05a1002803")},
        {"url state", helper.sendSetURLState(1), QByteArray::fromHex("0f032301")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual.toHex(), c.frame.toHex());
    }
    // sharedManager hands back the same object on each call.
    EXPECT_EQ(&MVHidHelper::sharedManager(), &helper);
}
