#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <functional>
#include <limits>

// Sound level of a PCM chunk, for the listening indicator.
class MVAudioObjectManager {
public:
    // Level of a chunk whose samples are all zero: below every silence threshold.
    static constexpr qint64 kSilentLevel = std::numeric_limits<qint64>::min();

    static MVAudioObjectManager &sharedManager();

    // 10 × log10(sum of squared samples ÷ chunk length in bytes), truncated; 0 for no data.
    // Every measured level also goes to the level handler.
    qint64 isQuite(const QByteArray &pcm);

    // Where measured levels are shown (the listening indicator); by default they go nowhere.
    void setVolumeLevelHandler(std::function<void(qint64)> handler);

private:
    std::function<void(qint64)> m_volumeLevelHandler;
};
