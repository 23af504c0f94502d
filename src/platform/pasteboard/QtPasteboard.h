#pragma once

#include "platform/pasteboard/Pasteboard.h"

// The desktop clipboard (the CLIPBOARD selection on X11) through QClipboard.
class QtPasteboard final : public Pasteboard {
public:
    void clearContents() override;
    // Succeeds when the clipboard reads the text back: without a GUI application, or on a
    // display server that refuses the write, it does not.
    bool setString(const QString &text) override;
    QString string() const override;
};
