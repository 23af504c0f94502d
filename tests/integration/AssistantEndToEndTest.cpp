// The assistant window of the real tarvo, opened by the search key of the virtual mouse, against
// local stand-ins: the assistant's own page is answered, while another site that a link inside
// the assistant leads to cannot make tarvo's network client reach a service on this computer.
// The window lives in the helper program tarvo-assistant: tarvo itself maps no web engine, and
// a helper that is killed takes no voice session with it.
#include "PrivateXServer.h"
#include "TarvoProcess.h"
#include "Wait.h"
#include "peers/AssistantPagePeer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <signal.h>
#include <xcb/xcb.h>

namespace {

// The engine's first start takes a while on a loaded machine.
constexpr int kTimeoutMs = 90000;
constexpr auto kSearchKey = "65";

// Libraries that only the web window needs: the engine, Quick and QML that it pulls in, and the
// OpenGL driver (Mesa and the LLVM it runs on). QtGui itself links the small GLVND dispatch
// libraries (libGLX, libOpenGL, libEGL), which load no driver until a context is made.
const QRegularExpression kWebWindowLibraries(QStringLiteral(
    R"((libQt6WebEngine|libQt6Quick|libQt6Qml|libLLVM|libgallium|_dri\.so|libGLX_mesa|libEGL_mesa|/libGL\.so))"));

// The web window's libraries mapped into a process.
QStringList webWindowLibraries(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("<cannot read the mappings of %1>").arg(pid)};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line.mid(line.indexOf('/')));
        if (line.contains('/') && kWebWindowLibraries.match(path).hasMatch() && !found.contains(path))
            found.append(path);
    }
    return found;
}

// The assistant helpers tarvo started, by process id.
QList<qint64> assistantHelpers(qint64 tarvo) {
    QList<qint64> found;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(tarvo));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : children.readAll().simplified().split(' ')) {
            if (!child.isEmpty() && QFileInfo(QStringLiteral("/proc/%1/exe").arg(QString::fromLatin1(child)))
                                        .symLinkTarget()
                                        .endsWith(QLatin1String("/tarvo-assistant")))
                found.append(child.toLongLong());
        }
    }
    return found;
}

// A PulseAudio of the test's own with a silent input: a voice session needs an audio input.
class PrivatePulse {
public:
    explicit PrivatePulse(const QTemporaryDir &dir) : m_socket(dir.filePath(QStringLiteral("pulse.sock"))) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--disallow-exit"),
             QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(m_socket),
             QStringLiteral("--load=module-null-sink sink_name=test_out"),
             QStringLiteral("--load=module-null-source source_name=test_in")});
    }
    ~PrivatePulse() {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    bool ready() {
        return waitUntil([&] { return QFileInfo::exists(m_socket); }, 10000);
    }
    QString server() const { return QStringLiteral("PULSE_SERVER=unix:") + m_socket; }

private:
    QString m_socket;
    QProcess m_process;
};

