/*
 * Assembles the app's voice pipeline at start-up from its shared singletons. engines() maps engine
 * IDs to the shared recognisers, while actions(), assistantTools() and resultWindow() wrap manager
 * calls into the function objects that the two session controllers take, and the two Collaborators
 * builders bundle these for the receiver controller and the Bluetooth controller. install() first
 * sets the offline and cloud engines' shared collaborators, which route PCM from the receiver or
 * from Bluetooth and send sound levels to the indicator. Only after that does it create the
 * receiver controller and the Bluetooth link, and it may preload the offline model.
 */
#include "session/SessionWiring.h"

#include "actions/MVActionManager.h"
#include "actions/MVCmdService.h"
#include "actions/SpeechParsingManager.h"
#include "actions/SpokenText.h"
#include "app/MVLanguageManager.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVMyUtils.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "app/ServiceConfig.h"
#include "assistant/client/AssistantClient.h"
#include "bluetooth/BLEModel.h"
#include "bluetooth/BLETool.h"
#include "engines/MVAIUIWebApiAsrService.h"
#include "engines/MVASRTransferWebApiService.h"
#include "engines/MVActionService.h"
#include "engines/MVAudioQueueCapture.h"
#include "engines/MVSystemAsrService.h"
#include "engines/MVVoiceAuthorizeManager.h"
#include "engines/MViFlyWebApiAsrService.h"
#include "engines/SpeechModelLocator.h"
#include "platform/Platform.h"
#include "presenter/MVPartialZoomViewShow.h"
#include "presenter/MVRedDotViewShow.h"
#include "receiver/MVAudioObjectManager.h"
#include "receiver/MVHidapiManager.h"
#include "session/AsrEngineLookup.h"
#include "session/MVSpeechViewShow.h"

// Built once on first use and never deleted; every caller gets the same lookup and so the same
// engine singletons.
AsrEngineLookup &SessionWiring::engines() {
    static AsrEngineLookup *lookup = [] {
        // Four engine IDs are mapped, each to its shared service instance.
        auto *engines = new AsrEngineLookup;
        engines->setEngine(MVActionService::kSystemEngine, MVSystemAsrService::sharedMVSystemAsrService());
        engines->setEngine(MVActionService::kDictationEngine,
                           MViFlyWebApiAsrService::sharedMViFlyWebApiAsrService());
        engines->setEngine(MVActionService::kRelayEngine,
                           MVASRTransferWebApiService::sharedMVASRTransferWebApiService());
        engines->setEngine(MVActionService::kAiuiEngineInChina,
                           MVAIUIWebApiAsrService::sharedMVAIUIWebApiAsrService());
        return engines;
    }();
    return *lookup;
}

// Builds a fresh set each call; each member is bound to an MVActionManager function, and the
// command service is looked up only when a file is opened.
MVAudioMonitorService::Actions SessionWiring::actions() {
    MVAudioMonitorService::Actions wired;
    wired.copyAndPasteResult = &MVActionManager::copyAndPasteResult;
    wired.sendEnterWithModeIsBlueTooth = &MVActionManager::sendEnterWithModeIsBlueTooth;
    wired.sendEnterWithKeyBoard = &MVActionManager::sendEnterWithKeyBoard;
    wired.sendDelWithKeyBoard = &MVActionManager::sendDelWithKeyBoard;
    wired.requestMatchingCmd = &MVActionManager::requestMatchingCmd;
    wired.searchButtonShortClickAction = &MVActionManager::searchButtonShortClickAction;
    wired.openFileWithCmdPath = [](const QString &path, const QString &cmdType) {
        return MVCmdService::sharedMVCmdService()->openFileWithCmdPath(path, cmdType);
    };
    return wired;
}

namespace {
MVAudioMonitorService::Tools assistantTools() {
    MVAudioMonitorService::Tools tools;
    // Each tool fetches the assistant client when it is called rather than holding a pointer to
    // it.
    tools.isGPTModelDevice = [] { return AssistantClient::sharedAssistantClient()->isGPTModelDevice(); };
    tools.setIsAiPress = [](bool isAiPress) {
        AssistantClient::sharedAssistantClient()->setIsAiPress(isAiPress);
    };
    tools.showWebView = [] { AssistantClient::sharedAssistantClient()->showWebView(); };
    tools.whenWebViewShown = [](std::function<void()> then) {
        AssistantClient::sharedAssistantClient()->whenShown(std::move(then));
    };
    return tools;
}

// Created with the controllers, so that the first session finds it ready.
MVAudioMonitorService::ResultWindow resultWindow() {
    // The manager is fetched once here and held by every function in the window, so each
    // controller's copy drives that same manager.
    SpeechParsingManager *spManager = SpeechParsingManager::sharedSpeechParsingManager();
    return MVAudioMonitorService::ResultWindow{
        .showWithType = [spManager](bool translate) { spManager->showWithType(translate); },
        .setContinueStr = [spManager](const QString &text) { spManager->setContinueStr(text); },
        .confirm = [spManager] { spManager->confirm(); },
        .hiden = [spManager] { spManager->hiden(); },
        .getOrResultStr = [spManager] { return spManager->getOrResultStr(); },
        .getReResultStr = [spManager] { return spManager->getReResultStr(); },
    };
}

} // namespace

