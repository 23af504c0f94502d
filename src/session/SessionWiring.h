#pragma once

#include "session/MVAudioMonitorService.h"

class AsrEngineLookup;

// How the application's session controllers reach the shared instances.
namespace SessionWiring {
// The engines of the application's controllers: the system engine and the three cloud engines.
AsrEngineLookup &engines();
// Delivery, commands and search by the shared action manager and command service.
MVAudioMonitorService::Actions actions();
MVAudioMonitorService::Collaborators audioMonitorCollaborators();
// Connects the receiver's audio and the level measurements to the engines and the indicator, creates the USB
// session controller and warms the offline recogniser. Main thread, after the HID bus is installed.
void install();
} // namespace SessionWiring
