#pragma once

#include <QJsonObject>
#include <QString>

class MVMouseInfoItem;
class PrimaryInterface;

// One usage event: what happened, with a description of the computer, the application and
// the mouse. Creating one fills the description; the reporter sets the event's own fields and
// hands it to MVHttpRequestManager::sendPostRequestWithStatisticalModel.
class MVStatisticalEventModel {
public:
    // Describes this computer and the shared mouse record.
    MVStatisticalEventModel();
    // Describes the given interface and mouse record (null: no mouse identity).
    MVStatisticalEventModel(const PrimaryInterface &net, const MVMouseInfoItem *mouse);

    QString eventTypeId() const { return m_eventTypeId; }
    void setEventTypeId(const QString &value) { m_eventTypeId = value; }
    QString eventTypeName() const { return m_eventTypeName; }
    void setEventTypeName(const QString &value) { m_eventTypeName = value; }
    QString pcType() const { return m_pcType; }
    void setPcType(const QString &value) { m_pcType = value; }
    QString clientMac() const { return m_clientMac; }
    void setClientMac(const QString &value) { m_clientMac = value; }
    QString clientIp() const { return m_clientIp; }
    void setClientIp(const QString &value) { m_clientIp = value; }
    QString clientVersion() const { return m_clientVersion; }
    void setClientVersion(const QString &value) { m_clientVersion = value; }
    QString identifyLang() const { return m_identifyLang; }
    void setIdentifyLang(const QString &value) { m_identifyLang = value; }
    QString translationLang() const { return m_translationLang; }
    void setTranslationLang(const QString &value) { m_translationLang = value; }
    QString eventInfo() const { return m_eventInfo; }
    void setEventInfo(const QString &value) { m_eventInfo = value; }
    QString eventInfo1() const { return m_eventInfo1; }
    void setEventInfo1(const QString &value) { m_eventInfo1 = value; }
    QString channelName() const { return m_channelName; }
    void setChannelName(const QString &value) { m_channelName = value; }
    QString deviceType() const { return m_deviceType; }
    void setDeviceType(const QString &value) { m_deviceType = value; }
    QString devicePid() const { return m_devicePid; }
    void setDevicePid(const QString &value) { m_devicePid = value; }
    QString deviceVid() const { return m_deviceVid; }
    void setDeviceVid(const QString &value) { m_deviceVid = value; }
    QString eventTarget() const { return m_eventTarget; }
    void setEventTarget(const QString &value) { m_eventTarget = value; }

    // Every field under its own name, as text.
    QJsonObject toJson() const;

private:
    QString m_eventTypeId;
    QString m_eventTypeName;
    QString m_pcType;
    QString m_clientMac;
    QString m_clientIp;
    QString m_clientVersion;
    QString m_identifyLang;
    QString m_translationLang;
    QString m_eventInfo;
    QString m_eventInfo1;
    QString m_channelName;
    QString m_deviceType;
    QString m_devicePid;
    QString m_deviceVid;
    QString m_eventTarget;
};
