#pragma once

#include <QByteArray>
#include <QtGlobal>

// The working record of one firmware update. Addresses are kept wider than the device's
// 32 bits so that the end of the image area cannot wrap around.
struct FRITrunk {
    quint8 rsp_code = 0;
    quint64 base_addr = 0;
    quint64 erase_base_addr = 0;
    quint64 update_addr = 0;
    // Bytes 4 to 7 of the last examined answer, or empty.
    QByteArray rsp_data;
};
