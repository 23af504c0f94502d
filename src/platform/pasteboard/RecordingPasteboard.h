#pragma once

#include "platform/pasteboard/Pasteboard.h"

#include <QStringList>

// A pasteboard in memory that records every change, for tests and dry runs.
class RecordingPasteboard final : public Pasteboard {
public:
    void clearContents() override {
        m_string.clear();
        m_changes.append(QString());
    }
    bool setString(const QString &text) override {
        if (!m_accepts)
            return false;
        m_string = text;
        m_changes.append(text);
        return true;
    }
    QString string() const override { return m_string; }

    // Whether later writes succeed.
    void setAccepts(bool accepts) { m_accepts = accepts; }
    // One entry per change: the stored text, or a null string for a clearing.
    const QStringList &changes() const { return m_changes; }

private:
    QString m_string;
    QStringList m_changes;
    bool m_accepts = true;
};
