#pragma once

#include "cloud/MVNetBaseScene.h"

// The region of this computer's network address; the caller reads only "msg".
class MVGetSystemIpScene : public MVNetBaseScene {
public:
    using MVNetBaseScene::MVNetBaseScene;

    QString requestURL(const SceneServers &servers) const override;
    QVariantMap requestParameters() const override;
    int resultBackType() const override;
};
