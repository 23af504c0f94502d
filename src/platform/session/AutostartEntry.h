#pragma once

#include <QString>

// The XDG autostart entry that starts the application at login.
class AutostartEntry {
public:
    // $XDG_CONFIG_HOME/autostart/tarvo.desktop
    static QString defaultPath();

    AutostartEntry(QString path, QString executable);

    // Writes the entry (enable) or removes it. Returns whether the entry is now as asked.
    bool setEnabled(bool enable) const;
    bool isEnabled() const;

    // The desktop entry's text.
    QString contents() const;
    // The executable as one argument of an Exec line.
    static QString quotedExec(const QString &executable);

private:
    QString m_path;
    QString m_executable;
};
