#pragma once

#include "cloud/MVNetBaseScene.h"

// Creates one of the user's commands; the caller sets the parameters.
class MVAddCommandScene : public MVNetBaseScene {
public:
    using MVNetBaseScene::MVNetBaseScene;

    QString requestURL(const SceneServers &servers) const override;
};
