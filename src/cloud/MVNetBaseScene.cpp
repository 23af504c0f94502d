/*
 * Gives each scene its defaults: a GET to the API server carrying the device identity, read as an
 * rc/msg/data envelope. A subclass or the setters can override each of them.
 */
#include "cloud/MVNetBaseScene.h"

MVNetBaseScene::MVNetBaseScene(DeviceIdentity::Source identity) : m_identity(std::move(identity)) {}

QString MVNetBaseScene::requestURL(const SceneServers &servers) const {
    return servers.apiServer;
}

QString MVNetBaseScene::httpMethod() const {
    return QStringLiteral("GET");
}

QVariantMap MVNetBaseScene::requestHeader() const {
    if (m_myHeaderParam)
        return *m_myHeaderParam;
    return {{QStringLiteral("Content-Type"), QStringLiteral("text/html;charset=utf-8")}};
}

QVariantMap MVNetBaseScene::requestParameters() const {
    // Parameters set with setMyParameters replace the identity entirely rather than merging with
    // it.
    if (m_myParam)
        return *m_myParam;
    return deviceIdentityParameters();
}

QByteArray MVNetBaseScene::requestBody() const {
    return m_myBodyData;
}

int MVNetBaseScene::timeOutInterval() const {
    return 10;
}

int MVNetBaseScene::resultBackType() const {
    return ResultEnvelopeData;
}

QString MVNetBaseScene::resultCodeParsingField() const {
    return QStringLiteral("rc");
}

QString MVNetBaseScene::resultMessageParsingField() const {
    return QStringLiteral("msg");
}

QString MVNetBaseScene::resultDataOneFloorParsingField() const {
    return QStringLiteral("data");
}

QString MVNetBaseScene::resultDataTwoFloorParsingField() const {
    return QString();
}

QVariantMap MVNetBaseScene::deviceIdentityParameters() const {
    // The source is called on each request, so a scene sends the identity as it is then; without a
    // source, DeviceIdentity::current() is used.
    return (m_identity ? m_identity() : DeviceIdentity::current()).parameters();
}
