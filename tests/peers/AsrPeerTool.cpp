// tarvo-asr-peer: one of the recognition services' local stand-ins as a program, so that a
// developer can run the application against it. It checks what the application sends with the
// credentials the application itself is configured with (services.ini, TARVO_* variables),
// prints what it sees, and answers every utterance with the given text.
//
//   tarvo-asr-peer aiui|iat|relay [--text 你好世界]
//   then start tarvo with the printed TARVO_*_URL setting.
#include "AiuiPeer.h"
#include "IatPeer.h"
#include "RelayPeer.h"
#include "app/ServiceConfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

namespace {

using Action = WebSocketPeer::Action;

QTextStream &out() {
    static QTextStream stream(stdout);
    return stream;
}

std::unique_ptr<WebSocketPeer> makePeer(const QString &service, const QString &text, QString &setting) {
    const ServiceConfig &config = ServiceConfig::shared();
    if (service == QLatin1String("aiui")) {
        auto peer = std::make_unique<AiuiPeer>();
        peer->appId = config.value(QStringLiteral("aiui_appid"));
        peer->apiKey = config.value(QStringLiteral("aiui_apikey"));
        peer->script(WebSocketPeer::OnFirstAudio,
                     {Action::text(AiuiPeer::result("rpl", {text.left(1)}, false))});
        peer->script(WebSocketPeer::OnEnd, {Action::text(AiuiPeer::result("rpl", {text}, false)),
                                            Action::text(AiuiPeer::result("apd", {text}, false)),
                                            Action::text(AiuiPeer::result("rpl", {}, true))});
        setting = QStringLiteral("TARVO_AIUI_URL=") + peer->url(QStringLiteral("/v1/aiui"));
        return peer;
    }
    if (service == QLatin1String("iat")) {
        auto peer = std::make_unique<IatPeer>();
        peer->appId = config.value(QStringLiteral("iat_appid"));
        peer->apiKey = config.value(QStringLiteral("iat_apikey"));
        peer->apiSecret = config.value(QStringLiteral("iat_apisecret"));
        peer->script(WebSocketPeer::OnEnd,
                     {Action::text(IatPeer::result({text}, false)), Action::text(IatPeer::result({}, true))});
        setting = QStringLiteral("TARVO_IAT_URL=") + peer->url();
        return peer;
    }
    if (service == QLatin1String("relay")) {
        auto peer = std::make_unique<RelayPeer>();
        peer->script(WebSocketPeer::OnFirstAudio, {Action::text(RelayPeer::result(1002, text.left(1)))});
        peer->script(WebSocketPeer::OnEnd, {Action::text(RelayPeer::result(1003, text))});
        setting = QStringLiteral("TARVO_RELAY_URL=") + peer->url(QString::fromLatin1(RelayPeer::kPath));
        return peer;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarvo"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A local stand-in for a recognition service."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("service"), QStringLiteral("aiui, iat or relay"));
    const QCommandLineOption textOption(QStringLiteral("text"),
                                        QStringLiteral("The text every utterance gets."),
                                        QStringLiteral("text"), QStringLiteral("你好世界"));
    parser.addOption(textOption);
    parser.process(app);

    QString setting;
    const QStringList arguments = parser.positionalArguments();
    const std::unique_ptr<WebSocketPeer> peer =
        makePeer(arguments.value(0), parser.value(textOption), setting);
    if (!peer) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }
    if (!peer->isListening()) {
        std::fputs("cannot listen on 127.0.0.1\n", stderr);
        return 1;
    }
    peer->log = [](const QString &event) { out() << event << Qt::endl; };
    out() << "listening; run the application with " << setting << Qt::endl;
    return app.exec();
}
