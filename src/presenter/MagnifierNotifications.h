#pragma once

#include <QString>

// Notification names the magnifier posts and observes.
namespace MagnifierNotifications {
// The "do not show the magnifier instructions again" preference was written.
inline const QString kSwitchChange = QStringLiteral("HadMagnifierSwitchChangeNotifation");
// The interface language changed.
inline const QString kUILanguageChange = QStringLiteral("HadUILanguageChangeNotifation");
} // namespace MagnifierNotifications
