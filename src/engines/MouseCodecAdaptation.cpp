#include "engines/MouseCodecAdaptation.h"

#include "engines/MouseCodecOffset.h"
#include "platform/InstallLayout.h"

#include <QCryptographicHash>
#include <QFile>

namespace {
// SHA-256 of the means of Debian's pocketsphinx-en-us, which the shipped means were adapted from.
constexpr char kAdaptedFromSha256[] = "832019e32cac12eb318964f96f469034acb12d0348eeddc3831831a100cb4dd4";
} // namespace

bool MouseCodecAdaptation::adaptedFrom(const QString &modelMeansFile) {
    QFile file(modelMeansFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return hash.addData(&file) && hash.result().toHex() == kAdaptedFromSha256;
}

QString MouseCodecAdaptation::shippedMeans() {
    return InstallLayout::installedOrBuilt(TARVO_INSTALLED_CODEC_MEANS, TARVO_SOURCE_CODEC_MEANS);
}

QString MouseCodecAdaptation::meansFor(const QString &modelMeansFile, const QString &frontEnd) {
    // The codec offset's front end is the one the adaptation data was computed with.
    if (!MouseCodecOffset::forFrontEnd(frontEnd) || !adaptedFrom(modelMeansFile))
        return QString();
    return shippedMeans();
}
