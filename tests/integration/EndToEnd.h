#pragma once

#include "Wait.h"

#include <QProcess>
#include <QString>

// What the end-to-end tests share: the test speech and the demo script as a child process.
namespace EndToEnd {

inline const QString kSpeech = QStringLiteral("/usr/share/pocketsphinx/test/data/goforward.raw");

struct DemoRun {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// Runs scripts/demo.sh on this build with the given environment, for at most 100 s.
inline DemoRun runDemo(const QProcessEnvironment &environment) {
    QProcess demo;
    demo.setProcessEnvironment(environment);
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(QStringLiteral("bash"),
               {QStringLiteral(TARVO_SOURCE_DIR "/scripts/demo.sh"), QStringLiteral(TARVO_BUILD_DIR)});
    DemoRun run;
    if (!demo.waitForStarted())
        return run;
    run.finished = waitUntil([&] { return demo.state() == QProcess::NotRunning; }, 100000);
    run.output = QString::fromUtf8(demo.readAll());
    if (!run.finished)
        demo.kill();
    run.exitCode = demo.exitCode();
    return run;
}

// The demo on a link ("usb" or "ble") and engine ("offline" or "aiui") whose text must be typed
// through the mouse, on a private X display of its own so that the pasteboard is a real one the
// demo can read back.
inline QProcessEnvironment typingDemoEnvironment(const char *link, const char *engine,
                                                 const QString &expected) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARVO_DEMO_LINK"), QString::fromLatin1(link));
    environment.insert(QStringLiteral("TARVO_DEMO_ENGINE"), QString::fromLatin1(engine));
    environment.insert(QStringLiteral("TARVO_DEMO_EXPECTED"), expected);
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// A first start on the receiver with nothing configured, on a system whose locale is `locale`
// ("en_US.UTF-8"); see typingDemoEnvironment.
inline QProcessEnvironment firstStartDemoEnvironment(const char *locale, const QString &expected) {
    QProcessEnvironment environment = typingDemoEnvironment("usb", "none", expected);
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
    return environment;
}

} // namespace EndToEnd
