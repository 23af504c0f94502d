#pragma once

#include "session/MVAudioMonitorService.h"

class AsrEngineLookup;

// How the application's session controllers reach the shared instances.
namespace SessionWiring {
// The engines of the application's controllers: the system engine, and the cloud engines
// this build has.
AsrEngineLookup &engines();
MVAudioMonitorService::Collaborators audioMonitorCollaborators();
} // namespace SessionWiring
