#pragma once

#include <QString>

// The desktop's own screen zoom (the accessibility magnifier), switched on and off.
class DesktopZoom {
public:
    virtual ~DesktopZoom() = default;

    virtual bool isAvailable() const = 0;
    // How it switches the zoom, or why it cannot, for the log.
    virtual QString backendName() const = 0;
    // Switches the zoom on when it is off and off when it is on. False when nothing was done.
    virtual bool toggle() = 0;
};
