// Selection translation end to end: the real tarvo on a private X server with the feature on,
// a stand-in for the translation API that checks the signature, and xclip as another
// application that first copies something and then selects a text. The panel must appear with
// the service's translation while what the user copied stays on the clipboard.
#include "PrivateXServer.h"
#include "TarvoProcess.h"
#include "Wait.h"
#include "peers/TranslatePeer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <xcb/xcb.h>
// Xlib last: its macros break C++ headers included after it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

const QString kAppId = QStringLiteral("20260512000000042");
const QString kSecret = QStringLiteral("Pq7sXe2Lm9Tz4Wk1Rb8N");

// Another X client holding a selection with a text, for as long as it runs.
class SelectionOwner {
public:
    bool start(const QProcessEnvironment &env, const char *selection, const QString &text) {
        m_process.setProcessEnvironment(env);
        // -quiet keeps xclip in the foreground, so that it ends with this object.
        m_process.start(QStringLiteral("xclip"), {"-quiet", "-selection", selection});
        if (!m_process.waitForStarted(10000))
            return false;
        m_process.write(text.toUtf8());
        m_process.closeWriteChannel();
        return true;
    }
    ~SelectionOwner() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

// Another X client that takes the primary selection and never answers for it, as a hung
// application does.
class SilentSelectionOwner {
public:
    explicit SilentSelectionOwner(const QByteArray &display) {
        m_connection = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, 0, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(m_connection, window, XCB_ATOM_PRIMARY, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, XCB_ATOM_PRIMARY), nullptr);
        m_owns = owner && owner->owner == window;
        std::free(owner);
    }
    ~SilentSelectionOwner() { xcb_disconnect(m_connection); }
    bool owns() const { return m_owns; }
    // Someone asked for the selection (and waits for an answer that never comes).
    bool asked() {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            m_asked = m_asked || (event->response_type & 0x7f) == XCB_SELECTION_REQUEST;
            std::free(event);
        }
        return m_asked;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    bool m_owns = false;
    bool m_asked = false;
};

