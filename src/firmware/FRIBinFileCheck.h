#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The checksum the mouse's boot loader expects in the reboot command. It looks like CRC-32 but
// is not: it skips the image's first 256 bytes, shifts left and indexes the reflected table
// with a quotient, and is not inverted.
class FRIBinFileCheck {
public:
    static quint32 crc32ForBinFile(QByteArrayView image);
};
