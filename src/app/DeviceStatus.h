#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

// What the device page knows, as `tarvo --status` prints it: from the running instance to a
// later launch over the single-instance channel. Carries no user text, and the serial number
// only shortened.
struct DeviceStatus {
    QString link; // "receiver", "bluetooth", "both" or "none"
    qint64 receiverKind = 0;
    QString mouseName;
    QString serialNumber; // shortened: first and last four characters
    std::optional<int> battery;
    std::optional<qint64> dpi;
    QString firmwareVersion;
    bool firmwareUpdateOffered = false;
    QString microphone;
    QString recognitionLanguage;
    QString recognitionEngine;
    bool recognitionSetUp = false;
    QString appVersion;

    // 0 no mouse, 1 receiver, 2 Bluetooth, 3 both, as the mouse record counts them.
    static QString linkName(qint64 connectionMode);
    // "mivo0123456789ab" -> "mivo…89ab"; short numbers are hidden whole.
    static QString shortenedSerial(const QString &serial);

    QJsonObject toJson() const;
    static std::optional<DeviceStatus> fromJson(const QByteArray &json);
    // Lines of "name: value" for a terminal.
    QString toText() const;
};
