/*
 * Builds the default sources and wires the receiver feed; each member is a function called on
 * demand, so the mouse record is read at each call, not inside defaults().
 */
#include "engines/AsrAudioSources.h"

#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "platform/audio/QtAudioInput.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcEngines, "tarvo.engines")
}

AsrAudioSources AsrAudioSources::defaults() {
    AsrAudioSources s;
    s.audioInputFactory = [] { return std::make_unique<QtAudioInput>(); };
    s.deviceType = [] { return MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem()->devieType(); };
    // The empty default name makes bluetoothMouseUsesDefaultInput() false.
    s.bluetoothName = [] { return QString(); };
    s.installReceiverPcm = [](PcmCallBack) { qCWarning(lcEngines) << "no receiver PCM supply is wired"; };
    s.installBluetoothPcm = [](PcmCallBack) { qCWarning(lcEngines) << "no Bluetooth PCM supply is wired"; };
    s.receiverLevel = [](const QByteArray &) {};
    return s;
}

bool AsrAudioSources::bluetoothMouseUsesDefaultInput() const {
    return bluetoothName().contains(QStringLiteral("Kestro-"));
}

void AsrAudioSources::fromRowdata(PcmCallBack handler) const {
    installReceiverPcm(
        [handler = std::move(handler), level = receiverLevel](const QByteArray &pcm, bool isLast) {
            level(pcm);
            handler(pcm, isLast);
        });
}
