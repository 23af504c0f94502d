#include "firmware/FRIBinFileCheck.h"

#include <array>

namespace {

constexpr qsizetype kSkippedHeaderBytes = 256;

// The standard reflected CRC-32 table (IEEE 802.3, polynomial 0xEDB88320).
constexpr std::array<quint32, 256> makeTable() {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> kTable = makeTable();

} // namespace

quint32 FRIBinFileCheck::crc32ForBinFile(QByteArrayView image) {
    // The device computes on a signed value and divides toward zero, which differs from a
    // shift once the value turns negative.
    qint32 c = 0;
    for (qsizetype at = kSkippedHeaderBytes; at < image.size(); ++at) {
        const qint32 q = c / 256;
        const quint32 i = (quint32(q) ^ quint8(image[at])) & 0xFFu;
        c = qint32((quint32(c) << 8) ^ kTable[i]);
    }
    return quint32(c);
}
