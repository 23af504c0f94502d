#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reads 16 kHz signed 16-bit little-endian mono audio: a WAV file in exactly that format, or a
// raw file of such samples.
class PcmFile {
public:
    static std::optional<QByteArray> read(const QString &path, QString *error);
    // The samples of a WAV image; raw data (no RIFF/WAVE header) is returned unchanged.
    static std::optional<QByteArray> samples(const QByteArray &contents, QString *error);
};
