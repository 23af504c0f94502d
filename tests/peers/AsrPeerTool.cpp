// tarvo-asr-peer: one of the recognition services' local stand-ins as a program, so that a
// developer can run the application against it. It checks what the application sends with the
// credentials the application itself is configured with (services.ini, TARVO_* variables),
// prints what it sees, and answers every utterance with the given text.
//
//   tarvo-asr-peer aiui|iat|relay [--text 你好世界]
//   then start tarvo with the printed TARVO_* settings.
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

// A single stream on stdout, made on first use and shared by the startup line and the log
// callback; Qt::endl flushes each line so it shows at once.
QTextStream &out() {
    static QTextStream stream(stdout);
    return stream;
}

// The configured credential, or a stand-in that the printed setting then carries too.
QString credential(const char *key, const char *variable, QString &setting) {
    // An empty configured value becomes "local-" plus the key, and variable=value is appended to
    // setting so the printed line hands the same value to the application; e.g. a missing
    // iat_apikey gives "local-iat_apikey" and adds " TARVO_IAT_APIKEY=local-iat_apikey".
    QString value = ServiceConfig::shared().value(QString::fromLatin1(key));
    if (value.isEmpty()) {
        value = QStringLiteral("local-") + QString::fromLatin1(key);
        setting += QStringLiteral(" %1=%2").arg(QString::fromLatin1(variable), value);
    }
    return value;
}

std::unique_ptr<WebSocketPeer> makePeer(const QString &service, const QString &text, QString &setting) {
    if (service == QLatin1String("aiui")) {
        auto peer = std::make_unique<AiuiPeer>();
        // setting is overwritten with the URL before credential() appends to it, so the URL leads
        // the printed line.
        setting = QStringLiteral("TARVO_AIUI_URL=") + peer->url(QStringLiteral("/v1/aiui"));
        peer->appId = credential("aiui_appid", "TARVO_AIUI_APPID", setting);
        peer->apiKey = credential("aiui_apikey", "TARVO_AIUI_APIKEY", setting);
        // The first audio message gets a partial result with one character; the end marker gets
        // "rpl" and "apd" results with the whole text, then an empty one flagged finished.
        peer->script(WebSocketPeer::OnFirstAudio,
                     {Action::text(AiuiPeer::result("rpl", {text.left(1)}, false))});
        peer->script(WebSocketPeer::OnEnd, {Action::text(AiuiPeer::result("rpl", {text}, false)),
                                            Action::text(AiuiPeer::result("apd", {text}, false)),
                                            Action::text(AiuiPeer::result("rpl", {}, true))});
        return peer;
    }
    if (service == QLatin1String("iat")) {
        auto peer = std::make_unique<IatPeer>();
        setting = QStringLiteral("TARVO_IAT_URL=") + peer->url();
        peer->appId = credential("iat_appid", "TARVO_IAT_APPID", setting);
        peer->apiKey = credential("iat_apikey", "TARVO_IAT_APIKEY", setting);
        peer->apiSecret = credential("iat_apisecret", "TARVO_IAT_APISECRET", setting);
        // No partial result here: both answers follow the end marker.
        peer->script(WebSocketPeer::OnEnd,
                     {Action::text(IatPeer::result({text}, false)), Action::text(IatPeer::result({}, true))});
        return peer;
    }
    if (service == QLatin1String("relay")) {
        auto peer = std::make_unique<RelayPeer>();
        // No credentials are checked, so setting carries only the URL.
        peer->script(WebSocketPeer::OnFirstAudio, {Action::text(RelayPeer::result(1002, text.left(1)))});
        peer->script(WebSocketPeer::OnEnd, {Action::text(RelayPeer::result(1003, text))});
        setting = QStringLiteral("TARVO_RELAY_URL=") + peer->url(QString::fromLatin1(RelayPeer::kPath));
        return peer;
    }
    // An unknown or absent service name gives null, which main answers with the help text and
    // status 2.
    return nullptr;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Set before makePeer, which is where ServiceConfig is first read.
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
    // Exit status 1 for a failed listen keeps it apart from the usage error's 2.
    if (!peer->isListening()) {
        std::fputs("cannot listen on 127.0.0.1\n", stderr);
        return 1;
    }
    // The log callback is attached only after both checks pass, so events are printed only for a
    // peer that runs.
    peer->log = [](const QString &event) { out() << event << Qt::endl; };
    out() << "listening; run the application with " << setting << Qt::endl;
    return app.exec();
}
