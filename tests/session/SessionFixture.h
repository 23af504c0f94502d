/*
 * Builds an MVAudioMonitorService over fakes: a FakeHidBus receiver, FakeAsrEngine instances
 * registered as engine types 0 and 3, and a FakeResultWindow. Action and tool callbacks append
 * readable lines to events. Tests set the public fields first, then call controller(), which
 * builds the service once from collaborators(). key() feeds mouse reports through the bus, and the
 * active engine's report() plays the recognizer's answers. Members are declared so that each one
 * is built after everything it is handed.
 */
#pragma once

#include "../engines/FakeAudioInput.h"
#include "FakeHidBus.h"
#include "ManualScheduler.h"
#include "app/MVLanguageManager.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "engines/MVAudioQueueCapture.h"
#include "engines/MVVoiceAuthorizeManager.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"
#include "session/AsrEngineLookup.h"
#include "session/MVAudioMonitorService.h"
#include "session/MVSpeechViewShow.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// An engine that records what the controller asked and reports what the test says.
class FakeAsrEngine final : public AsrEngine {
public:
    // Each start records the language and whether byBluetooth() held at that moment, then replaces
    // the callback, so report() answers the latest start.
    void beginAsrWithRecognitionLanguage(const QString &language, AsrResultCallback callback) override {
        languages.append(language);
        bluetoothAtBegin.append(byBluetooth());
        m_callback = std::move(callback);
    }
    void endAsr() override { ++ends; }

    // If no start has supplied a callback yet, ASSERT_TRUE ends only this helper, not the calling
    // test.
    void report(bool success, const QString &text, bool isLast, qint64 type) {
        ASSERT_TRUE(m_callback);
        m_callback(success, text, isLast, type);
    }
    int begins() const { return int(languages.size()); }

    QStringList languages;
    QList<bool> bluetoothAtBegin;
    int ends = 0;

private:
    AsrResultCallback m_callback;
};

// The result window as far as the controller sees it: running and committed text.
struct FakeResultWindow {
    QList<bool> shows;
    int hides = 0;
    QString running, committed, translation;

    // The lambdas capture this, so the window must outlive the service. confirm moves running text
    // onto committed, and getOrResultStr joins both; for example, committed "hi" and running "
    // there" give "hi there".
    MVAudioMonitorService::ResultWindow functions() {
        return {
            .showWithType = [this](bool translationMode) { shows.append(translationMode); },
            .setContinueStr = [this](const QString &text) { running = text; },
            .confirm = [this] { committed += running, running.clear(); },
            .hiden = [this] { ++hides; },
            .getOrResultStr = [this] { return committed + running; },
            .getReResultStr = [this] { return translation; },
        };
    }
};

// A controller over a fake receiver bus with every collaborator recorded. Receiver kind 6 and
// the AIUI engine (type 3) unless a test says otherwise.
class SessionFixture : public ::testing::Test {
protected:
    static constexpr HidBus::DeviceId kReceiver = 7;

    SessionFixture() {
        engines.setEngine(0, &systemEngine);
        engines.setEngine(3, &cloudEngine);
    }

    // The service is built on first use rather than in the constructor, so a test can set
    // engineType and other fields first. This also lets the virtual collaborators() call reach a
    // subclass override, which a call from the base constructor would not.
    MVAudioMonitorService &controller() {
        if (!m_controller)
            m_controller = std::make_unique<MVAudioMonitorService>(collaborators());
        return *m_controller;
    }

