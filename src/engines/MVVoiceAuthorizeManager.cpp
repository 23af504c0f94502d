/*
 * Gates voice features on two flags: the microphone flag, which is whether an audio input exists,
 * and the speech flag, which is set to true unconditionally. When a check fails, the NoMicrophone
 * alert goes through the presenter.
 */
#include "engines/MVVoiceAuthorizeManager.h"

#include "engines/PermissionAlerts.h"
#include "platform/audio/QtAudioInput.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcEngines, "tarvo.engines")
}

MVVoiceAuthorizeManager *MVVoiceAuthorizeManager::sharedMVVoiceAuthorizeManager() {
    static MVVoiceAuthorizeManager *shared =
        new MVVoiceAuthorizeManager(&QtAudioInput::hasAudioInput, &PermissionAlerts::present);
    return shared;
}

MVVoiceAuthorizeManager::MVVoiceAuthorizeManager(std::function<bool()> hasAudioInput,
                                                 PermissionAlertPresenter presenter)
    : m_hasAudioInput(std::move(hasAudioInput)), m_presenter(std::move(presenter)) {}

void MVVoiceAuthorizeManager::authorize(const std::function<void()> &block) {
    // The flags start false, so the first call always refreshes them. The block is dropped even if
    // the refresh grants both.
    if (voicePermission()) {
        if (block)
            block();
        return;
    }
    microphoneAuthorize();
    speechRecognitionAuthorize();
}

void MVVoiceAuthorizeManager::microphoneAuthorize() {
    // No audio input at all is the "restricted" case: there is nothing to grant.
    m_microPermission = m_hasAudioInput && m_hasAudioInput();
    if (!m_microPermission) {
        qCInfo(lcEngines) << "no audio input: voice features are off";
        show(PermissionAlert::NoMicrophone);
    }
}

void MVVoiceAuthorizeManager::speechRecognitionAuthorize() {
    // Set unconditionally. Locales without a model are reported by the system engine instead.
    m_spPermission = true;
}

void MVVoiceAuthorizeManager::show(PermissionAlert alert) {
    if (m_presenter)
        m_presenter(alert, [] {});
}
