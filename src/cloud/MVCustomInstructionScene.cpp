/*
 * Fetches the user's device command list from the API server, reading a result envelope.
 */
#include "cloud/MVCustomInstructionScene.h"

QString MVCustomInstructionScene::requestURL(const SceneServers &servers) const {
    return servers.apiServer + QStringLiteral("/api/getSiDeviceCmdList");
}

int MVCustomInstructionScene::resultBackType() const {
    return ResultEnvelope;
}
