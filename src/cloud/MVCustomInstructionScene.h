#pragma once

#include "cloud/MVNetBaseScene.h"

// The user's own commands of this device.
class MVCustomInstructionScene : public MVNetBaseScene {
public:
    using MVNetBaseScene::MVNetBaseScene;

    QString requestURL(const SceneServers &servers) const override;
    int resultBackType() const override;
};
