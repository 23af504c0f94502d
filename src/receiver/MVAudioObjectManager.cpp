/*
 * Measures the loudness of 16-bit little-endian PCM chunks and passes each level to an optional
 * handler held by one process-wide instance.
 */
#include "receiver/MVAudioObjectManager.h"

#include <cmath>

MVAudioObjectManager &MVAudioObjectManager::sharedManager() {
    static MVAudioObjectManager manager;
    return manager;
}

// Example: four bytes holding samples 100 and -100 give a sum of 20000, then 20000 ÷ 4 = 5000, and
// 10 × log10(5000) ≈ 36.99, which truncates to 36.
qint64 MVAudioObjectManager::isQuite(const QByteArray &pcm) {
    // Empty input returns 0 at once, and the handler is not called.
    if (pcm.isEmpty())
        return 0;
    qint64 sum = 0;
    // An odd trailing byte is not read, so one byte alone gives a sum of 0 and the silent level.
    const qsizetype samples = pcm.size() / 2;
    const char *data = pcm.constData();
    for (qsizetype i = 0; i < samples; ++i) {
        const qint16 s = qint16(quint16(quint8(data[2 * i])) | quint16(quint8(data[2 * i + 1])) << 8);
        sum += qint64(s) * s;
    }
    // A sum of 0 would make log10 return minus infinity, so all-zero chunks get kSilentLevel
    // instead.
    qint64 level = kSilentLevel;
    if (sum > 0)
        level = qint64(std::trunc(10.0 * std::log10(double(sum) / double(pcm.size()))));
    // The handler is copied before the call, so it can replace itself while it runs.
    const auto handler = m_volumeLevelHandler;
    if (handler)
        handler(level);
    return level;
}

void MVAudioObjectManager::setVolumeLevelHandler(std::function<void(qint64)> handler) {
    m_volumeLevelHandler = std::move(handler);
}
