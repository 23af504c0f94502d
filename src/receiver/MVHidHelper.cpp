#include "receiver/MVHidHelper.h"

#include <initializer_list>

namespace {

// Frames start with 0F, except the DPI and Return frames, which the mouse expects in the
// receiver's 0A form.
namespace Frame {
constexpr quint8 kBle = 0x0F;
constexpr quint8 kReceiver = 0x0A;
} // namespace Frame

QByteArray bytes(std::initializer_list<quint8> values) {
    QByteArray out;
    out.reserve(int(values.size()));
    for (quint8 v : values)
        out.append(char(v));
    return out;
}

} // namespace

MVHidHelper &MVHidHelper::sharedManager() {
    static MVHidHelper helper;
    return helper;
}

QByteArray MVHidHelper::sendGetBleInfo() const {
    return bytes({Frame::kBle, 0x04, 0xA0, 0x00, 0x00});
}

QByteArray MVHidHelper::sendSetDpiNum(qint64 dpiCode) const {
    return bytes({Frame::kReceiver, 0x03, 0x22, quint8(dpiCode & 0xFF)});
}

QByteArray MVHidHelper::sendControlV(quint8 modifier) const {
    return bytes({Frame::kBle, 0x05, 0xA1, modifier, 0x19, 0x01});
}

QByteArray MVHidHelper::sendEnter() const {
    return bytes({Frame::kReceiver, 0x05, 0xA1, 0x00, 0x28, 0x03});
}

QByteArray MVHidHelper::sendSetURLState(qint64 state) const {
    return bytes({Frame::kBle, 0x03, 0x23, quint8(state & 0xFF)});
}
