#pragma once

// The simulated mouse's update side serves the unit tests as well.
#include "../../tools/mouse-sim/FirmwareUpdateDevice.h"

using FakeFirmwareDevice = FirmwareUpdateDevice;
