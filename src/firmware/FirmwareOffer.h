#pragma once

#include <QString>
#include <QtGlobal>

// A newer firmware image as a check offered it: where it lies, the digest the feed gave for it
// and the mouse it was offered for. Taken whole at the moment of the offer, so that a later
// check can neither take the digest away nor pair the image with another mouse.
struct FirmwareOffer {
    QString binPath;
    QString md5;
    quint64 dualModeDeviceType = 0; // the mouse family whose feed offered it
    QString softwareVersion;        // the mouse's firmware version then

    bool isValid() const { return !binPath.isEmpty() && !md5.isEmpty(); }
};
