// tarvo-assistant: the assistant web window in a program of its own, started by tarvo on the
// first opening, so that the tray application maps no web engine and a fault of the engine
// cannot take the voice path down. Talks to tarvo only over the channel named by --channel.
#include "app/LogMessageHandler.h"
#include "assistant/AssistantHelper.h"
#include "assistant/AssistantLog.h"
#include "assistant/client/AssistantChannel.h"
#include "platform/desktop/DisplayPlatform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocalSocket>
#include <cstdio>

namespace {
constexpr int kConnectTimeoutMs = 10000;
}

int main(int argc, char **argv) {
    LogMessageHandler::install(stderr);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarvo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVO_VERSION));
    DisplayPlatform::choose();
    // The web engine needs it before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvo"));

    QCommandLineParser parser;
    const QCommandLineOption channelOption(QStringLiteral("channel"),
                                           QStringLiteral("The channel to tarvo that started this program."),
                                           QStringLiteral("path"));
    parser.addOption(channelOption);
    parser.process(app);
    if (!parser.isSet(channelOption)) {
        std::fputs("tarvo-assistant: started by tarvo only (--channel is missing).\n", stderr);
        return 2;
    }

    auto *socket = new QLocalSocket;
    socket->connectToServer(parser.value(channelOption));
    // Nothing else to do until tarvo is there.
    if (!socket->waitForConnected(kConnectTimeoutMs)) {
        qCWarning(lcAssistantHelper) << "cannot reach tarvo:" << socket->errorString();
        delete socket;
        return 1;
    }
    auto *channel = new AssistantChannel(socket, &app);

    MVWebViewWindowController::Collaborators window = MVWebViewWindowController::defaultCollaborators();
    // The identity stays with tarvo: it signs the start address and answers the device query.
    window.pageKey.clear();
    window.serialNumber = nullptr;
    window.mouseType = nullptr;
    window.hardwareAddress = nullptr;
    AssistantHelper helper(channel, std::move(window), [] { QCoreApplication::exit(0); });
    qCInfo(lcAssistantHelper) << "connected to tarvo";
    return QApplication::exec();
}