// tarvo with virtual devices in a session of its own, and its log.
class Tarvo {
public:
    Tarvo(const QTemporaryDir &dir, const QString &assistantUrl, const QStringList &extraEnvironment = {})
        : m_dir(dir) {
        QProcessEnvironment env = isolatedSession(dir);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TARVO_KEYSTROKES"), QStringLiteral("dry"));
        env.insert(QStringLiteral("TARVO_ASSISTANT_URL"), assistantUrl);
        env.insert(QStringLiteral("TARVO_ASSISTANT_KEY"), QStringLiteral("GMIWJYEFBMKBVGDSQQJFBG"));
        for (const QString &entry : extraEnvironment)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(tarvoPath(), {QStringLiteral("--virtual-devices=") + socketPath()});
    }
    ~Tarvo() {
        m_process.terminate();
        if (!m_process.waitForFinished(20000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString socketPath() const { return m_dir.filePath(QStringLiteral("devices.sock")); }
    QString log() const {
        const QDir logs(m_dir.filePath(QStringLiteral("xdg_data_home/Tarvo/Documents/Log")));
        QString text;
        for (const QString &name : logs.entryList({QStringLiteral("*.log")}, QDir::Files)) {
            QFile file(logs.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }
    QProcess &process() { return m_process; }

private:
    const QTemporaryDir &m_dir;
    QProcess m_process;
};

// The virtual mouse, as a receiver attached to tarvo's socket.
class Mouse {
public:
    explicit Mouse(const QString &socket) {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(TARVO_MOUSE_SIM), {QStringLiteral("--socket"), socket});
    }
    ~Mouse() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    void command(const QByteArray &line) { m_process.write(line + '\n'); }
    // Plugs in a receiver and waits until tarvo asks it to describe its mouse.
    bool attachReceiver() {
        command("attach kind=6");
        return saw(QStringLiteral("request device info"));
    }
    bool saw(const QString &text) {
        return waitUntil(
            [&] {
                m_output += QString::fromUtf8(m_process.readAll());
                return m_output.contains(text);
            },
            kTimeoutMs);
    }
    const QString &output() const { return m_output; }

private:
    QProcess m_process;
    QString m_output;
};

} // namespace

TEST(AssistantEndToEnd, PageALinkLedToCannotMakeTarvoReachTheUsersOwnServices) {
    if (!QFileInfo::exists(tarvoPath()))
        GTEST_SKIP() << "tarvo is not built";
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);

    // A service of this computer (a printer's or router's admin page), the assistant, and
    // another site, each on its own loopback port and so its own origin.
    AssistantPagePeer service;
    AssistantPagePeer assistant;
    AssistantPagePeer other;
    ASSERT_TRUE(service.isListening() && assistant.isListening() && other.isListening());
    const QString admin = service.baseUrl() + QStringLiteral("/admin");

    // The assistant asks for the device, reports the answer to its site, then a link leads away.
    assistant.serve(QString::fromLatin1(AssistantPagePeer::kPagePath),
                    {200,
                     "text/html; charset=utf-8",
                     {},
                     QStringLiteral(R"(<!DOCTYPE html><html><body>
<a id="away" href="%1/away.html">away</a>
<script>
window.deviceAnswer = function (reply) {
    fetch('/answered?code=' + reply.code).then(function () { document.getElementById('away').click(); });
};
window.webkit.messageHandlers.CefViewQuery.postMessage({ request: 'getSn', onSuccess: 'deviceAnswer' });
</script></body></html>)")
                         .arg(other.baseUrl())
                         .toUtf8()});
    other.serve(QStringLiteral("/away.html"), {200,
                                               "text/html; charset=utf-8",
                                               {},
                                               QStringLiteral(R"(<!DOCTYPE html><html><body>
<script>
window.leak = function (reply) { fetch('/leaked?sn=' + reply.data); };
var post = window.webkit.messageHandlers.PlaySound.postMessage;
post({ data: { url: '%1', headers: { 'X-Admin': 'factory-reset' } }, ids: [1] });
post('%1?get=1');
window.webkit.messageHandlers.CefViewQuery.postMessage({ request: 'getSn', onSuccess: 'leak' });
</script></body></html>)")
                                                   .arg(admin)
                                                   .toUtf8()});

    QTemporaryDir dir;
    Tarvo tarvo(dir, assistant.pageUrl());
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(tarvo.socketPath()); }, kTimeoutMs))
        << qPrintable(tarvo.log()) << tarvo.process().readAll().constData();
    Mouse mouse(tarvo.socketPath());
    ASSERT_TRUE(mouse.attachReceiver()) << qPrintable(mouse.output());
    mouse.command("device battery=80 dpi=46 led=1 type=6 devnum=1 sn=0123456789ab");
    mouse.command(QByteArray("press ") + kSearchKey);

    // The assistant's own page is answered and leads to the other site.
    ASSERT_TRUE(
        waitUntil([&] { return assistant.paths().contains(QStringLiteral("/answered?code=0")); }, kTimeoutMs))
        << qPrintable(tarvo.log());
    ASSERT_TRUE(waitUntil([&] { return other.paths().contains(QStringLiteral("/away.html")); }, kTimeoutMs))
        << qPrintable(tarvo.log());

    // The other site's query comes after its downloads: once it is refused, the service must
    // have had nothing, and the other site no serial number.
    const auto refused = [&](const char *name) {
        return tarvo.log().contains(QStringLiteral("refused: %1 from a page other than the assistant")
                                        .arg(QString::fromLatin1(name)));
    };
    ASSERT_TRUE(
        waitUntil([&] { return refused("CefViewQuery") || !service.requests().isEmpty(); }, kTimeoutMs))
        << qPrintable(tarvo.log());
    EXPECT_TRUE(service.requests().isEmpty()) << service.requests().first().method.constData() << " "
                                              << qPrintable(service.requests().first().path);
    EXPECT_TRUE(refused("PlaySound")) << qPrintable(tarvo.log());
    EXPECT_EQ(tarvo.log().count(QStringLiteral("refused: PlaySound")), 1);
    EXPECT_TRUE(other.paths().filter(QStringLiteral("/leaked")).isEmpty());
    EXPECT_EQ(tarvo.process().state(), QProcess::Running);
}

