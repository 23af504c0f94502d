#pragma once

#include <QIcon>

// The application's own icon, for its windows and its status item.
class AppIcon {
public:
    // Null when the picture cannot be read.
    static QIcon icon();
};
