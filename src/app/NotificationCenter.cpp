/*
 * Keeps a list of observers, each with an owner, a name, a handler and a unique id, and calls
 * synchronously, in the order they were added, the handlers whose name matches a post. The first
 * observer added for an owner also connects that owner's destroyed signal to remove all of its
 * observers.
 */
#include "app/NotificationCenter.h"

#include <QCoreApplication>
#include <algorithm>

NotificationCenter &NotificationCenter::defaultCenter() {
    static NotificationCenter *center = new NotificationCenter(QCoreApplication::instance());
    return *center;
}

NotificationCenter::NotificationCenter(QObject *parent) : QObject(parent) {}

void NotificationCenter::addObserver(QObject *owner, const QString &name, std::function<void()> handler) {
    // Checks for an existing entry so the destroyed signal is connected once per owner rather than
    // once per observer.
    const bool known = std::any_of(m_observers.cbegin(), m_observers.cend(),
                                   [owner](const Observer &o) { return o.owner == owner; });
    m_observers.append({owner, name, std::move(handler), m_nextId++});
    if (owner && !known)
        connect(owner, &QObject::destroyed, this, [this, owner] { removeObserver(owner); });
}

void NotificationCenter::removeObserver(QObject *owner, const QString &name) {
    // An empty name removes every observer of the owner.
    m_observers.removeIf(
        [&](const Observer &o) { return o.owner == owner && (name.isEmpty() || o.name == name); });
}

void NotificationCenter::post(const QString &name) {
    // Handlers may add or remove observers; walk a snapshot and skip the ones removed meanwhile.
    const QList<Observer> snapshot = m_observers;
    for (const Observer &o : snapshot) {
        if (o.name != name)
            continue;
        const bool stillThere = std::any_of(m_observers.cbegin(), m_observers.cend(),
                                            [&](const Observer &cur) { return cur.id == o.id; });
        if (stillThere)
            o.handler();
    }
}
