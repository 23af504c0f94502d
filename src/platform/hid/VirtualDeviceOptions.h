#pragma once

#include <QString>
#include <QStringList>

// Whether this run listens for virtual devices, and where: `--virtual-devices[=PATH]` on the
// command line, else TARVO_VIRTUAL_DEVICES=PATH in the environment. The option takes an optional
// value, which QCommandLineParser cannot express, so the arguments are scanned here.
struct VirtualDeviceOptions {
    static constexpr QLatin1StringView kOption{"--virtual-devices"};
    static constexpr const char *kEnvironmentVariable = "TARVO_VIRTUAL_DEVICES";

    bool enabled = false;
    QString socketPath; // set when enabled

    static VirtualDeviceOptions fromArguments(const QStringList &arguments, const QString &environmentValue);
    // From the process's arguments and environment.
    static VirtualDeviceOptions fromProcess(const QStringList &arguments);
};
