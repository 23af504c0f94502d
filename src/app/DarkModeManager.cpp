/*
 * Keeps one dark-or-light flag fed by an appearance source and passes each change to registered
 * callbacks. The source's darkModeRead signal drives setSystemDarkMode, which moves to the
 * manager's thread, records a real change, emits systemDarkModeChanged and then calls deliverAll.
 * Each registration remembers the last value it was handed, so deliver calls a callback only when
 * that value differs, whether the call comes from the first queued delivery or from a later
 * change.
 */
#include "app/DarkModeManager.h"

#include "platform/appearance/PortalAppearanceSource.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QThread>
#include <algorithm>

Q_LOGGING_CATEGORY(lcDarkMode, "tarvo.app")

DarkModeManager *DarkModeManager::shared() {
    // The lambda runs once, on the first call; source and manager are both parented to the
    // application object, so they live as long as it does.
    static DarkModeManager *instance = [] {
        auto *source =
            new PortalAppearanceSource(QDBusConnection::sessionBus(), QCoreApplication::instance());
        auto *manager = new DarkModeManager(source, QCoreApplication::instance());
        // Reads the current appearance first, then subscribes to its later changes.
        manager->fetch();
        manager->monitor();
        return manager;
    }();
    return instance;
}

DarkModeManager::DarkModeManager(AppearanceSource *source, QObject *parent)
    : QObject(parent), m_source(source) {
    if (m_source)
        connect(m_source, &AppearanceSource::darkModeRead, this, &DarkModeManager::setSystemDarkMode);
}

void DarkModeManager::fetch() {
    if (m_source)
        m_source->read();
}

void DarkModeManager::monitor() {
    if (m_source)
        m_source->subscribe();
}

void DarkModeManager::updateDarkMode() {
    fetch();
}

void DarkModeManager::setSystemDarkMode(bool dark) {
    // A source may report from another thread; the call is queued onto the manager's own thread so
    // that the flag and the registrations are only touched there.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, dark] { setSystemDarkMode(dark); }, Qt::QueuedConnection);
        return;
    }
    // A repeated report of the same value emits nothing and delivers nothing.
    if (dark == m_systemDarkMode)
        return;
    m_systemDarkMode = dark;
    qCInfo(lcDarkMode) << "appearance is now" << (dark ? "dark" : "light");
    emit systemDarkModeChanged(dark);
    deliverAll();
}

void DarkModeManager::excuteLight(QObject *owner, AppearanceCallback light, AppearanceCallback dark) {
    const quint64 id = m_nextId++;
    // hadOwner tells a registration whose owner has since been destroyed apart from one made
    // without an owner, which stays for the manager's whole life.
    m_registrations.append({owner, owner != nullptr, std::move(light), std::move(dark), std::nullopt, id});
    if (owner) {
        connect(owner, &QObject::destroyed, this,
                [this, id] { m_registrations.removeIf([id](const Registration &r) { return r.id == id; }); });
    }
    // Always later on the main thread, also for the first value, as for every change.
    QMetaObject::invokeMethod(
        this, [this, id] { deliver(id); }, Qt::QueuedConnection);
}

void DarkModeManager::deliverAll() {
    // The ids are copied first because a callback may add or remove registrations, which would
    // disturb a loop over the list itself.
    QList<quint64> ids;
    for (const Registration &r : std::as_const(m_registrations))
        ids.append(r.id);
    for (quint64 id : ids)
        deliver(id);
}

void DarkModeManager::deliver(quint64 id) {
    const auto it = std::find_if(m_registrations.begin(), m_registrations.end(),
                                 [id](const Registration &r) { return r.id == id; });
    // An id already removed, or one whose owner is gone, gets nothing.
    if (it == m_registrations.end() || (it->hadOwner && !it->owner))
        return;
    const bool dark = m_systemDarkMode;
    // delivered starts empty, so the first delivery always goes through: registered while light,
    // the light callback runs; after a dark report the dark one runs; a second dark report calls
    // nothing.
    if (it->delivered == dark)
        return;
    it->delivered = dark;
    // The callback may register or end registrations; call a copy.
    const AppearanceCallback callback = dark ? it->dark : it->light;
    QObject *owner = it->owner;
    if (callback)
        callback(owner);
}

void excuteLight(QObject *owner, DarkModeManager::AppearanceCallback light,
                 DarkModeManager::AppearanceCallback dark) {
    DarkModeManager::shared()->excuteLight(owner, std::move(light), std::move(dark));
}
