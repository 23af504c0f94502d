/*
 * Checks how cloud scenes build request parameters from the device identity.
 * MVCustomInstructionScene reads the shared mouse record each time its parameters are requested.
 * Parameters set by a caller replace that identity entirely, and MVGetDeployScene sends none at
 * all.
 */
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "cloud/MVCustomInstructionScene.h"
#include "cloud/MVGetDeployScene.h"
#include "platform/net/PrimaryInterface.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

TEST(DeviceIdentity, SceneReadsTheMouseRecordWhenAsked) {
    MVMouseInfoItem *mouse = MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem();
    // Other tests of this program read the shared record too.
    const quint16 vid = mouse->vid(), pid = mouse->pid();
    const QString sn = mouse->sn();
    // Puts back the saved vid, pid and sn even when an expectation fails part way.
    const auto restore = qScopeGuard([&] {
        mouse->setVid(vid);
        mouse->setPid(pid);
        mouse->setSn(sn);
    });
    mouse->setVid(0x2F3A);
    mouse->setPid(0xCA01);
    mouse->setSn(QString());
    const MVCustomInstructionScene scene;
    // An empty sn is sent as an empty string, not left out.
    EXPECT_EQ(scene.requestParameters().value("sn"), QString(""));

    // Changed after the scene was built, yet the next requestParameters call sees it.
    mouse->setSn("mivo00aa11bb22cc");
    const QVariantMap parameters = scene.requestParameters();
    // Numbers go out as decimal text: 0x2F3A becomes "12090" and 0xCA01 becomes "51713".
    EXPECT_EQ(parameters, (QVariantMap{{"vid", "12090"},
                                       {"pid", "51713"},
                                       {"sn", "mivo00aa11bb22cc"},
                                       {"channelName", "MIVO"},
                                       {"macAddr", PrimaryInterface::current().hardwareAddress()},
                                       {"clientversion", TARVO_VERSION}}));
    for (const QVariant &value : parameters)
        EXPECT_EQ(value.typeId(), QMetaType::QString);
}

TEST(DeviceIdentity, CallerParametersReplaceTheIdentity) {
    MVCustomInstructionScene scene([] { return DeviceIdentity{1, 2, "s", "m", "v"}; });
    // An explicitly set empty map still replaces the identity rather than falling back to it.
    scene.setMyParameters({});
    EXPECT_TRUE(scene.requestParameters().isEmpty());
    scene.setMyParameters({{"question", "q"}});
    EXPECT_EQ(scene.requestParameters(), (QVariantMap{{"question", "q"}}));
    scene.setMyRequestHeader({{"Accept", "application/json"}});
    EXPECT_EQ(scene.requestHeader(), (QVariantMap{{"Accept", "application/json"}}));
    // Scenes without parameters ignore the identity.
    EXPECT_TRUE(MVGetDeployScene([] {
                    return DeviceIdentity{1, 2, "s", "m", "v"};
                })
                    .requestParameters()
                    .isEmpty());
}

} // namespace