// The engine choice has already fallen back to the offline column, so its model decides.
QStringList SessionWiring::recognitionNotSetUp() {
    // Example: keys are missing for the cloud engine but a model exists for the audio locale, so
    // the list is cleared and recognition counts as set up; with no model the keys are returned
    // for the user to set.
    QStringList keys = MVActionService::missingCloudCredentials();
    const QString locale = MVLanguageManager::sharedMVLanguageManager().readAudioLanguageCode();
    if (!keys.isEmpty() && SpeechModelLocator().modelFor(locale))
        keys.clear();
    return keys;
}

void SessionWiring::installFirstStartRecognition() {
    // Lets the language manager ask, for each language index, whether some engine can serve it.
    MVLanguageManager::sharedMVLanguageManager().setFirstStartRecognition(
        [](uint index) { return MVActionService::recognitionServed(index); });
}

MVAudioMonitorService::Collaborators SessionWiring::audioMonitorCollaborators() {
    // The receiver controller gets the assistant tools plus the red dot and partial zoom views,
    // which the Bluetooth controller does not get.
    MVAudioMonitorService::Tools tools = assistantTools();
    tools.showRedDot = [] { MVRedDotViewShow::sharedMVRedDotViewShow()->showView(); };
    tools.dismissRedDot = [] { MVRedDotViewShow::sharedMVRedDotViewShow()->dismissView(); };
    tools.showPartialZoom = [] { MVPartialZoomViewShow::sharedMVPartialZoomViewShow()->showView(); };
    tools.dismissPartialZoom = [] { MVPartialZoomViewShow::sharedMVPartialZoomViewShow()->dismissView(); };

    return MVAudioMonitorService::Collaborators{
        .receiver = *MVHidapiManager::sharedMVHidapiManager(),
        .indicator = *MVSpeechViewShow::sharedMVSpeechViewShow(),
        .authorizer = *MVVoiceAuthorizeManager::sharedMVVoiceAuthorizeManager(),
        .languages = MVLanguageManager::sharedMVLanguageManager(),
        .center = NotificationCenter::defaultCenter(),
        .engines = engines(),
        .clock = Platform::clock(),
        .scheduler = Platform::scheduler(),
        .getASRLanguageType = [] { return MVActionService::getASRLanguageType(); },
        .receiverKind = [] { return MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem()->devieType(); },
        .cloudLanguage = [] { return MVActionService::cloudLanguage(); },
        .recognitionNotSetUp = SessionWiring::recognitionNotSetUp,
        .makeLevelCapture = [] { return std::make_unique<MVAudioQueueCapture>(); },
        .spManager = resultWindow(),
        .actions = actions(),
        .tools = std::move(tools),
        .productSite = ServiceConfig::shared().value(QStringLiteral("product_site")),
    };
}

MVAudioMonitorServiceForBLE::Collaborators SessionWiring::bleMonitorCollaborators() {
    return MVAudioMonitorServiceForBLE::Collaborators{
        .indicator = *MVSpeechViewShow::sharedMVSpeechViewShow(),
        .languages = MVLanguageManager::sharedMVLanguageManager(),
        .engines = engines(),
        .clock = Platform::clock(),
        .scheduler = Platform::scheduler(),
        .getASRLanguageType = [] { return MVActionService::getASRLanguageType(); },
        .deviceType = [] { return MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem()->type(); },
        .cloudLanguage = [] { return MVActionService::cloudLanguage(); },
        .installEventCallBack =
            [](MVAudioMonitorServiceForBLE::EventCallBack callback) {
                // Hands the controller's handler to the Bluetooth parser, which then calls it with
                // each decoded event.
                BLETool::sharedBLETool().bleEventCallBack(std::move(callback));
            },
        .changeDpi = &MVActionManager::changeDpi,
        .recognitionNotSetUp = SessionWiring::recognitionNotSetUp,
        .spManager = resultWindow(),
        .actions = actions(),
        .tools = assistantTools(),
    };
}

