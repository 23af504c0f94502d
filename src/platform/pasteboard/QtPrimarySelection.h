#pragma once

#include "platform/pasteboard/PrimarySelection.h"

// The PRIMARY selection through QClipboard's Selection mode.
class QtPrimarySelection final : public PrimarySelection {
    Q_OBJECT
public:
    explicit QtPrimarySelection(QObject *parent = nullptr);

    bool isAvailable() const override;
    QString text() const override;
};
