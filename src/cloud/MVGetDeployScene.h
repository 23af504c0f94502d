#pragma once

#include "cloud/MVNetBaseScene.h"

// Deployment information (product, logo and after-sale addresses) of one serial number; the
// caller reads "rc" itself.
class MVGetDeployScene : public MVNetBaseScene {
public:
    using MVNetBaseScene::MVNetBaseScene;

    QString sn() const { return m_sn; }
    void setSn(const QString &sn) { m_sn = sn; }

    QString requestURL(const SceneServers &servers) const override;
    QVariantMap requestParameters() const override;
    int resultBackType() const override;

private:
    QString m_sn;
};
