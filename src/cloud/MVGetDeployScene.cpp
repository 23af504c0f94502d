/*
 * Carries the serial number in the query string, sends no body parameters, and returns the whole
 * answer.
 */
#include "cloud/MVGetDeployScene.h"

QString MVGetDeployScene::requestURL(const SceneServers &servers) const {
    return servers.apiServer + QStringLiteral("/mouse/v1/getDeploy?sn=") + m_sn;
}

QVariantMap MVGetDeployScene::requestParameters() const {
    return {};
}

int MVGetDeployScene::resultBackType() const {
    return ResultWholeAnswer;
}
