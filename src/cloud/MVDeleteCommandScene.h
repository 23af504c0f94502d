#pragma once

#include "cloud/MVNetBaseScene.h"

// Deletes the user's commands with one command word; the caller sets the parameters.
class MVDeleteCommandScene : public MVNetBaseScene {
public:
    using MVNetBaseScene::MVNetBaseScene;

    QString requestURL(const SceneServers &servers) const override;
};
