#pragma once

#include "home/MVNewHomeViewController.h"

class QWidget;

// How the home window reaches the application's shared instances.
namespace HomeWiring {
MVNewHomeViewController::Collaborators collaborators();
// Builds the home window's controller in `window` and runs its start sequence.
MVNewHomeViewController *install(QWidget *window);
} // namespace HomeWiring
