#pragma once

#include "app/UserDefaults.h"

#include <QTemporaryDir>
#include <memory>

// A preferences store of its own for one test, in a temporary INI file. reopen() reads the
// file afresh, as the next launch would.
struct PrefsStore {
    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> store = std::make_unique<UserDefaults>(path());

    QString path() const { return dir.filePath(QStringLiteral("Tarvo.ini")); }
    UserDefaults *get() { return store.get(); }
    std::unique_ptr<UserDefaults> reopen() const { return std::make_unique<UserDefaults>(path()); }
};