QString readSelection(const QProcessEnvironment &env, const char *selection) {
    QProcess xclip;
    xclip.setProcessEnvironment(env);
    xclip.start(QStringLiteral("xclip"), {"-o", "-selection", selection});
    xclip.waitForFinished(10000);
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

// A viewable top-level window with this title.
bool hasViewableWindow(const QByteArray &display, const QString &title) {
    Display *x = XOpenDisplay(display.constData());
    if (!x)
        return false;
    const Atom netWmName = XInternAtom(x, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    bool found = false;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(x, children[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char *data = nullptr;
            if (XGetWindowProperty(x, children[i], netWmName, 0, 1024, False, utf8, &type, &format, &items,
                                   &after, &data) == Success &&
                data) {
                found = QString::fromUtf8(reinterpret_cast<const char *>(data), int(items)) == title;
                XFree(data);
            }
        }
        XFree(children);
    }
    XCloseDisplay(x);
    return found;
}

// The real tarvo on a private X server with selection translation on and a stand-in for the
// translation API, in Chinese so that the panel's title is known.
class SelectionTranslationEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(tarvoPath()))
            GTEST_SKIP() << "tarvo is not built";
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            GTEST_SKIP() << "xclip is not installed";
        if (!server.start({"-screen", "0", "1280x800x24"}))
            GTEST_SKIP() << "Xvfb is not available";
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        ASSERT_TRUE(peer.isListening());
        peer.setTranslation(selected, translation);

        env = isolatedSession(dir);
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        clients = env;
        env.insert(QStringLiteral("TARVO_SELECTION_TRANSLATION"), QStringLiteral("1"));
        env.insert(QStringLiteral("TARVO_LOG_TEXT"), QStringLiteral("1"));
        env.insert(QStringLiteral("TARVO_KEYSTROKES"), QStringLiteral("dry"));
        env.insert(QStringLiteral("TARVO_TRANSLATE_URL"), peer.baseUrl());
        env.insert(QStringLiteral("TARVO_TRANSLATE_APPID"), kAppId);
        env.insert(QStringLiteral("TARVO_TRANSLATE_SECRET"), kSecret);
        QDir().mkpath(dir.filePath(QStringLiteral("xdg_config_home/Tarvo")));
        QFile prefs(dir.filePath(QStringLiteral("xdg_config_home/Tarvo/Tarvo.ini")));
        ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
        prefs.write("[General]\nuiLanguageIndexKey=0\n");
    }

    void TearDown() override {
        if (tarvo.state() == QProcess::NotRunning)
            return;
        tarvo.terminate();
        EXPECT_TRUE(waitUntil([&] { return tarvo.state() == QProcess::NotRunning; }, 20000));
    }

    void startTarvo() {
        tarvo.setProcessEnvironment(env);
        tarvo.start(tarvoPath(), {});
        ASSERT_TRUE(
            waitUntil([&] { return log().contains(QStringLiteral("selection translation on")); }, 30000))
            << log().toStdString();
    }

    QString log() const {
        const QDir logDir(dir.filePath(QStringLiteral("xdg_data_home/Tarvo/Documents/Log")));
        const QStringList logs = logDir.entryList({QStringLiteral("*.log")}, QDir::Files);
        QFile file(logs.isEmpty() ? QString() : logDir.filePath(logs.first()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    const QString selected = QStringLiteral("今天天气很好，我们去公园散步吧。");
    const QString translation = QStringLiteral("The weather is fine today, let's walk in the park.");
    PrivateXServer server;
    TranslatePeer peer{kAppId, kSecret};
    QTemporaryDir dir;
    QProcessEnvironment env;
    QProcessEnvironment clients;
    QProcess tarvo;
};

} // namespace

TEST_F(SelectionTranslationEndToEnd, SelectingTextElsewhereShowsTheTranslationAndKeepsTheClipboard) {
    const QString copied = QStringLiteral("the user's own copy");
    SelectionOwner clipboard;
    ASSERT_TRUE(clipboard.start(clients, "clipboard", copied));
    ASSERT_TRUE(waitUntil([&] { return readSelection(clients, "clipboard") == copied; }, 20000));

    startTarvo();

    SelectionOwner primary;
    ASSERT_TRUE(primary.start(clients, "primary", selected));

    ASSERT_TRUE(waitUntil([&] { return !peer.requests().isEmpty(); }, 20000)) << log().toStdString();
    const TranslatePeer::Request &request = peer.requests().first();
    EXPECT_EQ(request.problem, QString());
    EXPECT_EQ(request.form.value(QStringLiteral("q")), selected);
    EXPECT_EQ(request.form.value(QStringLiteral("from")), QStringLiteral("auto"));
    EXPECT_EQ(request.form.value(QStringLiteral("to")), QStringLiteral("en"));

    EXPECT_TRUE(waitUntil(
        [&] { return log().contains(QStringLiteral("translation shown: \"%1\"").arg(translation)); }, 20000))
        << log().toStdString();
    EXPECT_TRUE(
        waitUntil([&] { return hasViewableWindow(server.display(), QStringLiteral("划词翻译")); }, 20000));
    EXPECT_EQ(readSelection(clients, "clipboard"), copied);
    EXPECT_EQ(peer.requests().size(), 1);
}

TEST_F(SelectionTranslationEndToEnd, AnApplicationThatNeverHandsOverItsSelectionHoldsNothingUp) {
    startTarvo();
    SilentSelectionOwner silent(server.display());
    ASSERT_TRUE(silent.owns());
    ASSERT_TRUE(waitUntil([&] { return silent.asked(); }, 20000)) << log().toStdString();

    // Tarvo, still waiting for that answer, takes the next selection at its usual pace: half a
    // second to settle, then the request.
    QElapsedTimer sinceSelected;
    sinceSelected.start();
    SelectionOwner primary;
    ASSERT_TRUE(primary.start(clients, "primary", selected));
    ASSERT_TRUE(waitUntil([&] { return !peer.requests().isEmpty(); }, 20000)) << log().toStdString();
    EXPECT_LT(sinceSelected.elapsed(), 4000) << "tarvo waited for the silent application";
    EXPECT_EQ(peer.requests().first().form.value(QStringLiteral("q")), selected);
}
