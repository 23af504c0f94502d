/*
 * Builds a new home window for each test. The constructor opens a command database in a new
 * temporary folder and a view model whose two server hooks read serverSucceeds and serverFailure.
 * collaborators() turns every other window hook into a lambda that appends to, or reads, one of
 * the public fields, and load() constructs the controller and runs viewDidLoad. Tests set the
 * answer fields before the call that needs them and read the record fields afterwards. find and
 * the helpers after it look widgets up by object name.
 */
#pragma once

// The home window on fakes: every hook records what reached it, the command store answers
// from a script, timers run on a manual scheduler.

#include "ManualClock.h"
#include "ManualScheduler.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "cloud/KPWSqliteOperation.h"
#include "cloud/MVHomeViewModel.h"
#include "home/MVDeviceManagerView.h"
#include "home/MVNewHomeViewController.h"
#include "home/MVVoiceControlView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>

struct HomeFixture {
    struct Event {
        QString typeId, name, info;
    };
    struct Alert {
        QString message, informative;
    };

    QTemporaryDir dir;
    ManualClock clock;
    // The scheduler is built from clock, so clock must stay declared above it, because members are
    // initialized in declaration order.
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    // This object is not owned by the fixture, and nothing here resets it, so what a test writes
    // to it is not undone when the fixture goes.
    MVUserInfoData *prefs = MVUserInfoData::sharedMVUserInfoData();
    std::unique_ptr<KPWSqliteOperation> database;
    std::unique_ptr<MVHomeViewModel> model;

    // What the store's server answers.
    bool serverSucceeds = true;
    QString serverFailure = QStringLiteral("HTTP 500");
    QStringList scenes;
    // Holds one map per call of the feedback hook, appended before the hook answers, so it also
    // holds submissions that the fake server failed.
    QList<QMap<QString, QString>> feedback;

    QList<Event> events;
    QList<Alert> alerts;
    QList<Alert> confirmations;
    // Only the latest confirm action is kept, and a second confirm replaces it unanswered; calling
    // it stands for the user accepting.
    std::function<void()> pendingConfirm;
    QStringList toasts;
    QList<QPair<QString, QString>> opened;
    bool openSucceeds = true;
    QStringList recordedPaths;
    QString chosenPath;
    QStringList chosenKinds;
    QList<bool> autostartCalls;
    // setAutostart changes autostartPresent only when this is true, so a failed write leaves
    // autostartEnabled reporting the previous state.
    bool autostartSucceeds = true;
    bool autostartPresent = true;
    QList<bool> selectionTranslation;
    int webViews = 0;
    int statusItems = 0;
    // These stay empty until the window registers its callbacks, so a caller has to check them
    // before invoking them.
    std::function<void(bool)> usbCallback;
    std::function<void(bool)> networkCallback;
    QStringList microphones;
    QString defaultMicrophone;
    QList<qint64> receiverDpiWrites;
    bool receiverWriteSucceeds = true;
    QList<qint64> bluetoothDpi;
    bool bluetoothConnected = false;
    QString bluetoothName;
    QString firmwarePath;
    // This is copied into every offer as its digest as it stands; nothing here computes it from a
    // file.
    QString firmwareMd5 = QStringLiteral("00112233445566778899aabbccddeeff");
    // A check answers at once unless held: then answerFirmwareCheck() answers it.
    bool holdFirmwareChecks = false;
    std::function<void()> answerFirmwareCheck;
    // Counts every check, including one that returns early because firmwarePath is empty. In that
    // case done is never called, and answerFirmwareCheck keeps whatever an earlier check stored.
    int firmwareChecks = 0;
    // These three hold only the latest startFirmwareUpdate call, and each new call overwrites
    // them.
    FirmwareOffer firmwareOfferStarted;
    QByteArray firmwareStarted;
    MVNewHomeViewController::FirmwareUpdateObserver firmwareObserver;

    // Declared last, so it is destroyed first: the controller and its lambdas capturing this go
    // before the model, center and scheduler they point at.
    std::unique_ptr<MVNewHomeViewController> home;

    HomeFixture() {
        // The file sits in this fixture's own temporary folder, so no commands carry over from an
        // earlier fixture.
        database = std::make_unique<KPWSqliteOperation>(dir.filePath(QStringLiteral("commands.sqlite")));
        model = std::make_unique<MVHomeViewModel>(
            [this](const MVNetSceneInterface &scene, SceneCallback callback) {
                scenes.append(QString::fromLatin1(typeid(scene).name()));
                // On success the answer is an empty QJsonValue. On failure it is serverFailure
                // with code 500, read when the request arrives, so changing it after load still
                // takes effect.
                callback(serverSucceeds, serverSucceeds ? SceneResult::value(QJsonValue())
                                                        : SceneResult::error(serverFailure, 500));
            },
            [this](const QMap<QString, QString> &parameters, SceneCallback callback) {
                feedback.append(parameters);
                callback(serverSucceeds, serverSucceeds ? SceneResult::value(QJsonValue())
                                                        : SceneResult::error(serverFailure, 500));
            },
            database.get(), DeviceIdentity::Source(), &clock);
    }

