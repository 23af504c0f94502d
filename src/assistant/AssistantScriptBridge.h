#pragma once

#include <QJsonValue>
#include <QObject>

// The one object the page sees over the web channel; it only forwards what the page posts.
class AssistantScriptBridge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void postMessage(const QString &name, const QJsonValue &body) {
        emit messageReceived(name, body);
    }

signals:
    void messageReceived(const QString &name, const QJsonValue &body);
};
