/*
 * Builds the semantic scene's address from the semantic server's base and reads the value of the
 * first semantic parse from the answer.
 */
#include "cloud/MVSemanticAnalysisScene.h"

QString MVSemanticAnalysisScene::requestURL(const SceneServers &servers) const {
    return servers.semanticServer + QStringLiteral("/dbzy/saapi.json");
}

int MVSemanticAnalysisScene::resultBackType() const {
    return ResultSemantic;
}

QString MVSemanticAnalysisScene::resultDataOneFloorParsingField() const {
    return QStringLiteral("semantic");
}
