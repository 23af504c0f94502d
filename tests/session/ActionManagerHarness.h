/*
 * Builds the real MVActionManager from recording and local collaborators and installs it as the
 * shared instance for as long as the harness lives. The caller supplies the receiver, languages,
 * indicator, centre, preferences, settings store, clock, pasteboard and a folder, and the harness
 * owns everything else. Keystrokes go to a recording injector and desktop opens go to a recording
 * opener. Frames passed to the manager's frame callback are collected in bluetoothFrames.
 */
#pragma once

#include "actions/MVActionManager.h"
#include "actions/MVCmdService.h"
#include "actions/MVKeyboardEventManager.h"
#include "cloud/KPWSqliteOperation.h"
#include "cloud/MVHomeViewModel.h"
#include "cloud/MVHttpRequestManager.h"
#include "engines/MVAccessibilityAuthorizeManager.h"
#include "platform/desktop/RecordingDesktopOpener.h"
#include "platform/keys/RecordingKeystrokeInjector.h"
#include "platform/time/Clock.h"

#include <QDir>
#include <QSettings>

class MVHidapiManager;
class MVLanguageManager;
class MVSpeechViewShow;
class MVUserInfoData;
class NotificationCenter;
class Pasteboard;

// The real action manager, installed as the shared one, over a given receiver and pasteboard;
// keystrokes and the desktop are recorded, and the server is never reached.
struct ActionManagerHarness {
    struct Shared {
        MVHidapiManager &receiver;
        MVLanguageManager &languages;
        MVSpeechViewShow &indicator;
        NotificationCenter &center;
        MVUserInfoData &prefs;
        QSettings &store;
        const Clock &clock;
        Pasteboard &pasteboard;
        QString folder; // for the command database
    };

    // The command model's network callback does nothing and never calls back, and the device
    // identity is default-built. Its database is a file in the given folder.
    explicit ActionManagerHarness(const Shared &s)
        : database(QDir(s.folder).filePath(QStringLiteral("KPWSqliteDataBase.sqlite"))),
          commands([](const MVNetSceneInterface &, SceneCallback) {}, {}, &database,
                   [] { return DeviceIdentity{}; }, &s.clock),
          cmdService(desktop, s.store),
          manager({s.pasteboard, s.receiver,
                   [this](const QByteArray &frame) { bluetoothFrames.append(frame); }, s.languages, keyboard,
                   http, commands, cmdService, s.indicator, s.center, s.prefs, desktop, [] {}}) {
        MVActionManager::setSharedMVActionManager(&manager);
    }
    // Clears the shared pointer, so no later code reaches the destroyed manager.
    ~ActionManagerHarness() { MVActionManager::setSharedMVActionManager(nullptr); }

    RecordingKeystrokeInjector injector;
    MVAccessibilityAuthorizeManager accessibility{&injector};
    MVKeyboardEventManager keyboard{accessibility, &injector};
    MVHttpRequestManager http{QStringLiteral("http://127.0.0.1:9"), {}};
    KPWSqliteOperation database;
    MVHomeViewModel commands;
    RecordingDesktopOpener desktop;
    MVCmdService cmdService;
    QList<QByteArray> bluetoothFrames;
    // Declared last because members are built in declaration order and the manager takes
    // references to the members above it.
    MVActionManager manager;
};