namespace {
// The Bluetooth link, created at start-up so that a paired mouse works without opening a window.
void installBluetooth() {
    BluetoothCentral *central = Platform::bluetoothCentral();
    // The hooks, in order: incoming characteristic values go to the parser, a connection refreshes
    // the current device's mode, and a ready link starts the Bluetooth controller's event
    // monitoring with both IDs unused.
    auto *model = new BLEModel(BLEModel::Collaborators{
        central,
        Platform::scheduler(),
        NotificationCenter::defaultCenter(),
        [](const QByteArray &value) { BLETool::sharedBLETool().eventTypeConvertDataToHexStr(value); },
        [] { MVMyUtils::getsTheConnectionModeOfTheCurrentDevice(); },
        [] { MVAudioMonitorServiceForBLE::sharedMVAudioMonitorServiceForBLE()->beginIMouseMonitorVid(0, 0); },
    });
    // The model is installed as the shared manager and never deleted, so the lambdas and
    // connections that point at it stay valid.
    BLEModel::install(model);
    MVMyUtils::setBluetoothConnectedSource([model] { return model->connected(); });
    MVAudioMonitorServiceForBLE *controller =
        MVAudioMonitorServiceForBLE::sharedMVAudioMonitorServiceForBLE();
    // Qt calls slots in the order they were connected, so the controller drops its session before
    // the parser closes the link.
    QObject::connect(model, &BLEModel::disconnected, controller, &MVAudioMonitorServiceForBLE::linkLost);
    QObject::connect(model, &BLEModel::disconnected, model, [] { BLETool::sharedBLETool().linkClosed(); });
    // Started only after the signals are connected, so that no disconnection goes unheard.
    model->start();
}
} // namespace

void SessionWiring::install() {
    installFirstStartRecognition();
    MVHidapiManager *receiver = MVHidapiManager::sharedMVHidapiManager();
    // One installer serves both the offline and the cloud engines, so whichever engine runs takes
    // over the Bluetooth PCM callback.
    const PcmCallBackInstaller bluetoothPcm = [](PcmCallBack callback) {
        BLETool::sharedBLETool().blePcmAudioCallBack(std::move(callback));
    };
    const auto bluetoothName = [] { return BLEModel::sharedManager()->BLEName(); };
    MVSystemAsrService::Collaborators engine = MVSystemAsrService::defaultCollaborators();
    // Receiver PCM goes to the HID manager's single callback, so the engine that installs last
    // receives the audio.
    engine.installReceiverPcm = [receiver](PcmCallBack callback) {
        receiver->setPcmCallBack(std::move(callback));
    };
    engine.installBluetoothPcm = bluetoothPcm;
    engine.bluetoothName = bluetoothName;
    // The audio object manager measures the receiver's PCM; the level it finds reaches the
    // indicator through the handler set further down.
    engine.receiverLevel = [](const QByteArray &pcm) { MVAudioObjectManager::sharedManager().isQuite(pcm); };
    MVSystemAsrService::setSharedCollaborators(std::move(engine));

    MVSpeechViewShow *indicator = MVSpeechViewShow::sharedMVSpeechViewShow();
    WebSocketAsrEngine::Collaborators cloud = WebSocketAsrEngine::Collaborators::defaults();
    cloud.installReceiverPcm = [receiver](PcmCallBack callback) {
        receiver->setPcmCallBack(std::move(callback));
    };
    cloud.installBluetoothPcm = bluetoothPcm;
    cloud.bluetoothName = bluetoothName;
    cloud.receiverLevel = [](const QByteArray &pcm) { MVAudioObjectManager::sharedManager().isQuite(pcm); };
    // Cloud engines report the level of their own capture directly to the indicator.
    cloud.captureLevel = [indicator](qint32 level) { indicator->changeVolumeLevel(level); };
    cloud.puncMapByPuncStr = [](const QString &text) { return SpokenText::puncMapByPuncStr(text); };
    WebSocketAsrEngine::setSharedCollaborators(std::move(cloud));

    MVAudioObjectManager::sharedManager().setVolumeLevelHandler(
        [indicator](qint64 level) { indicator->changeVolumeLevel(level); });

    // Created here for its side effects only, after both engines' collaborators are in place.
    MVAudioMonitorService::sharedMVAudioMonitorService();
    installBluetooth();

    // The model loads now, so that the first session does not wait for it.
    if (MVActionService::getASRLanguageType() == MVActionService::kSystemEngine)
        MVSystemAsrService::sharedMVSystemAsrService()->prepareRecognizer(
            MVLanguageManager::sharedMVLanguageManager().readAudioLanguageCode());
}
