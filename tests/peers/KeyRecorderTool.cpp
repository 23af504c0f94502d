// A native window that records what it is typed: each key press as one line on stdout
// ("key Ctrl+V"), after "focused" once the window has the keyboard focus ("unfocused" when it
// loses it). A paste also prints the words it inserts ("pasted go forward"). Stands in for the
// user's document in tests of the keystroke injectors and of the focus.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <cstdio>

namespace {
class Recorder : public QWidget {
protected:
    void focusInEvent(QFocusEvent *) override { say("focused"); }
    void focusOutEvent(QFocusEvent *) override { say("unfocused"); }
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Control || event->key() == Qt::Key_Shift || event->key() == Qt::Key_Alt ||
            event->key() == Qt::Key_Meta)
            return;
        say("key " + QKeySequence(event->keyCombination()).toString(QKeySequence::PortableText).toUtf8());
        if (event->matches(QKeySequence::Paste))
            say("pasted " + QGuiApplication::clipboard()->text().toUtf8());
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
