#pragma once

#include "app/DeviceStatus.h"
#include "home/MVNewHomeViewController.h"

class QFileDialog;
class QObject;
class QWidget;

// How the home window reaches the application's shared instances.
namespace HomeWiring {
// owner holds the firmware update; without one, the hooks hold it.
MVNewHomeViewController::Collaborators collaborators(QObject *owner = nullptr);
// Builds the home window's controller in `window` and runs its start sequence.
MVNewHomeViewController *install(QWidget *window);
// The chooser of a command's target: an existing folder for kind "folder", an existing file
// otherwise. Deletes itself when closed.
QFileDialog *commandPathDialog(const QString &kind, QWidget *parent);
// What the device page knows, for `tarvo --status`. Main thread.
DeviceStatus deviceStatus();
} // namespace HomeWiring
