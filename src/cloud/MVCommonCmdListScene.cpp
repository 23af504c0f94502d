/*
 * Sends the common command list request as a POST, reading the answer as a result envelope.
 */
#include "cloud/MVCommonCmdListScene.h"

QString MVCommonCmdListScene::requestURL(const SceneServers &servers) const {
    return servers.apiServer + QStringLiteral("/api/getCommonCmdList");
}

QString MVCommonCmdListScene::httpMethod() const {
    return QStringLiteral("POST");
}

int MVCommonCmdListScene::resultBackType() const {
    return ResultEnvelope;
}
