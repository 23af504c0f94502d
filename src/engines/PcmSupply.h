#pragma once

#include <QByteArray>
#include <functional>

// The PCM supply of the receiver and Bluetooth links: one call per decoded packet of 16 kHz
// mono signed 16-bit little-endian samples, on the main thread, with isLast = the link's
// last-packet flag (YES for packets that arrive after the voice key was released). Each link
// holds one callback; installing one replaces the previous one.
using PcmCallBack = std::function<void(const QByteArray &pcm, bool isLast)>;

// Installs a callback on a link (setPcmCallBack of the receiver, blePcmAudioCallBack of the
// Bluetooth parser). Engines take these as collaborators instead of reaching for the links.
using PcmCallBackInstaller = std::function<void(PcmCallBack callback)>;
