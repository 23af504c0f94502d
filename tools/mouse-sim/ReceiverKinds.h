#pragma once

#include <QtGlobal>
#include <optional>
#include <span>

// The receivers the application tells apart by USB vendor and product ID.
class ReceiverKinds {
public:
    struct Receiver {
        int kind;
        quint16 vendorId;
        quint16 productId;
    };

    static std::span<const Receiver> table();
    // The first receiver of that kind; nothing for kinds the table does not list.
    static std::optional<Receiver> byKind(int kind);
    // 0 for receivers the application does not know.
    static int kindOf(quint16 vendorId, quint16 productId);
};
