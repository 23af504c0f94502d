#include "platform/keys/KeystrokeInjectorFactory.h"

#include "platform/keys/PortalKeystrokeInjector.h"
#include "platform/keys/RecordingKeystrokeInjector.h"
#include "platform/keys/UinputKeystrokeInjector.h"
#include "platform/keys/WaylandVirtualKeyboardInjector.h"
#include "platform/keys/XTestKeystrokeInjector.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcKeys, "tarvo.platform")

// Types nothing and says so, so that the accessibility alert shows; keeps what kept uinput
// from working, for the alert to say what to do.
class NoKeystrokeInjector final : public KeystrokeInjector {
public:
    explicit NoKeystrokeInjector(Problem problem) : m_problem(problem) {}
    bool isAvailable() const override { return false; }
    QString backendName() const override { return QStringLiteral("none"); }
    Problem problem() const override { return m_problem; }

protected:
    bool typeChord(const KeyChord &) override { return false; }

private:
    Problem m_problem;
};

// Why the uinput keyboard is not there, in the words of the fix.
const char *uinputFailure(KeystrokeInjector::Problem problem) {
    return problem == KeystrokeInjector::Problem::UinputMissing
               ? "/dev/uinput does not exist (load the uinput kernel module: sudo modprobe uinput)"
               : "/dev/uinput is not writable (install the udev rule 70-tarvo.rules)";
}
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
    std::unique_ptr<KeystrokeInjector> uinput = backends.uinput();
    if (uinput->isAvailable()) {
        qCInfo(lcKeys) << "keystrokes are typed through" << uinput->backendName();
        return uinput;
    }
    const KeystrokeInjector::Problem problem = uinput->problem();
    if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() && backends.waylandKeyboard) {
        std::unique_ptr<KeystrokeInjector> keyboard = backends.waylandKeyboard();
        if (keyboard->isAvailable()) {
            qCInfo(lcKeys).noquote() << "keystrokes are typed through" << keyboard->backendName()
                                     << QStringLiteral("(%1)").arg(QLatin1String(uinputFailure(problem)));
            return keyboard;
        }
        qCInfo(lcKeys).noquote() << keyboard->backendName()
                                 << "is unavailable:" << keyboard->unavailableReason();
    }
    if (isWaylandSession(environment) && backends.portal &&
        !environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).isEmpty()) {
        // Settles in the background: the portal may first ask the user.
        std::unique_ptr<KeystrokeInjector> portal = backends.portal();
        if (portal->isAvailable()) {
            qCInfo(lcKeys).noquote() << "keystrokes are typed through" << portal->backendName()
                                     << QStringLiteral("once it grants the keyboard (%1)")
                                            .arg(QLatin1String(uinputFailure(problem)));
            return portal;
        }
    }
    if (isWaylandSession(environment)) {
        qCWarning(lcKeys).noquote() << "no keystroke backend:" << uinputFailure(problem)
                                    << "- on a Wayland session XTest reaches only X11 applications";
        return std::make_unique<NoKeystrokeInjector>(problem);
    }
    if (std::unique_ptr<KeystrokeInjector> xtest = backends.xtest(); xtest->isAvailable()) {
        qCInfo(lcKeys).noquote() << "keystrokes are typed through" << xtest->backendName()
                                 << QStringLiteral("(%1)").arg(QLatin1String(uinputFailure(problem)));
        return xtest;
    }
    qCWarning(lcKeys).noquote() << "no keystroke backend:" << uinputFailure(problem)
                                << "and there is no X11 display";
    return std::make_unique<NoKeystrokeInjector>(problem);
}

std::unique_ptr<KeystrokeInjector> create() {
    return create(QProcessEnvironment::systemEnvironment(),
                  {[] { return std::make_unique<UinputKeystrokeInjector>(); },
                   [] { return std::make_unique<XTestKeystrokeInjector>(); },
                   [] { return std::make_unique<WaylandVirtualKeyboardInjector>(); },
                   [] { return std::make_unique<PortalKeystrokeInjector>(); }});
}

} // namespace KeystrokeInjectorFactory