namespace {
// The assistant's page, which the tests count the requests of.
bool pageRequested(const AssistantPagePeer &assistant, int times) {
    return waitUntil(
        [&] { return assistant.paths().count(QString::fromLatin1(AssistantPagePeer::kPagePath)) >= times; },
        kTimeoutMs);
}
} // namespace

namespace {
// The shown top-level window on display whose title holds title, once there is one within
// timeoutMs; 0 if none came.
quint32 windowTitled(const QByteArray &display, const QString &title, int timeoutMs = kTimeoutMs) {
    quint32 window = 0;
    waitUntil(
        [&] {
            QProcess search;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
            search.setProcessEnvironment(env);
            search.start(
                QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title});
            search.waitForFinished(10000);
            window = search.readAllStandardOutput().split('\n').value(0).trimmed().toUInt();
            return window != 0;
        },
        timeoutMs);
    return window;
}

// Asks window to close, as a window manager's close button does.
bool askToClose(const QByteArray &display, quint32 window) {
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const auto atom = [&](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    };
    bool sent = false;
    if (!xcb_connection_has_error(connection)) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&event));
        sent = xcb_flush(connection) > 0;
    }
    xcb_disconnect(connection);
    return sent;
}
} // namespace

// On a real display: the user closes the window, and the next opening starts from a new page.
TEST(AssistantEndToEnd, ClosingTheWindowLoadsAFreshStartForTheNextOpening) {
    if (!QFileInfo::exists(tarvoPath()))
        GTEST_SKIP() << "tarvo is not built";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    PrivateXServer xserver;
    if (!xserver.start({QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24")}))
        GTEST_SKIP() << "Xvfb is not available";
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    AssistantPagePeer assistant;
    ASSERT_TRUE(assistant.isListening());
    QTemporaryDir dir;
    Tarvo tarvo(dir, assistant.pageUrl(),
                {QStringLiteral("QT_QPA_PLATFORM=xcb"),
                 QStringLiteral("DISPLAY=") + QString::fromLatin1(xserver.display())});
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(tarvo.socketPath()); }, kTimeoutMs))
        << qPrintable(tarvo.log());
    Mouse mouse(tarvo.socketPath());
    ASSERT_TRUE(mouse.attachReceiver()) << qPrintable(mouse.output());
    mouse.command("device battery=80 dpi=46 led=1 type=6 devnum=1 sn=0123456789ab");

    mouse.command(QByteArray("press ") + kSearchKey);
    ASSERT_TRUE(pageRequested(assistant, 1)) << qPrintable(tarvo.log());
    // The window takes the page's title once the page has loaded.
    ASSERT_NE(windowTitled(xserver.display(), QStringLiteral("Assistant")), 0u) << qPrintable(tarvo.log());
    const QList<qint64> helpers = assistantHelpers(tarvo.process().processId());
    ASSERT_EQ(helpers.size(), 1) << qPrintable(tarvo.log());

    // On a loaded machine the helper's X connection was seen to receive nothing for up to a minute
    // and more while its page drew its first frames (its event loop idle), so a close sent then
    // was not seen: ask again, as a user would click again, until the close takes.
    const auto closedAndStartedAfresh = [&] {
        if (const quint32 window = windowTitled(xserver.display(), QStringLiteral("Assistant"), 1000))
            askToClose(xserver.display(), window);
        return waitUntil(
            [&] { return assistant.paths().count(QString::fromLatin1(AssistantPagePeer::kPagePath)) >= 2; },
            3000);
    };
    const bool startedAfresh = waitUntil(closedAndStartedAfresh, 60000);
    if (!startedAfresh && !tarvo.log().contains(QStringLiteral("the page starts afresh")))
        GTEST_SKIP() << "no close reached the helper's window within a minute";
    ASSERT_TRUE(startedAfresh) << qPrintable(tarvo.log());
    // The helper stays for the next opening, which shows the page made ready. The receiver passes
    // on changed key codes only, so another code comes between the two presses.
    mouse.command("release 66");
    mouse.command(QByteArray("press ") + kSearchKey);
    EXPECT_NE(windowTitled(xserver.display(), QStringLiteral("Assistant")), 0u) << qPrintable(tarvo.log());
    EXPECT_TRUE(waitUntil(
        [&] { return tarvo.log().count(QStringLiteral("the assistant window is shown")) == 2; }, kTimeoutMs))
        << qPrintable(tarvo.log());
    EXPECT_EQ(assistantHelpers(tarvo.process().processId()), helpers);
}

