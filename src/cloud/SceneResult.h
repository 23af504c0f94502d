#pragma once

#include <QJsonValue>
#include <QString>
#include <functional>

// What a server request hands its caller: the value read from the answer on success; on
// failure an error (message in its domain, code from the answer or the transport) or, when
// the network is down, a text.
class SceneResult {
public:
    enum class Kind { Value, Error, Text };

    SceneResult() = default;
    static SceneResult value(const QJsonValue &value);
    static SceneResult error(const QString &domain, qint64 code);
    static SceneResult text(const QString &text);

    Kind kind() const { return m_kind; }
    bool isError() const { return m_kind == Kind::Error; }
    QJsonValue value() const { return m_value; }
    QString domain() const { return m_kind == Kind::Error ? m_message : QString(); }
    qint64 code() const { return m_code; }
    QString text() const { return m_kind == Kind::Text ? m_message : QString(); }
    // What the caller shows for a failure: the error's domain or the text.
    QString message() const { return m_message; }

private:
    Kind m_kind = Kind::Value;
    QJsonValue m_value;
    QString m_message;
    qint64 m_code = 0;
};

// Called exactly once per request, on the main thread.
using SceneCallback = std::function<void(bool success, const SceneResult &result)>;
