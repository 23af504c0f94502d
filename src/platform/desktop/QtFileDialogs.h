#pragma once

#include "platform/desktop/FileDialogs.h"

// Qt's file dialogs, modal to their parent window.
class QtFileDialogs final : public FileDialogs {
public:
    void chooseSavePath(QWidget *parent, const QString &suggestedPath, const QString &type,
                        std::function<void(const QString &path)> done) override;
};