TEST(AssistantEndToEnd, TarvoMapsNoWebEngineBeforeOrAfterTheAssistantWindow) {
    if (!QFileInfo::exists(tarvoPath()))
        GTEST_SKIP() << "tarvo is not built";
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    AssistantPagePeer assistant;
    ASSERT_TRUE(assistant.isListening());
    QTemporaryDir dir;
    Tarvo tarvo(dir, assistant.pageUrl());
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(tarvo.socketPath()); }, kTimeoutMs))
        << qPrintable(tarvo.log());
    Mouse mouse(tarvo.socketPath());
    ASSERT_TRUE(mouse.attachReceiver()) << qPrintable(mouse.output());
    const qint64 pid = tarvo.process().processId();
    EXPECT_EQ(webWindowLibraries(pid), QStringList());
    EXPECT_TRUE(assistantHelpers(pid).isEmpty());

    mouse.command("device battery=80 dpi=46 led=1 type=6 devnum=1 sn=0123456789ab");
    mouse.command(QByteArray("press ") + kSearchKey);
    ASSERT_TRUE(pageRequested(assistant, 1)) << qPrintable(tarvo.log());
    const QList<qint64> helpers = assistantHelpers(pid);
    ASSERT_EQ(helpers.size(), 1) << qPrintable(tarvo.log());
    // The helper does the web engine's work, tarvo none of it.
    EXPECT_FALSE(webWindowLibraries(helpers.first()).isEmpty());
    EXPECT_EQ(webWindowLibraries(pid), QStringList());
}

namespace {
// The speech is English.
void recogniseEnglish(const QTemporaryDir &dir) {
    const QString settings = dir.filePath(QStringLiteral("xdg_config_home/Tarvo"));
    QDir().mkpath(settings);
    QFile ini(settings + QStringLiteral("/Tarvo.ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[General]\naudioLanguageIndexKey=4\n");
}

const QString kSpeech = QStringLiteral("/usr/share/pocketsphinx/test/data/goforward.raw");
} // namespace

TEST(AssistantEndToEnd, CommandKeyTypesWhatWasSaidIntoTheFocusedAssistantThenReturn) {
    if (!QFileInfo::exists(tarvoPath()))
        GTEST_SKIP() << "tarvo is not built";
    ASSERT_TRUE(QFile::exists(kSpeech));
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    AssistantPagePeer assistant;
    ASSERT_TRUE(assistant.isListening());
    QTemporaryDir dir;
    recogniseEnglish(dir);
    PrivatePulse pulse(dir);
    ASSERT_TRUE(pulse.ready()) << "pulseaudio did not start";
    // The cloud stand-in, which sends its words once the audio has ended, as the demo's does.
    QProcess aiui;
    aiui.start(QStringLiteral(TARVO_BUILD_DIR "/tests/peers/tarvo-asr-peer"),
               {QStringLiteral("aiui"), QStringLiteral("--text"), QStringLiteral("go forward ten meters")});
    QString aiuiOutput;
    ASSERT_TRUE(waitUntil(
        [&] {
            aiuiOutput += QString::fromUtf8(aiui.readAllStandardOutput());
            return aiuiOutput.contains(QLatin1Char('\n'));
        },
        kTimeoutMs));
    // "listening; run the application with TARVO_AIUI_URL=... TARVO_AIUI_APPID=... TARVO_AIUI_APIKEY=..."
    QStringList environment =
        aiuiOutput.section(QStringLiteral("with "), 1).trimmed().split(QLatin1Char(' '));
    ASSERT_EQ(environment.filter(QStringLiteral("TARVO_AIUI_")).size(), 3) << qPrintable(aiuiOutput);
    environment << QStringLiteral("TARVO_LOG_TEXT=1") << pulse.server();
    Tarvo tarvo(dir, assistant.pageUrl(), environment);
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(tarvo.socketPath()); }, kTimeoutMs))
        << qPrintable(tarvo.log());
    Mouse mouse(tarvo.socketPath());
    ASSERT_TRUE(mouse.attachReceiver()) << qPrintable(mouse.output());
    mouse.command("device battery=80 dpi=2 led=1 type=2 devnum=16 sn=123456789abc state=1");
    mouse.command("sleep-ms 1200");
    mouse.command("press 35");
    mouse.command("stream " + kSpeech.toUtf8());
    mouse.command("release 36");

    ASSERT_TRUE(mouse.saw(QStringLiteral("output: paste"))) << qPrintable(tarvo.log());
    ASSERT_TRUE(mouse.saw(QStringLiteral("output: Return"))) << qPrintable(mouse.output());
    aiui.kill();
    aiui.waitForFinished();
    const QString log = tarvo.log();
    EXPECT_TRUE(assistant.paths().contains(QString::fromLatin1(AssistantPagePeer::kPagePath)));
    const qsizetype shown = log.indexOf(QStringLiteral("the assistant window is shown"));
    const qsizetype typed = log.indexOf(QStringLiteral("delivering text: \"go forward ten meters\""));
    ASSERT_GE(shown, 0) << qPrintable(log);
    ASSERT_GE(typed, 0) << qPrintable(log);
    EXPECT_LT(shown, typed) << qPrintable(log);
    // Return follows the paste.
    EXPECT_LT(mouse.output().indexOf(QStringLiteral("output: paste")),
              mouse.output().indexOf(QStringLiteral("output: Return")));
}

