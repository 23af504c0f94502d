#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

// Where the pointer is on the whole desktop, and word when it moves. Watching is meant to run
// only while someone follows the pointer; a source that is not watching costs nothing.
class PointerSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether this session lets the application see the pointer over other applications.
    virtual bool isAvailable() const = 0;
    // Why it cannot, for the log; empty when available.
    virtual QString unavailableReason() const = 0;
    // Global position in the application's logical coordinates (one space for all screens).
    virtual QPoint position() const = 0;
    // While watching, moved() follows pointer motion. Starting twice still watches once.
    virtual void startWatching() = 0;
    virtual void stopWatching() = 0;
    virtual bool isWatching() const = 0;

signals:
    // The pointer moved since the last signal; read position() for where it is now.
    void moved();
};
