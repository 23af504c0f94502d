#pragma once

#include <QString>
#include <functional>

class QWidget;

// Asks the user where to put a file. Main thread only; the answer comes later, so that the
// event loop keeps running while a dialog is open.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // Offers `suggestedPath` for saving a file of type `type` (a file name ending without the
    // dot; empty allows any). `done` receives the chosen path, or an empty text when cancelled.
    virtual void chooseSavePath(QWidget *parent, const QString &suggestedPath, const QString &type,
                                std::function<void(const QString &path)> done) = 0;
};
