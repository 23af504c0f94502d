#pragma once

#include <QObject>
#include <QString>

// The desktop's current selection (PRIMARY on X11): the text the user last selected in any
// application. Reading it never touches the clipboard. Main thread only.
class PrimarySelection : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The desktop's selection of this run, created on first use.
    static PrimarySelection &system();

    // False where the desktop offers no such selection (native Wayland).
    virtual bool isAvailable() const = 0;
    // The selected text as plain text; empty when there is none.
    virtual QString text() const = 0;

signals:
    // The selection changed; ownedByThisApplication when one of our own windows made it.
    void changed(bool ownedByThisApplication);
};
