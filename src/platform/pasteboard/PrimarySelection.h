#pragma once

#include <QObject>
#include <QString>
#include <functional>

// The desktop's current selection (PRIMARY on X11): the text the user last selected in any
// application. Reading it never touches the clipboard. Main thread only.
class PrimarySelection : public QObject {
    Q_OBJECT
public:
    // text: the selected text as plain text, empty when there is none or its owner did not
    // answer; truncated: the selection held more than the bytes asked for.
    using TextCallback = std::function<void(const QString &text, bool truncated)>;

    using QObject::QObject;

    // The desktop's selection of this run, created on first use.
    static PrimarySelection &system();

    // False where the desktop offers no such selection (native Wayland).
    virtual bool isAvailable() const = 0;
    // Asks for the selected text and calls back once, later; the selection's owner is another
    // application, so nothing waits for it. At most maxBytes bytes of the text are read: a
    // longer one arrives as its first maxBytes bytes. A newer request answers an unfinished one
    // with nothing.
    virtual void requestText(qsizetype maxBytes, TextCallback callback) = 0;

signals:
    // The selection changed; ownedByThisApplication when one of our own windows made it.
    void changed(bool ownedByThisApplication);
};