    virtual MVAudioMonitorService::Collaborators collaborators() {
        MVAudioMonitorService::Actions actions{
            .copyAndPasteResult =
                [this](const QString &text, bool bluetooth) {
                    // Lines such as "paste(ble) hello" or "paste hello" let a test compare the
                    // whole events list.
                    events.append((bluetooth ? "paste(ble) " : "paste ") + text);
                },
            .sendEnterWithModeIsBlueTooth =
                [this](bool bluetooth) { events.append(bluetooth ? "mouse return(ble)" : "mouse return"); },
            .sendEnterWithKeyBoard = [this] { events.append("keyboard return"); },
            .sendDelWithKeyBoard = [this] { events.append("keyboard delete"); },
            .requestMatchingCmd = [this](const QString &text) { events.append("command " + text); },
            .searchButtonShortClickAction = [this] { events.append("search"); },
            .openFileWithCmdPath =
                [this](const QString &path, const QString &type) {
                    events.append("open " + path + " [" + type + "]");
                    return openSucceeds;
                },
        };
        MVAudioMonitorService::Tools tools{
            .isGPTModelDevice = [this] { return assistantModel; },
            .setIsAiPress = [this](bool press) { events.append(press ? "ai press yes" : "ai press no"); },
            .showWebView = [this] { events.append("assistant window"); },
            .whenWebViewShown =
                [this](std::function<void()> then) {
                    if (whenWebViewShown)
                        whenWebViewShown(std::move(then));
                    else
                        then();
                },
            .showRedDot = [this] { events.append("laser on"); },
            .dismissRedDot = [this] { events.append("laser off"); },
            .showPartialZoom = [this] { events.append("magnifier on"); },
            .dismissPartialZoom = [this] { events.append("magnifier off"); },
        };
        return MVAudioMonitorService::Collaborators{
            .receiver = receiver,
            .indicator = indicator,
            .authorizer = authorizer,
            .languages = languages,
            .center = center,
            .engines = engines,
            .clock = clock,
            .scheduler = scheduler,
            .getASRLanguageType =
                [this] {
                    // As the engine choice does: the language manager learns the engine type.
                    languages.setAsrLanguageType(engineType);
                    // Tells the language manager the engine type before returning it, so both
                    // agree at each call.
                    return engineType;
                },
            .receiverKind = [this] { return prefs.mouseInfoItem()->devieType(); },
            .cloudLanguage = [this] { return cloudLanguage; },
            .recognitionNotSetUp = [this] { return unsetKeys; },
            .makeLevelCapture =
                [this] {
                    ++captures;
                    // The capture shares micState with the fixture, so a test can change the
                    // microphone's state after the capture exists; captures counts how many were
                    // made.
                    return std::make_unique<MVAudioQueueCapture>(std::make_unique<FakeAudioInput>(micState));
                },
            .spManager = window.functions(),
            .actions = std::move(actions),
            .tools = std::move(tools),
            .productSite = QStringLiteral("https://product.example"),
        };
    }

    // Attaches a receiver of the given USB IDs (kind 6 by default) and forgets its start-up traffic.
    void attachReceiver(quint16 vid = 0xABC8, quint16 pid = 0xCA01) {
        bus.attach(kReceiver, FakeHidBus::receiver(vid, pid));
        bus.clearSent();
    }

    // One device report carrying the key code, as the mouse sends it.
    void key(quint8 code) {
        // Builds a 16-byte report that is zero except for fixed bytes at indexes 0, 1, 3, 4 and 7
        // and the key code at index 5.
        QByteArray r(16, '\0');
        r[0] = char(0x0A);
        r[1] = char(1);
        r[3] = char(80);
        r[4] = char(2);
        r[5] = char(code);
        r[7] = char(0x32);
        bus.input(kReceiver, r);
    }

    // Presses and releases a key pair, the second at least a second after the last start; the
    // engine finishes after the release.
    void session(quint8 press, quint8 release, const QString &text = QStringLiteral("hello")) {
        scheduler.advance(1500);
        key(press);
        // The text is reported before the release, and the finish, with isLast set, comes only
        // after it.
        activeEngine().report(true, text, false, AsrInterimText);
        activeEngine().report(true, QString(), false, AsrSentenceComplete);
        key(release);
        activeEngine().report(true, QString(), true, AsrRecognitionFinished);
    }

    FakeAsrEngine &activeEngine() {
        // engineType chooses which fake answers: 0 is systemEngine and 3 is cloudEngine, as
        // registered in the constructor.
        return *dynamic_cast<FakeAsrEngine *>(engines.engineForType(engineType));
    }

    // dir comes first because store writes prefs.ini inside it, and prefs, receiver and languages
    // are built on store in turn.
    QTemporaryDir dir;
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVUserInfoData prefs{&store};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakeHidBus bus;
    NotificationCenter center;
    MVHidapiManager receiver{bus, scheduler, prefs, SBCUtil::shareInstance(), center};
    MVLanguageManager languages{store, [] { return 0; }, center};
    bool hasMicrophone = true;
    QList<PermissionAlert> alerts;
    // The authorizer sees a microphone according to hasMicrophone. Each alert is recorded, and its
    // closed callback, if any, runs at once, as if the alert were dismissed immediately.
    MVVoiceAuthorizeManager authorizer{[this] { return hasMicrophone; },
                                       [this](PermissionAlert alert, std::function<void()> closed) {
                                           alerts.append(alert);
                                           if (closed)
                                               closed();
                                       }};
    bool assistantModel = false;
    // Holds back what waits for the assistant window; unset, it runs at once.
    std::function<void(std::function<void()>)> whenWebViewShown;
    MVSpeechViewShow indicator{scheduler, [this] { return assistantModel; }};
    AsrEngineLookup engines;
    FakeAsrEngine systemEngine, cloudEngine;
    qint64 engineType = 3;
    bool cloudLanguage = false; // what MVActionService::cloudLanguage answers
    QStringList unsetKeys;      // what recognitionNotSetUp answers
    FakeResultWindow window;
    std::shared_ptr<FakeAudioInput::State> micState = std::make_shared<FakeAudioInput::State>();
    int captures = 0;
    bool openSucceeds = true;
    QStringList events;

private:
    // Declared last, so it is destroyed before the fakes and callbacks it refers to.
    std::unique_ptr<MVAudioMonitorService> m_controller;
};
