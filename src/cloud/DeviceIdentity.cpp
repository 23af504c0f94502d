/*
 * Builds the identity that goes with server requests. current() reads vid, pid and serial number
 * from the shared mouse record and the address from the primary interface at the moment of the
 * call. parameters() turns that identity into string request fields.
 */
#include "cloud/DeviceIdentity.h"

#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "platform/net/PrimaryInterface.h"

QVariantMap DeviceIdentity::parameters() const {
    // A null serial number or address is sent as an empty string, and channelName is always MIVO.
    return {
        {QStringLiteral("vid"), QString::number(vid)},
        {QStringLiteral("pid"), QString::number(pid)},
        {QStringLiteral("sn"), sn.isNull() ? QStringLiteral("") : sn},
        {QStringLiteral("channelName"), QStringLiteral("MIVO")},
        {QStringLiteral("macAddr"), macAddr.isNull() ? QStringLiteral("") : macAddr},
        {QStringLiteral("clientversion"), clientVersion},
    };
}

DeviceIdentity DeviceIdentity::current() {
    const MVMouseInfoItem *mouse = MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem();
    DeviceIdentity identity;
    identity.vid = mouse->vid();
    identity.pid = mouse->pid();
    identity.sn = mouse->sn();
    identity.macAddr = PrimaryInterface::current().hardwareAddress();
    identity.clientVersion = QStringLiteral(TARVO_VERSION);
    return identity;
}
