// A native window that records what it is typed: each key press as one line on stdout
// ("key Ctrl+V"), after "focused" once the window has the keyboard focus. Stands in for the
// user's document in tests of the keystroke injectors.
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <cstdio>

namespace {
class Recorder : public QWidget {
protected:
    void focusInEvent(QFocusEvent *) override { say("focused"); }
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Control || event->key() == Qt::Key_Shift || event->key() == Qt::Key_Alt ||
            event->key() == Qt::Key_Meta)
            return;
        say("key " + QKeySequence(event->keyCombination()).toString(QKeySequence::PortableText).toUtf8());
    }

private:
    static void say(const QByteArray &line) {
        std::fputs(line.constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
};
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    Recorder window;
    window.setFocusPolicy(Qt::StrongFocus);
    window.setWindowTitle(QStringLiteral("key recorder"));
    window.resize(320, 200);
    window.show();
    return QApplication::exec();
}
