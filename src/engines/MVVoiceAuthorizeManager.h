#pragma once

#include "engines/PermissionAlert.h"

#include <functional>

// Guards the voice features. On Linux the microphone permission is whether an audio input
// exists, and speech recognition needs no permission: a locale without a model is reported
// unavailable by the system engine instead.
class MVVoiceAuthorizeManager {
public:
    static MVVoiceAuthorizeManager *sharedMVVoiceAuthorizeManager();

    explicit MVVoiceAuthorizeManager(std::function<bool()> hasAudioInput,
                                     PermissionAlertPresenter presenter = {});

    bool microPermission() const { return m_microPermission; }
    bool spPermission() const { return m_spPermission; }
    bool voicePermission() const { return m_microPermission && m_spPermission; }

    // Runs block when both permissions are there; otherwise refreshes them, alerts, and drops
    // block (the user tries again).
    void authorize(const std::function<void()> &block);
    void microphoneAuthorize();
    void speechRecognitionAuthorize();

    void setAlertPresenter(PermissionAlertPresenter presenter) { m_presenter = std::move(presenter); }

private:
    void show(PermissionAlert alert);

    std::function<bool()> m_hasAudioInput;
    PermissionAlertPresenter m_presenter;
    bool m_microPermission = false;
    bool m_spPermission = false;
};
