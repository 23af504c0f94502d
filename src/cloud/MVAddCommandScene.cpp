/*
 * Points the add-command scene at the API server's command-creation path.
 */
#include "cloud/MVAddCommandScene.h"

QString MVAddCommandScene::requestURL(const SceneServers &servers) const {
    return servers.apiServer + QStringLiteral("/api/editiorAddSiDeviceCmd");
}
