#pragma once

#include <QObject>

// Where the desktop's light or dark appearance comes from.
class AppearanceSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Asks for the current appearance; the answer arrives as darkModeRead, possibly later.
    // A source that cannot tell answers light.
    virtual void read() = 0;
    // From now on, changes arrive as darkModeRead too.
    virtual void subscribe() = 0;

signals:
    void darkModeRead(bool dark);
};
