#pragma once

#include "platform/desktop/DesktopOpener.h"

#include <QList>

// Opens nothing; records what would have been opened, for tests and dry runs.
class RecordingDesktopOpener final : public DesktopOpener {
public:
    bool openUrl(const QUrl &url) override {
        m_opened.append(url);
        return m_succeeds;
    }

    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }
    const QList<QUrl> &opened() const { return m_opened; }
    void clear() { m_opened.clear(); }

private:
    QList<QUrl> m_opened;
    bool m_succeeds = true;
};
