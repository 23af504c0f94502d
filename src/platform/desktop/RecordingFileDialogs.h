#pragma once

#include "platform/desktop/FileDialogs.h"

#include <QList>

// Shows nothing; records each request until the test answers it.
class RecordingFileDialogs final : public FileDialogs {
public:
    struct Request {
        QString suggestedPath;
        QString type;
        std::function<void(const QString &path)> done;
    };

    void chooseSavePath(QWidget *, const QString &suggestedPath, const QString &type,
                        std::function<void(const QString &path)> done) override {
        m_requests.append({suggestedPath, type, std::move(done)});
    }

    const QList<Request> &requests() const { return m_requests; }
    // Answers the oldest open request as the user would: a path, or empty for cancel.
    void answer(const QString &path) {
        if (m_requests.size() > m_answered)
            m_requests[m_answered++].done(path);
    }

private:
    QList<Request> m_requests;
    qsizetype m_answered = 0;
};
