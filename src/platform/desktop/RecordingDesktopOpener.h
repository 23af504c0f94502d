/*
 * Test opener that appends each URL and entry path to lists in call order and returns a settable
 * result, true by default, so tests can check both what was asked and how callers handle failure.
 */
#pragma once

#include "platform/desktop/DesktopOpener.h"

#include <QList>
#include <QStringList>

// Opens and starts nothing; records what would have been, for tests and dry runs.
class RecordingDesktopOpener final : public DesktopOpener {
public:
    bool openUrl(const QUrl &url) override {
        m_opened.append(url);
        return m_succeeds;
    }

    bool launchDesktopEntry(const QString &path) override {
        m_launched.append(path);
        return m_succeeds;
    }

    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }
    const QList<QUrl> &opened() const { return m_opened; }
    const QStringList &launched() const { return m_launched; }
    // Keeps the success setting; only the recorded calls are cleared.
    void clear() {
        m_opened.clear();
        m_launched.clear();
    }

private:
    QList<QUrl> m_opened;
    QStringList m_launched;
    bool m_succeeds = true;
};
