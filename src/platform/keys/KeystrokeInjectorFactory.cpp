#include "platform/keys/KeystrokeInjectorFactory.h"

#include "platform/keys/RecordingKeystrokeInjector.h"
#include "platform/keys/UinputKeystrokeInjector.h"
#include "platform/keys/XTestKeystrokeInjector.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcKeys, "tarvo.platform")
}

namespace KeystrokeInjectorFactory {

std::unique_ptr<KeystrokeInjector> create() {
    if (qgetenv("TARVO_KEYSTROKES") == "dry") {
        qCInfo(lcKeys) << "keystrokes are recorded, not typed (TARVO_KEYSTROKES=dry)";
        return std::make_unique<RecordingKeystrokeInjector>();
    }
    auto uinput = std::make_unique<UinputKeystrokeInjector>();
    if (uinput->isAvailable())
        return uinput;
    auto xtest = std::make_unique<XTestKeystrokeInjector>();
    if (xtest->isAvailable())
        return xtest;
    qCWarning(lcKeys) << "no keystroke backend: /dev/uinput is not writable and there is no X11 display";
    return xtest;
}

} // namespace KeystrokeInjectorFactory
