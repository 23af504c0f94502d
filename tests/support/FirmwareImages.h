#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

// A firmware image of any length whose bytes all differ from their neighbours, so that a
// misplaced or missing piece shows; data/image_checksum.py in tests/firmware builds the same.
inline QByteArray patternFirmwareImage(qsizetype length) {
    QByteArray bytes(length, '\0');
    for (qsizetype i = 0; i < length; ++i)
        bytes[i] = char((i * 131 + 7) & 0xFF);
    return bytes;
}

// The image's MD5 as the feed writes it.
inline QString firmwareDigest(const QByteArray &image) {
    return QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
}
