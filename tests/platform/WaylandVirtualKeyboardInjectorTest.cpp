#include "platform/keys/WaylandVirtualKeyboardInjector.h"
#include "platform/keys/KeystrokeInjectorFactory.h"
#include "platform/keys/UinputKeystrokeInjector.h"

#include "PrivateWaylandCompositor.h"
#include "Wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A headless sway, reachable through an absolute socket path, and a native window that records
// the keys it receives, focused.
class SwayKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("sway")).isEmpty())
            GTEST_SKIP() << "sway is missing";
        ASSERT_TRUE(m_base.isValid());
        // sway may run as another user, who must reach its folder and configuration.
        QFile::setPermissions(m_base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ExeGroup | QFile::ExeOther);
        m_runtime = m_base.filePath(QStringLiteral("runtime"));
        ASSERT_TRUE(QDir().mkpath(m_runtime));
        QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString config = m_base.filePath(QStringLiteral("sway.conf"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("output * resolution 800x600\n");
        file.close();
        QFile::setPermissions(config,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        if (!m_sway.startSway(m_runtime, config))
            GTEST_SKIP() << "sway did not start headless: " << m_sway.output().constData();
        m_socket = QDir(m_runtime).filePath(m_sway.socketName()).toUtf8();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromUtf8(m_socket));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_own.path());
        env.remove(QStringLiteral("DISPLAY"));
        m_recorder.setProcessEnvironment(env);
        m_recorder.start(QStringLiteral(TARVO_KEY_RECORDER), {});
        ASSERT_TRUE(waitUntil([&] { return received().contains("focused"); }, 20000))
            << received().constData() << m_recorder.readAllStandardError().constData();
    }

    void TearDown() override {
        m_recorder.kill();
        m_recorder.waitForFinished();
    }

    QByteArray received() {
        m_output += m_recorder.readAllStandardOutput();
        return m_output;
    }

    QTemporaryDir m_base;
    QTemporaryDir m_own;
    QString m_runtime;
    PrivateWaylandCompositor m_sway;
    QByteArray m_socket;
    QProcess m_recorder;
    QByteArray m_output;
};
} // namespace

// The keys of the M key's functions reach a native Wayland window without /dev/uinput.
TEST_F(SwayKeyboardTest, TypesIntoTheFocusedNativeWindow) {
    WaylandVirtualKeyboardInjector keyboard(m_socket);
    ASSERT_TRUE(keyboard.isAvailable()) << keyboard.unavailableReason().toStdString();
    // The headless seat had no keyboard before this one, so the window binds its keyboard only
    // now: keys sent before that are lost. Typed again until one arrives.
    QElapsedTimer sinceTyped;
    ASSERT_TRUE(waitUntil(
        [&] {
            if (!sinceTyped.isValid() || sinceTyped.hasExpired(100)) {
                keyboard.postKeyboardEvent(36, 0, true);
                sinceTyped.start();
            }
            return received().contains("key Return");
        },
        10000))
        << received().constData();
    struct Case {
        quint16 macKeyCode;
        quint64 macFlags;
        QByteArray line;
    };
    const Case cases[] = {
        {36, 0, "key Return"},
        {117, 0, "key Del"},
        {9, 0x100000, "key Ctrl+V"}, // Command+V: the paste
        {8, 0x100000, "key Ctrl+C"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.constData());
        const qsizetype before = received().size();
        EXPECT_TRUE(keyboard.postKeyboardEvent(c.macKeyCode, c.macFlags, true));
        keyboard.postKeyboardEvent(c.macKeyCode, c.macFlags, false);
        EXPECT_TRUE(waitUntil([&] { return received().mid(before).contains(c.line + '\n'); }, 5000))
            << received().constData();
    }
    // No modifier stays held after the chords: a plain key arrives plain.
    EXPECT_TRUE(keyboard.postKeyboardEvent(36, 0, true));
    EXPECT_TRUE(waitUntil([&] { return received().endsWith("key Return\n"); }, 5000))
        << received().constData();
}

// Without uinput on a wlroots desktop the factory picks the compositor's keyboard and says so.
TEST_F(SwayKeyboardTest, IsChosenOnWaylandWhenUinputIsMissing) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromUtf8(m_socket));
    const QByteArray socket = m_socket;
    const KeystrokeInjectorFactory::Backends backends{
        [] { return std::make_unique<UinputKeystrokeInjector>(QStringLiteral("/nonexistent/uinput")); },
        [] { return std::unique_ptr<KeystrokeInjector>(); },
        [socket] { return std::make_unique<WaylandVirtualKeyboardInjector>(socket); },
        {},
    };
    const std::unique_ptr<KeystrokeInjector> chosen = KeystrokeInjectorFactory::create(environment, backends);
    EXPECT_EQ(chosen->backendName(), QStringLiteral("the Wayland virtual keyboard"));
    EXPECT_TRUE(chosen->isAvailable());
}

TEST(WaylandVirtualKeyboardInjector, ACompositorWithoutTheProtocolIsNotAKeyboard) {
    QTemporaryDir runtime;
    PrivateWaylandCompositor weston;
    if (!weston.startWeston(runtime.path()))
        GTEST_SKIP() << "weston is missing";
    const WaylandVirtualKeyboardInjector keyboard(
        QDir(runtime.path()).filePath(weston.socketName()).toUtf8());
    EXPECT_FALSE(keyboard.isAvailable());
    EXPECT_TRUE(keyboard.unavailableReason().contains(QLatin1String("no virtual keyboard")))
        << keyboard.unavailableReason().toStdString();
    const WaylandVirtualKeyboardInjector nowhere(runtime.filePath(QStringLiteral("no-such-socket")).toUtf8());
    EXPECT_FALSE(nowhere.isAvailable());
}
