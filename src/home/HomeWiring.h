#pragma once

#include "app/DeviceStatus.h"
#include "home/MVNewHomeViewController.h"

class QObject;
class QWidget;

// How the home window reaches the application's shared instances.
namespace HomeWiring {
// owner holds the firmware update; without one, the hooks hold it.
MVNewHomeViewController::Collaborators collaborators(QObject *owner = nullptr);
// Builds the home window's controller in `window` and runs its start sequence.
MVNewHomeViewController *install(QWidget *window);
// What the device page knows, for `tarvo --status`. Main thread.
DeviceStatus deviceStatus();
} // namespace HomeWiring
