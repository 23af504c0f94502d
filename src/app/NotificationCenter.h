#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

// The application's default notification centre: named notifications without payload,
// delivered synchronously on the posting thread (callers post from the main thread).
// Observers are keyed by an owner object; an owner that is destroyed stops observing.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    static NotificationCenter &defaultCenter();
    explicit NotificationCenter(QObject *parent = nullptr);

    void addObserver(QObject *owner, const QString &name, std::function<void()> handler);
    void removeObserver(QObject *owner, const QString &name = QString());
    void post(const QString &name);

private:
    struct Observer {
        QObject *owner;
        QString name;
        std::function<void()> handler;
        quint64 id;
    };
    QList<Observer> m_observers;
    quint64 m_nextId = 1;
};
