#pragma once

#include "cloud/DeviceIdentity.h"
#include "cloud/MVNetSceneInterface.h"

#include <optional>

// The defaults every scene starts from: a GET to the API server with the device identity as
// parameters, read as an "rc"/"msg"/"data" envelope.
class MVNetBaseScene : public MVNetSceneInterface {
public:
    // Without a source the identity comes from the shared mouse record when the scene is asked.
    explicit MVNetBaseScene(DeviceIdentity::Source identity = {});

    void setMyParameters(const QVariantMap &parameters) { m_myParam = parameters; }
    void setMyRequestHeader(const QVariantMap &header) { m_myHeaderParam = header; }
    void setMyRequestBody(const QByteArray &body) { m_myBodyData = body; }

    QString requestURL(const SceneServers &servers) const override;
    QString httpMethod() const override;
    QVariantMap requestHeader() const override;
    QVariantMap requestParameters() const override;
    QByteArray requestBody() const override;
    int timeOutInterval() const override;
    int resultBackType() const override;
    QString resultCodeParsingField() const override;
    QString resultMessageParsingField() const override;
    QString resultDataOneFloorParsingField() const override;
    QString resultDataTwoFloorParsingField() const override;

protected:
    QVariantMap deviceIdentityParameters() const;

private:
    DeviceIdentity::Source m_identity;
    std::optional<QVariantMap> m_myParam;
    std::optional<QVariantMap> m_myHeaderParam;
    QByteArray m_myBodyData;
};
