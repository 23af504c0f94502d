#pragma once

#include "cloud/MVNetBaseScene.h"

// The commands every user has. A POST whose body stays empty: the server reads no parameters.
class MVCommonCmdListScene : public MVNetBaseScene {
public:
    using MVNetBaseScene::MVNetBaseScene;

    QString requestURL(const SceneServers &servers) const override;
    QString httpMethod() const override;
    int resultBackType() const override;
};
