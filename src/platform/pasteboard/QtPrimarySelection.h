#pragma once

#include "platform/pasteboard/PrimarySelection.h"

class Scheduler;
class XcbSelectionReader;

// The PRIMARY selection: changes through QClipboard's Selection mode, the text from an X
// connection of its own, so that an owner that is slow to answer never holds up the
// application's windows.
class QtPrimarySelection final : public PrimarySelection {
    Q_OBJECT
public:
    explicit QtPrimarySelection(Scheduler &scheduler, QObject *parent = nullptr);

    bool isAvailable() const override;
    void requestText(qsizetype maxBytes, TextCallback callback) override;

private:
    XcbSelectionReader *m_reader = nullptr;
};
