/*
 * Asks the API server for the client address with no parameters, returning the whole answer.
 */
#include "cloud/MVGetSystemIpScene.h"

QString MVGetSystemIpScene::requestURL(const SceneServers &servers) const {
    return servers.apiServer + QStringLiteral("/api/getClientIpAddress");
}

QVariantMap MVGetSystemIpScene::requestParameters() const {
    return {};
}

int MVGetSystemIpScene::resultBackType() const {
    return ResultWholeAnswer;
}
