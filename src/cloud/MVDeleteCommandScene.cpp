/*
 * Points the delete-command scene at the API server's command-deletion path.
 */
#include "cloud/MVDeleteCommandScene.h"

QString MVDeleteCommandScene::requestURL(const SceneServers &servers) const {
    return servers.apiServer + QStringLiteral("/api/deleteSiDeviceCmd");
}
