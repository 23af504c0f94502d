#pragma once

#include <QByteArray>
#include <QtGlobal>

// Command frames for the mouse's Bluetooth command characteristic. Each operation returns
// the frame exactly as it is written, without padding.
class MVHidHelper {
public:
    static constexpr quint8 kLeftControl = 0x01;
    static constexpr quint8 kLeftCommand = 0x08;

    static MVHidHelper &sharedManager();

    QByteArray sendGetBleInfo() const;
    QByteArray sendSetDpiNum(qint64 dpiCode) const;
    // Linux pastes with Control+V, so that is the default; Command+V stays available.
    QByteArray sendControlV(quint8 modifier = kLeftControl) const;
    QByteArray sendEnter() const;
    QByteArray sendSetURLState(qint64 state) const;
};
