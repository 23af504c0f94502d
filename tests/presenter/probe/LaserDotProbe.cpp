// Runs the laser dot on the X display it is given, for a test that watches the X server:
// reads "show", "dismiss" and "quit" lines on stdin and answers each on stdout.
#include "platform/pointer/XInput2PointerSource.h"
#include "platform/time/QtScheduler.h"
#include "platform/time/SystemClock.h"
#include "presenter/MVRedDotViewShow.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    XInput2PointerSource pointer;
    if (!pointer.isAvailable()) {
        std::printf("unavailable %s\n", qPrintable(pointer.unavailableReason()));
        return 1;
    }
    MVRedDotViewShow dot(pointer, QtScheduler::instance(), SystemClock::instance(),
                         {[] { return QColor(Qt::red); }, [] { return 2.0; }});

    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    QSocketNotifier commands(0, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        const QByteArray command = input.readLine().trimmed();
        if (command == "show") {
            dot.showView();
            std::printf("shown %llu\n", static_cast<unsigned long long>(dot.speechWindow()->winId()));
        } else if (command == "dismiss") {
            dot.dismissView();
            std::printf("dismissed\n");
        } else {
            app.quit();
        }
        std::fflush(stdout);
    });
    std::printf("ready %lld\n", static_cast<long long>(QGuiApplication::screens().size()));
    std::fflush(stdout);
    return app.exec();
}
