/*
 * Decides whether virtual devices are enabled and picks the socket path. Arguments before "--" are
 * scanned, and the last matching one wins. A bare option or an empty value uses the server's
 * default path. The environment value is used only when no argument enabled the option.
 */
#include "platform/hid/VirtualDeviceOptions.h"

#include "platform/hid/VirtualDeviceServer.h"

VirtualDeviceOptions VirtualDeviceOptions::fromArguments(const QStringList &arguments,
                                                         const QString &environmentValue) {
    VirtualDeviceOptions options;
    // Matching "--virtual-devices=" by prefix keeps longer options such as "--virtual-devices-x"
    // from matching.
    const QString withValue = kOption + QLatin1Char('=');
    // arguments[0] is the program; "--" ends the options.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1StringView("--"))
            break;
        if (argument == kOption) {
            options.enabled = true;
            options.socketPath = VirtualDeviceServer::defaultSocketPath();
        } else if (argument.startsWith(withValue)) {
            options.enabled = true;
            const QString path = argument.mid(withValue.size());
            options.socketPath = path.isEmpty() ? VirtualDeviceServer::defaultSocketPath() : path;
        }
    }
    // An empty environment value counts as unset.
    if (!options.enabled && !environmentValue.isEmpty()) {
        options.enabled = true;
        options.socketPath = environmentValue;
    }
    return options;
}

VirtualDeviceOptions VirtualDeviceOptions::fromProcess(const QStringList &arguments) {
    return fromArguments(arguments, qEnvironmentVariable(kEnvironmentVariable));
}
