#pragma once

#include <QString>
#include <QtGlobal>

class QSettings;

// The record of the connected mouse, filled from the receiver's and the Bluetooth link's
// device-information packets. The USB identity, model, receiver kind, DPI, light and battery
// are also kept in the preferences store, so the last values survive a disconnection and a
// restart; the rest lives in memory only.
class MVMouseInfoItem {
public:
    // `store` must outlive the record.
    explicit MVMouseInfoItem(QSettings *store);

    MVMouseInfoItem(const MVMouseInfoItem &) = delete;
    MVMouseInfoItem &operator=(const MVMouseInfoItem &) = delete;

    // vid, pid, led and power live in the store only.
    quint16 vid() const;
    void setVid(quint16 vid);
    quint16 pid() const;
    void setPid(quint16 pid);

    // type, devieType and dpi read the value set in this run when it is above 0, otherwise
    // the stored one, otherwise the default (2 for type, 0 for the others).
    qint64 type() const;
    void setType(qint64 type);
    qint64 devieType() const;
    void setDevieType(qint64 devieType);
    qint64 dpi() const;
    void setDpi(qint64 dpi);

    qint64 led() const;
    void setLed(qint64 led);
    double power() const;
    void setPower(double power);

    // 0 no mouse, 1 through the receiver, 2 through Bluetooth, 3 both.
    qint64 deviceConnectionMode() const { return m_deviceConnectionMode; }
    void setDeviceConnectionMode(qint64 mode) { m_deviceConnectionMode = mode; }
    QString sn() const { return m_sn; }
    void setSn(const QString &sn) { m_sn = sn; }
    QString productURL() const { return m_productURL; }
    void setProductURL(const QString &url) { m_productURL = url; }
    qint64 deviceNum() const { return m_deviceNum; }
    void setDeviceNum(qint64 deviceNum) { m_deviceNum = deviceNum; }
    QString softwareVersion() const { return m_softwareVersion; }
    void setSoftwareVersion(const QString &version) { m_softwareVersion = version; }
    quint64 dualModeDeviceType() const { return m_dualModeDeviceType; }
    void setDualModeDeviceType(quint64 type) { m_dualModeDeviceType = type; }

private:
    qint64 storedInteger(const char *key, qint64 defaultValue) const;
    void store(const char *key, const QVariant &value);

    QSettings *m_store;
    qint64 m_type = 0;
    qint64 m_devieType = 0;
    qint64 m_dpi = 0;
    qint64 m_deviceConnectionMode = 0;
    QString m_sn;
    QString m_productURL;
    qint64 m_deviceNum = 0;
    QString m_softwareVersion;
    quint64 m_dualModeDeviceType = 0;
};
