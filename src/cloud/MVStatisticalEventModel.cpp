/*
 * Fills a usage event's description of the machine, the application and the mouse when the event
 * is created, and writes all fifteen fields as text into one JSON object. The default constructor
 * takes the current primary interface and the shared user record's mouse; the other takes both
 * from the caller, so a description can be built without the shared state. The event's own fields
 * stay null until the reporter sets them.
 */
#include "cloud/MVStatisticalEventModel.h"

#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "platform/net/PrimaryInterface.h"

#include <QUuid>

namespace {

// The channel name is the one the server already groups desktop clients under.
constexpr char kPcType[] = "Linux";
constexpr char kChannelName[] = "苹果电脑";
constexpr char kDeviceType[] = "MOUSE";

} // namespace

MVStatisticalEventModel::MVStatisticalEventModel()
    : MVStatisticalEventModel(PrimaryInterface::current(),
                              MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem()) {}

// MAC and IP address are read from the interface once, here. eventTarget gets a fresh random UUID
// in upper case without braces, so each model carries its own identifier.
MVStatisticalEventModel::MVStatisticalEventModel(const PrimaryInterface &net, const MVMouseInfoItem *mouse)
    : m_pcType(QString::fromUtf8(kPcType)), m_clientMac(net.hardwareAddress()), m_clientIp(net.ipv4Address()),
      m_clientVersion(QStringLiteral(TARVO_VERSION)), m_channelName(QString::fromUtf8(kChannelName)),
      m_deviceType(QString::fromUtf8(kDeviceType)),
      m_eventTarget(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()) {
    // Without a mouse record, devicePid and deviceVid stay null strings.
    if (mouse) {
        m_devicePid = QString::number(mouse->pid());
        m_deviceVid = QString::number(mouse->vid());
    }
}

// Every value is a QString, so every key is written, including fields that were never set.
QJsonObject MVStatisticalEventModel::toJson() const {
    return QJsonObject{
        {QStringLiteral("eventTypeId"), m_eventTypeId},
        {QStringLiteral("eventTypeName"), m_eventTypeName},
        {QStringLiteral("pcType"), m_pcType},
        {QStringLiteral("clientMac"), m_clientMac},
        {QStringLiteral("clientIp"), m_clientIp},
        {QStringLiteral("clientVersion"), m_clientVersion},
        {QStringLiteral("identifyLang"), m_identifyLang},
        {QStringLiteral("translationLang"), m_translationLang},
        {QStringLiteral("eventInfo"), m_eventInfo},
        {QStringLiteral("eventInfo1"), m_eventInfo1},
        {QStringLiteral("channelName"), m_channelName},
        {QStringLiteral("deviceType"), m_deviceType},
        {QStringLiteral("devicePid"), m_devicePid},
        {QStringLiteral("deviceVid"), m_deviceVid},
        {QStringLiteral("eventTarget"), m_eventTarget},
    };
}
