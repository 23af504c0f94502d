#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

// Who is asking: the identity parameters the maker's server files commands and feedback under.
struct DeviceIdentity {
    using Source = std::function<DeviceIdentity()>;

    quint16 vid = 0;
    quint16 pid = 0;
    QString sn;
    // "AA:BB:CC:DD:EE:FF", empty when the primary interface has no readable address.
    QString macAddr;
    QString clientVersion;

    // "vid", "pid", "sn", "channelName", "macAddr", "clientversion", all strings.
    QVariantMap parameters() const;

    // The mouse record of the shared preferences and the primary interface, read now.
    static DeviceIdentity current();
};
