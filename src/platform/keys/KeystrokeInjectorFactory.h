#pragma once

#include "platform/keys/KeystrokeInjector.h"

#include <memory>

// Picks the keystroke backend for this session: the uinput keyboard when /dev/uinput is
// writable, else XTest when $DISPLAY names an X11 display, else an injector that reports
// itself unavailable. TARVO_KEYSTROKES=dry records instead of typing.
namespace KeystrokeInjectorFactory {
std::unique_ptr<KeystrokeInjector> create();
}
