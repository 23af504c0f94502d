#pragma once

#include "platform/keys/KeystrokeInjector.h"

#include <QList>
#include <QStringList>

// Types nothing; records what would have been typed. Used by tests and dry runs.
class RecordingKeystrokeInjector final : public KeystrokeInjector {
public:
    explicit RecordingKeystrokeInjector(bool available = true) : m_available(available) {}

    bool isAvailable() const override { return m_available; }
    QString backendName() const override { return QStringLiteral("recorder"); }
    void setAvailable(bool available) { m_available = available; }

    const QList<KeyChord> &typed() const { return m_typed; }
    // The typed keystrokes in readable form: {"Ctrl+C", "Return"}.
    QStringList typedNames() const;
    void clear() { m_typed.clear(); }

protected:
    bool typeChord(const KeyChord &chord) override;

private:
    bool m_available;
    QList<KeyChord> m_typed;
};
