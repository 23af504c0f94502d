#pragma once

#include <QString>

// The general pasteboard: the desktop's clipboard, holding plain text. Main thread only.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    // The pasteboard of this run: the desktop clipboard unless another one was installed.
    static Pasteboard &general();
    // Replaces the general pasteboard (null: back to the desktop clipboard). `pasteboard` must
    // outlive its use.
    static void setGeneral(Pasteboard *pasteboard);

    virtual void clearContents() = 0;
    // Stores text as plain text; false when the desktop did not take it.
    virtual bool setString(const QString &text) = 0;
    // The plain text on the pasteboard; empty when there is none.
    virtual QString string() const = 0;

    // Clears the pasteboard, then stores a non-empty text. False for an empty text, which
    // leaves the pasteboard cleared, and when storing failed.
    bool wq_generalPasteboardSetString(const QString &text);
};