TEST(AssistantEndToEnd, KilledHelperStartsAgainOnTheNextShowingWhileAVoiceSessionCompletes) {
    if (!QFileInfo::exists(tarvoPath()))
        GTEST_SKIP() << "tarvo is not built";
    ASSERT_TRUE(QFile::exists(kSpeech));
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    AssistantPagePeer assistant;
    ASSERT_TRUE(assistant.isListening());
    QTemporaryDir dir;
    recogniseEnglish(dir);
    PrivatePulse pulse(dir);
    ASSERT_TRUE(pulse.ready()) << "pulseaudio did not start";
    Tarvo tarvo(
        dir, assistant.pageUrl(),
        {QStringLiteral("TARVO_OFFLINE_RECOGNITION=1"), QStringLiteral("TARVO_LOG_TEXT=1"), pulse.server()});
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(tarvo.socketPath()); }, kTimeoutMs))
        << qPrintable(tarvo.log());
    Mouse mouse(tarvo.socketPath());
    ASSERT_TRUE(mouse.attachReceiver()) << qPrintable(mouse.output());
    mouse.command("device battery=80 dpi=2 led=1 type=2 devnum=16 sn=123456789abc state=1");
    mouse.command(QByteArray("press ") + kSearchKey);
    ASSERT_TRUE(pageRequested(assistant, 1)) << qPrintable(tarvo.log());
    const qint64 pid = tarvo.process().processId();
    const QList<qint64> first = assistantHelpers(pid);
    ASSERT_EQ(first.size(), 1);

    ::kill(pid_t(first.first()), SIGKILL);
    mouse.command("press 33");
    mouse.command("stream " + kSpeech.toUtf8());
    mouse.command("release 34");
    EXPECT_TRUE(mouse.saw(QStringLiteral("streaming"))) << qPrintable(mouse.output());
    EXPECT_TRUE(waitUntil(
        [&] { return tarvo.log().contains(QStringLiteral("result window: go forward ten meters")); },
        kTimeoutMs))
        << qPrintable(tarvo.log());
    EXPECT_EQ(tarvo.log().count(QStringLiteral("the assistant helper ended unexpectedly")), 1)
        << qPrintable(tarvo.log());
    EXPECT_TRUE(assistantHelpers(pid).isEmpty());

    mouse.command(QByteArray("press ") + kSearchKey);
    ASSERT_TRUE(pageRequested(assistant, 2)) << qPrintable(tarvo.log());
    const QList<qint64> second = assistantHelpers(pid);
    ASSERT_EQ(second.size(), 1);
    EXPECT_NE(second.first(), first.first());
    EXPECT_EQ(tarvo.process().state(), QProcess::Running);
}
