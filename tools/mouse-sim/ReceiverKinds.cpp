/*
 * Looks receivers up in one fixed table of kind, vendor ID and product ID, where a kind may have
 * several rows. byKind returns the first row of a kind, and kindOf returns the kind of the row
 * that has both IDs, or 0 when none does.
 */
#include "ReceiverKinds.h"

#include <algorithm>

namespace {
// Row order decides byKind: kind 4 yields ABC8:CA06, its first row.
constexpr ReceiverKinds::Receiver kReceivers[] = {
    {1, 0x5698, 0x8723}, {2, 0xB75C, 0xA217}, {3, 0xABC8, 0xCA05}, {4, 0xABC8, 0xCA06}, {4, 0xABC8, 0xCA08},
    {4, 0x6007, 0x0930}, {5, 0x25A7, 0x1064}, {6, 0xABC8, 0xCA01}, {6, 0xABC8, 0xCA07}, {7, 0xABC6, 0xCB01},
};
} // namespace

std::span<const ReceiverKinds::Receiver> ReceiverKinds::table() {
    return kReceivers;
}

std::optional<ReceiverKinds::Receiver> ReceiverKinds::byKind(int kind) {
    const auto found = std::find_if(std::begin(kReceivers), std::end(kReceivers),
                                    [kind](const Receiver &r) { return r.kind == kind; });
    if (found == std::end(kReceivers))
        return std::nullopt;
    return *found;
}

int ReceiverKinds::kindOf(quint16 vendorId, quint16 productId) {
    const auto found = std::find_if(std::begin(kReceivers), std::end(kReceivers), [&](const Receiver &r) {
        return r.vendorId == vendorId && r.productId == productId;
    });
    return found == std::end(kReceivers) ? 0 : found->kind;
}
