#include "receiver/HidOrderService.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Byte 0 of every receiver frame, then the frame's own bytes; a zero in a template is
// filled with the argument where the frame takes one.
namespace Frame {
constexpr quint8 kMarker = 0x0A;
constexpr quint8 kUsageV = 0x19;
constexpr quint8 kUsageReturn = 0x28;
} // namespace Frame

// Receiver kinds whose DPI frame carries a length byte (0A 03 22 code); the others use 0A A2 code.
constexpr std::initializer_list<qint64> kLengthDpiKinds = {1, 3, 4, 6};
// Receiver kinds whose paste frame is 0A 04 A1 …; kinds 3 and 5 use 0A 04 83 …; the rest 0A A3 ….
constexpr std::initializer_list<qint64> kA1PasteKinds = {1, 4, 6};
constexpr std::initializer_list<qint64> k83PasteKinds = {3, 5};

bool contains(std::initializer_list<qint64> kinds, qint64 kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

QByteArray bytes(std::initializer_list<quint8> values) {
    QByteArray out;
    out.reserve(int(values.size()));
    for (quint8 v : values)
        out.append(char(v));
    return out;
}

} // namespace

QByteArray HidOrderService::initDeviceInfo() {
    return bytes({Frame::kMarker, 0x04, 0xA0, 0x00, 0x00});
}

QByteArray HidOrderService::getDpiNumOrder(qint64 dpiCode, qint64 receiverKind) {
    const quint8 code = quint8(dpiCode & 0xFF);
    if (contains(kLengthDpiKinds, receiverKind))
        return bytes({Frame::kMarker, 0x03, 0x22, code});
    return bytes({Frame::kMarker, 0xA2, code});
}

QByteArray HidOrderService::getCmdAndVOrder(qint64 modifier, qint64 receiverKind) {
    const quint8 mod = quint8(modifier & 0xFF);
    if (contains(kA1PasteKinds, receiverKind))
        return bytes({Frame::kMarker, 0x04, 0xA1, mod, Frame::kUsageV});
    if (contains(k83PasteKinds, receiverKind))
        return bytes({Frame::kMarker, 0x04, 0x83, mod, Frame::kUsageV});
    return bytes({Frame::kMarker, 0xA3, mod, Frame::kUsageV});
}

QByteArray HidOrderService::getEnterOrder() {
    return bytes({Frame::kMarker, 0x05, 0xA1, 0x00, Frame::kUsageReturn, 0x03});
}
