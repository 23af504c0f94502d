#pragma once

#include "session/MVAudioMonitorService.h"
#include "session/MVAudioMonitorServiceForBLE.h"

class AsrEngineLookup;

// How the application's session controllers reach the shared instances.
namespace SessionWiring {
// The engines of the application's controllers: the system engine and the three cloud engines.
AsrEngineLookup &engines();
// Delivery, commands and search by the shared action manager and command service.
MVAudioMonitorService::Actions actions();
MVAudioMonitorService::Collaborators audioMonitorCollaborators();
MVAudioMonitorServiceForBLE::Collaborators bleMonitorCollaborators();
// The services.ini keys to set when no engine serves the chosen language; empty when one does.
QStringList recognitionNotSetUp();
// Lets a first start listen in the system's language when an engine serves it (MVLanguageManager).
void installFirstStartRecognition();
// Connects both links' audio and the level measurements to the engines and the indicator, creates the USB
// session controller and the Bluetooth link with its controller, and warms the offline recogniser. Main
// thread, after the HID bus and the Bluetooth central are installed.
void install();
} // namespace SessionWiring
