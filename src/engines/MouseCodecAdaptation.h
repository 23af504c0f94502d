#pragma once

#include <QString>

// English means adapted to the mouse's codec: the packaged model's means moved by MLLR and MAP on
// speech as it comes through the mouse's SBC codec (scripts/build-codec-adaptation.sh). They only
// fit the means they were adapted from, decoded with the front end the codec offset was measured
// with; for any other model there are none.
class MouseCodecAdaptation {
public:
    // The adapted means for a decoder whose model has these means and front end; empty if none fit.
    static QString meansFor(const QString &modelMeansFile, const QString &frontEnd);
    // Whether a means file is the one the shipped means were adapted from.
    static bool adaptedFrom(const QString &modelMeansFile);
    // The shipped file, installed or in the source tree; empty if neither is there.
    static QString shippedMeans();
};
