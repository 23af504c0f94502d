/*
 * Each test gets its own temporary directory holding the preferences file and the command
 * database, so no state carries over between tests. Members are built in declaration order, so
 * each one comes after what it takes: the store after the directory, the receiver after bus,
 * scheduler and prefs, the request manager after the peer, and the action manager last. The
 * constructor bypasses any proxy, points the semantic and translation services at the peer and
 * installs the action manager as the shared one. The destructor body uninstalls it before the
 * members it refers to are destroyed.
 */
#pragma once

#include "FakeHidBus.h"
#include "ManualScheduler.h"
#include "actions/MVActionManager.h"
#include "actions/MVCmdService.h"
#include "actions/MVKeyboardEventManager.h"
#include "app/MVLanguageManager.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "cloud/KPWSqliteOperation.h"
#include "cloud/MVHomeViewModel.h"
#include "cloud/MVHttpRequestManager.h"
#include "engines/MVAccessibilityAuthorizeManager.h"
#include "peers/MakerServerPeer.h"
#include "platform/desktop/RecordingDesktopOpener.h"
#include "platform/keys/RecordingKeystrokeInjector.h"
#include "platform/pasteboard/RecordingPasteboard.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"
#include "session/MVSpeechViewShow.h"

#include <QList>
#include <QNetworkProxy>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The action manager installed as the shared one, over a receiver on a fake bus, a recording
// pasteboard, keyboard, desktop and Bluetooth link, preferences and a command database of its
// own, and a local server peer that also stands in for the semantic and translation services.
class ActionsFixture : public ::testing::Test {
protected:
    // The bus id under which attachReceiver plugs in the receiver.
    static constexpr HidBus::DeviceId kReceiver = 7;

    // The path the peer is scripted on to answer translation requests.
    static inline const QString kTranslatePath = QStringLiteral("/api/trans/vip/translate");

    ActionsFixture() {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        http.setSemanticServer(peer.baseUrl());
        // The id and key are non-empty, so translation requests are actually sent; with empty ones
        // nothing goes out, as the no-account test shows.
        http.setTranslateService(
            {peer.baseUrl(), QStringLiteral("20260101000000001"), QStringLiteral("key"), 2000});
        MVActionManager::setSharedMVActionManager(&actions);
    }
    ~ActionsFixture() override { MVActionManager::setSharedMVActionManager(nullptr); }

    // Attaches a receiver and makes it the given kind; start-up traffic is forgotten.
    void attachReceiver(qint64 kind) {
        // Uses the same vendor and product pair as identity().
        bus.attach(kReceiver, FakeHidBus::receiver(0xABC8, 0xCA01));
        prefs.mouseInfoItem()->setDevieType(kind);
        // Cleared after the kind is set, so the frames produced by attaching and by the kind
        // change are not seen by the test.
        bus.clearSent();
    }

    QList<QByteArray> receiverFrames() const {
        QList<QByteArray> frames;
        // Returns only the report bytes, in send order.
        for (const FakeHidBus::Sent &sent : bus.sent())
            frames.append(sent.report);
        return frames;
    }

    QTemporaryDir dir;
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVUserInfoData prefs{&store};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakeHidBus bus;
    NotificationCenter center;
    MVHidapiManager receiver{bus, scheduler, prefs, SBCUtil::shareInstance(), center};
    MVLanguageManager languages{store, [] { return 0; }, center};

    RecordingKeystrokeInjector injector;
    QList<PermissionAlert> alerts;
    // The alert presenter records each alert and calls its close handler at once, so any flow that
    // waits for the alert to close carries on.
    MVAccessibilityAuthorizeManager accessibility{
        &injector, [this](PermissionAlert alert, std::function<void()> closed) {
            alerts.append(alert);
            closed();
        }};
    MVKeyboardEventManager keyboard{accessibility, &injector};
    RecordingPasteboard pasteboard;
    QList<QByteArray> bluetoothFrames;
    MakerServerPeer peer;
    MVHttpRequestManager http{peer.baseUrl(), {}};

    static DeviceIdentity identity() {
        return {0xABC8, 0xCA01, QStringLiteral("mivo0123456789ab"), QStringLiteral("02:1A:2B:3C:4D:5E"),
                QStringLiteral("1.0.0")};
    }
    // Scenes run through the fixture's request manager, so command traffic also reaches the peer.
    MVHomeViewModel::SceneRunner sceneRunner() {
        return [this](const MVNetSceneInterface &scene, SceneCallback callback) {
            http.httpRequestWithScene(scene, std::move(callback));
        };
    }
    KPWSqliteOperation database{dir.filePath(QStringLiteral("Documents/KPWSqliteDataBase.sqlite"))};
    MVHomeViewModel commands{sceneRunner(), {}, &database, identity, &clock};
    RecordingDesktopOpener desktop;
    MVCmdService cmdService{desktop, store};
    MVSpeechViewShow indicator{scheduler, [] { return false; }};
    int openAppCalls = 0;

    // Declared last, so everything it refers to already exists. Bluetooth frames are collected in
    // bluetoothFrames, and open-app requests only increase openAppCalls.
    MVActionManager actions{{pasteboard, receiver,
                             [this](const QByteArray &frame) { bluetoothFrames.append(frame); }, languages,
                             keyboard, http, commands, cmdService, indicator, center, prefs, desktop,
                             [this] { ++openAppCalls; }}};
};