    // Each call builds new lambdas that capture this, so the fixture must outlive any controller
    // holding them, which the declaration order of home ensures.
    MVNewHomeViewController::Collaborators collaborators() {
        MVNewHomeViewController::Collaborators c;
        c.prefs = prefs;
        c.center = &center;
        c.model = model.get();
        c.scheduler = &scheduler;
        c.appVersion = QStringLiteral("0.1.0");
        c.reportUsageEvent = [this](const QString &typeId, const QString &name, const QString &info) {
            events.append({typeId, name, info});
        };
        c.showErrorMsg = [this](const QString &message, const QString &informative) {
            alerts.append({message, informative});
        };
        c.confirm = [this](const QString &message, const QString &informative,
                           std::function<void()> onConfirm) {
            confirmations.append({message, informative});
            pendingConfirm = std::move(onConfirm);
        };
        c.showToast = [this](const QString &text) { toasts.append(text); };
        c.openFileWithCmdPath = [this](const QString &path, const QString &kind) {
            opened.append({path, kind});
            return openSucceeds;
        };
        c.recordTargetPath = [this](const QString &path) { recordedPaths.append(path); };
        // Answers at once with chosenPath, which is empty unless the test set it, after recording
        // the kind that was asked for.
        c.chooseCommandPath = [this](const QString &kind, std::function<void(const QString &)> done) {
            chosenKinds.append(kind);
            done(chosenPath);
        };
        // Points into the temporary folder; the applications subfolder is not created here.
        c.applicationFolders = {dir.filePath(QStringLiteral("applications"))};
        c.setAutostart = [this](bool enable) {
            autostartCalls.append(enable);
            if (autostartSucceeds)
                autostartPresent = enable;
            return autostartSucceeds;
        };
        c.autostartEnabled = [this] { return autostartPresent; };
        c.setSelectionTranslation = [this](bool on) { selectionTranslation.append(on); };
        c.showWebView = [this] { ++webViews; };
        c.rebuildStatusItem = [this] { ++statusItems; };
        // Always reports failure with an empty address, so the window's handling of a missing
        // address is what tests observe.
        c.getSystemIp = [](std::function<void(bool, const QString &)> done) { done(false, QString()); };
        c.setMouseUsbConnectionCallback = [this](std::function<void(bool)> callback) {
            usbCallback = callback;
        };
        c.networkStatusChangeCallBack = [this](std::function<void(bool)> callback) {
            networkCallback = callback;
        };
        c.listMicrophones = [this](std::function<void(const QStringList &, const QString &)> done) {
            done(microphones, defaultMicrophone);
        };
        c.hidRequestWriteDpiNum = [this](qint64 code, MVNewHomeViewController::Done done) {
            receiverDpiWrites.append(code);
            done(receiverWriteSucceeds);
        };
        c.sendBluetoothDpi = [this](qint64 code) { bluetoothDpi.append(code); };
        c.bluetoothConnected = [this] { return bluetoothConnected; };
        c.bluetoothName = [this] { return bluetoothName; };
        // Without a firmwarePath the check is only counted. Otherwise an offer is built from the
        // current mouse info and kept as answerFirmwareCheck, then answered at once unless
        // holdFirmwareChecks is set.
        c.checkFirmwareVersion = [this](std::function<void(const FirmwareOffer &)> done) {
            ++firmwareChecks;
            if (firmwarePath.isEmpty())
                return;
            const MVMouseInfoItem *mouse = prefs->mouseInfoItem();
            const FirmwareOffer offer{firmwarePath, firmwareMd5, mouse->dualModeDeviceType(),
                                      mouse->softwareVersion()};
            answerFirmwareCheck = [done, offer] { done(offer); };
            if (!holdFirmwareChecks)
                answerFirmwareCheck();
        };
        c.startFirmwareUpdate = [this](const FirmwareOffer &offer, const QByteArray &firmware,
                                       MVNewHomeViewController::FirmwareUpdateObserver observer) {
            firmwareOfferStarted = offer;
            firmwareStarted = firmware;
            firmwareObserver = std::move(observer);
        };
        return c;
    }

    MVNewHomeViewController &load() {
        home = std::make_unique<MVNewHomeViewController>(collaborators());
        home->viewDidLoad();
        return *home;
    }

    // findChild filters by type, so T must match the widget's class. A missing widget is reported
    // as a non-fatal failure naming it, and nullptr is returned.
    template <typename T = QWidget> T *find(const char *name) const {
        T *widget = home->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Reads the widget's imageName dynamic property, which is how tests see a switch's on or off
    // picture.
    QString imageOf(const char *name) const { return find(name)->property("imageName").toString(); }
    QString textOf(const char *name) const { return find<QLabel>(name)->text(); }
    void click(const char *name) const { find<QAbstractButton>(name)->click(); }
    // QComboBox emits a change only when the index differs from the current one, so choosing the
    // current index again triggers nothing.
    void choose(const char *name, int index) const { find<QComboBox>(name)->setCurrentIndex(index); }
    // True if any recorded event has this type id, whatever its position or count.
    bool hasEvent(const QString &typeId) const {
        return std::any_of(events.cbegin(), events.cend(),
                           [&](const Event &e) { return e.typeId == typeId; });
    }
};
