#pragma once

#include "cloud/MVNetBaseScene.h"

// Asks the semantic-analysis service what a spoken query means; the caller sets "question"
// and "engineid" (kEngineId).
class MVSemanticAnalysisScene : public MVNetBaseScene {
public:
    using MVNetBaseScene::MVNetBaseScene;

    static constexpr const char *kEngineId = "5b20c7f4e8a31d69f0c2b7e4a91d5c08";

    QString requestURL(const SceneServers &servers) const override;
    int resultBackType() const override;
    QString resultDataOneFloorParsingField() const override;
};
