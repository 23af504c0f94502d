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

} // namespace EndToEnd
