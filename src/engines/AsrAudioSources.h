#pragma once

#include "engines/PcmSupply.h"
#include "platform/audio/AudioInput.h"

#include <QString>
#include <functional>
#include <memory>

// Where the engines take their audio from: the receiver's and the Bluetooth link's PCM supply
// and the default audio input, with what decides between them. Every engine holds one; the
// application wires the links (main.cpp), tests pass fakes.
struct AsrAudioSources {
    std::function<std::unique_ptr<AudioInput>()> audioInputFactory; // the default input
    std::function<qint64()> deviceType;                             // devieType of the mouse record
    std::function<QString()> bluetoothName;                         // BLEName of the Bluetooth link
    PcmCallBackInstaller installReceiverPcm;                        // setPcmCallBack of the receiver
    PcmCallBackInstaller installBluetoothPcm;                       // blePcmAudioCallBack of BLETool
    std::function<void(const QByteArray &pcm)> receiverLevel;       // isQuite of MVAudioObjectManager

    // The receiver kind whose audio travels inside the receiver's reports.
    static constexpr qint64 kReceiverWithAudio = 6;

    // The default input (QAudioSource) and the mouse record; no links until they are wired.
    static AsrAudioSources defaults();

    bool receiverCarriesAudio() const { return deviceType() == kReceiverWithAudio; }
    // Bluetooth mice named "Kestro-" route their microphone to the computer's default input.
    bool bluetoothMouseUsesDefaultInput() const;

    // Installs handler on the receiver; every packet also goes to the level display.
    void fromRowdata(PcmCallBack handler) const;
};
