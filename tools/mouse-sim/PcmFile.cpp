/*
 * Extracts 16 kHz 16-bit mono samples from a file. Input without a RIFF/WAVE header is returned
 * unchanged as raw samples, while a WAV image is walked chunk by chunk: its fmt chunk is checked
 * and the body of its data chunk is returned. read only opens the file and passes the bytes to
 * samples. Each rejection sets error and returns nothing.
 */
#include "PcmFile.h"

#include <QFile>
#include <QtEndian>

namespace {

// The fields of the WAV "fmt " chunk that decide whether the data is usable as is.
struct WavFormat {
    static constexpr quint16 kPcm = 1;
    static constexpr quint16 kChannels = 1;
    static constexpr quint32 kRate = 16000;
    static constexpr quint16 kBits = 16;
    // Smallest fmt body that still holds every field checked here; the bit depth sits at offset 14
    // and is two bytes long.
    static constexpr int kMinSize = 16;
};

constexpr int kRiffHeaderSize = 12;
constexpr int kChunkHeaderSize = 8;

quint16 u16(const QByteArray &bytes, qsizetype offset) {
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}
quint32 u32(const QByteArray &bytes, qsizetype offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

} // namespace

std::optional<QByteArray> PcmFile::read(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return samples(file.readAll(), error);
}

std::optional<QByteArray> PcmFile::samples(const QByteArray &contents, QString *error) {
    // Anything not starting with a RIFF/WAVE header, including an empty file, counts as raw
    // samples and passes through.
    if (contents.size() < kRiffHeaderSize || !contents.startsWith("RIFF") || contents.mid(8, 4) != "WAVE")
        return contents;

    bool formatOk = false;
    qsizetype offset = kRiffHeaderSize;
    // The walk needs a full 8-byte chunk header; a trailing partial header ends it with the
    // no-data-chunk error.
    while (offset + kChunkHeaderSize <= contents.size()) {
        const QByteArray id = contents.mid(offset, 4);
        const quint32 size = u32(contents, offset + 4);
        const qsizetype body = offset + kChunkHeaderSize;
        const qsizetype available = contents.size() - body;
        if (id == "fmt ") {
            // Both the declared size and the bytes actually left are checked, because the fields
            // are read directly and the size field may claim more than the file holds.
            if (size < WavFormat::kMinSize || available < WavFormat::kMinSize) {
                *error = QStringLiteral("WAV format chunk is truncated");
                return std::nullopt;
            }
            formatOk =
                u16(contents, body) == WavFormat::kPcm && u16(contents, body + 2) == WavFormat::kChannels &&
                u32(contents, body + 4) == WavFormat::kRate && u16(contents, body + 14) == WavFormat::kBits;
            if (!formatOk) {
                *error = QStringLiteral("WAV file is not 16 kHz 16-bit mono PCM");
                return std::nullopt;
            }
        } else if (id == "data") {
            // formatOk becomes true only through a fmt chunk that passes every check, so a data
            // chunk seen first is rejected.
            if (!formatOk) {
                *error = QStringLiteral("WAV data chunk comes before its format chunk");
                return std::nullopt;
            }
            // A writer that never finished may leave a size larger than the file; take what is there.
            return contents.mid(body, std::min<qsizetype>(size, available));
        }
        // Example: a chunk at offset 12 with size 17 is followed by one at 12 + 8 + 17 + 1 = 38. A
        // size larger than what is left moves offset past the end and ends the loop.
        offset = body + size + (size % 2); // chunks are padded to even sizes
    }
    *error = QStringLiteral("WAV file has no data chunk");
    return std::nullopt;
}
