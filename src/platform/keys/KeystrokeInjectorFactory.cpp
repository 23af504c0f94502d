#include "platform/keys/KeystrokeInjectorFactory.h"

#include "platform/keys/RecordingKeystrokeInjector.h"
#include "platform/keys/UinputKeystrokeInjector.h"
#include "platform/keys/XTestKeystrokeInjector.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcKeys, "tarvo.platform")

// Types nothing and says so, so that the accessibility alert shows.
class NoKeystrokeInjector final : public KeystrokeInjector {
public:
    bool isAvailable() const override { return false; }
    QString backendName() const override { return QStringLiteral("none"); }

protected:
    bool typeChord(const KeyChord &) override { return false; }
};
} // namespace

namespace KeystrokeInjectorFactory {

bool isWaylandSession(const QProcessEnvironment &environment) {
    return environment.value(QStringLiteral("XDG_SESSION_TYPE"))
                   .compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0 ||
           !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

std::unique_ptr<KeystrokeInjector> create(const QProcessEnvironment &environment, const Backends &backends) {
    if (environment.value(QStringLiteral("TARVO_KEYSTROKES")) == QLatin1String("dry")) {
        qCInfo(lcKeys) << "keystrokes are recorded, not typed (TARVO_KEYSTROKES=dry)";
        return std::make_unique<RecordingKeystrokeInjector>();
    }
    if (std::unique_ptr<KeystrokeInjector> uinput = backends.uinput(); uinput->isAvailable()) {
        qCInfo(lcKeys) << "keystrokes are typed through" << uinput->backendName();
        return uinput;
    }
    if (isWaylandSession(environment)) {
        qCWarning(lcKeys) << "no keystroke backend: /dev/uinput is not writable, and on a Wayland session "
                             "XTest reaches only X11 applications; install the udev rule 70-tarvo.rules";
        return std::make_unique<NoKeystrokeInjector>();
    }
    if (std::unique_ptr<KeystrokeInjector> xtest = backends.xtest(); xtest->isAvailable()) {
        qCInfo(lcKeys) << "keystrokes are typed through" << xtest->backendName()
                       << "(/dev/uinput is not writable)";
        return xtest;
    }
    qCWarning(lcKeys) << "no keystroke backend: /dev/uinput is not writable and there is no X11 display";
    return std::make_unique<NoKeystrokeInjector>();
}

std::unique_ptr<KeystrokeInjector> create() {
    return create(QProcessEnvironment::systemEnvironment(),
                  {[] { return std::make_unique<UinputKeystrokeInjector>(); },
                   [] { return std::make_unique<XTestKeystrokeInjector>(); }});
}

} // namespace KeystrokeInjectorFactory
