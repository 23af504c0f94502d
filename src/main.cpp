// Wiring: builds the platform, then the application.
#include "app/AppDelegate.h"
#include "app/DarkModeManager.h"
#include "app/LogMessageHandler.h"
#include "app/MVLanguageManager.h"
#include "app/NotificationCenter.h"
#include "app/QtDialogTranslation.h"
#include "app/SingleInstance.h"
#include "cloud/MVHttpRequestManager.h"
#include "home/HomeWiring.h"
#include "platform/Platform.h"
#include "platform/bluetooth/BluetoothCentralFactory.h"
#include "platform/desktop/DisplayPlatform.h"
#include "platform/hid/HidBusFactory.h"
#include "platform/keys/KeystrokeInjectorFactory.h"
#include "session/SessionWiring.h"
#include "translation/SelectionTranslateTrigger.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <cstdio>

Q_LOGGING_CATEGORY(lcMain, "tarvo.app")

namespace {
QStringList argumentList(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        QString argument = QString::fromLocal8Bit(argv[i]);
        // The path is optional, which QCommandLineParser does not know: a bare flag takes an
        // empty path, meaning the default socket. Only checked here; the HID bus reads it.
        if (argument == QLatin1String("--virtual-devices"))
            argument += QLatin1Char('=');
        arguments.append(argument);
    }
    return arguments;
}

// Asks the running instance for its status and prints it: 0 when it answered, 1 otherwise.
int printStatus(bool json) {
    SingleInstance instance(SingleInstance::defaultDirectory());
    const std::optional<QByteArray> answer = instance.requestStatus();
    const std::optional<DeviceStatus> status = answer ? DeviceStatus::fromJson(*answer) : std::nullopt;
    if (!status) {
        std::fputs(answer ? "tarvo: the running Tarvo gave no status it could read.\n"
                          : "tarvo: Tarvo is not running.\n",
                   stderr);
        return 1;
    }
    if (json)
        std::fputs(QJsonDocument(status->toJson()).toJson(QJsonDocument::Indented).constData(), stdout);
    else
        std::fputs(qPrintable(status->toText()), stdout);
    return 0;
}

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
} // namespace

int main(int argc, char **argv) {
    LogMessageHandler::install(stderr);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarvo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Desktop companion of the voice mouse"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption virtualDevices(QStringLiteral("virtual-devices"),
                                            QStringLiteral("Also accept virtual devices on this socket."),
                                            QStringLiteral("path"));
    parser.addOption(virtualDevices);
    const QCommandLineOption status(QStringLiteral("status"),
                                    QStringLiteral("Print what the running Tarvo knows of the mouse."));
    parser.addOption(status);
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("With --status: print it as JSON."));
    parser.addOption(json);
    if (!parser.parse(argumentList(argc, argv))) {
        std::fprintf(stderr, "tarvo: %s\n", qPrintable(parser.errorText()));
        return 1;
    }
    // Help and version need no display, so they are answered before the application exists.
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                        QStringLiteral("tarvo"))),
                   stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("Tarvo %s\n", TARVO_VERSION);
        return 0;
    }
    if (parser.isSet(json) && !parser.isSet(status)) {
        std::fputs("tarvo: --json goes with --status.\n", stderr);
        return 1;
    }
    if (parser.isSet(status)) {
        const QCoreApplication app(argc, argv);
        return printStatus(parser.isSet(json));
    }
    if (!hasDisplay()) {
        std::fputs("tarvo: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop "
                   "session or under xvfb-run. Without a desktop, `make demo` runs a whole voice session "
                   "headless.\n",
                   stderr);
        return 1;
    }
    DisplayPlatform::choose();
    // tarvo draws nothing with OpenGL. On GTK desktops Qt's GTK theme starts GDK, which probes GLX
    // and so maps the OpenGL driver (Mesa's, with LLVM: some 50 MiB) into tarvo for as long as it
    // runs. GDK reads the switch as it starts; what tarvo starts later (applications, the assistant
    // helper) gets the environment as it was.
    const bool gdkGlChosen = qEnvironmentVariableIsSet("GDK_GL");
    if (!gdkGlChosen)
        qputenv("GDK_GL", "disable");
    QApplication app(argc, argv);
    if (!gdkGlChosen)
        qunsetenv("GDK_GL");
    DisplayPlatform::reportStarted(QGuiApplication::platformName());
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvo"));

    SingleInstance instance(SingleInstance::defaultDirectory());
    if (!instance.tryBecomePrimary()) {
        const bool told = instance.notifyPrimary();
        if (!told) {
            qCWarning(lcMain) << "Tarvo is already running but does not answer";
            return 1;
        }
        qCInfo(lcMain) << "Tarvo is already running; its window comes forward";
        return 0;
    }

    // Only the running instance builds the platform, so a later launch never takes over the
    // virtual device socket.
    HidBusFactory::install(QCoreApplication::arguments(), &app);
    BluetoothCentralFactory::install(&app);
    const std::unique_ptr<KeystrokeInjector> keystrokes = KeystrokeInjectorFactory::create();
    Platform::setKeystrokeInjector(keystrokes.get());

    // Follows the desktop's appearance from the start.
    DarkModeManager::shared();

    // Qt's own dialogs in the interface language too.
    QtDialogTranslation qtDialogs(MVLanguageManager::sharedMVLanguageManager(),
                                  NotificationCenter::defaultCenter());
    qtDialogs.apply();

    AppDelegate::Environment environment;
    environment.networkReachabilityManager = [] {
        MVHttpRequestManager::sharedMVHttpRequestManager()->networkReachabilityManager();
    };
    environment.reportUsageEvent = [](const QString &typeId, const QString &name, const QString &info) {
        MVHttpRequestManager::sharedMVHttpRequestManager()->reportUsageEvent(typeId, name, info);
    };
    environment.makeHomePage = [](QWidget *window) { return HomeWiring::install(window); };
    environment.homePageDidLoad = [] { SessionWiring::install(); };
    AppDelegate delegate(std::move(environment));
    QObject::connect(&instance, &SingleInstance::openRequested, &delegate, &AppDelegate::openApp);
    instance.setStatusProvider(
        [] { return QJsonDocument(HomeWiring::deviceStatus().toJson()).toJson(QJsonDocument::Compact); });
    delegate.applicationDidFinishLaunching();
    SelectionTranslateTrigger::install();

    return QApplication::exec();
}
