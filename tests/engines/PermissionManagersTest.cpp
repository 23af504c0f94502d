/*
 * Checks when two authorize managers run the action they are given. Each takes a check and an
 * alert callback that receives the alert and a function to call once it closes; the voice manager
 * drops the action and alerts when there is no audio input, and the accessibility manager follows
 * the keystroke injector and keeps a single alert open.
 */
#include "engines/MVAccessibilityAuthorizeManager.h"
#include "engines/MVVoiceAuthorizeManager.h"
#include "platform/keys/RecordingKeystrokeInjector.h"

#include <QList>
#include <gtest/gtest.h>

TEST(MVVoiceAuthorizeManager, RunsTheActionOnlyWhenAnAudioInputExists) {
    bool hasInput = false;
    QList<PermissionAlert> alerts;
    MVVoiceAuthorizeManager voice([&] { return hasInput; },
                                  [&](PermissionAlert alert, std::function<void()> closed) {
                                      alerts << alert;
                                      closed();
                                  });
    int runs = 0;
    voice.authorize([&] { ++runs; });
    EXPECT_EQ(runs, 0); // dropped, not deferred
    EXPECT_FALSE(voice.microPermission());
    // The speech permission stays granted; only the microphone one fails.
    EXPECT_TRUE(voice.spPermission());
    EXPECT_EQ(alerts, QList<PermissionAlert>({PermissionAlert::NoMicrophone}));

    hasInput = true;
    voice.authorize([&] { ++runs; });
    EXPECT_EQ(runs, 0); // this call refreshes the permissions
    voice.authorize([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    // The refreshing call found an input, so it added no alert.
    EXPECT_EQ(alerts.size(), 1);
}

TEST(MVAccessibilityAuthorizeManager, TrustFollowsTheKeystrokeInjectorAndAlertsOnce) {
    RecordingKeystrokeInjector keys(false);
    QList<std::function<void()>> open;
    MVAccessibilityAuthorizeManager accessibility(&keys,
                                                  [&](PermissionAlert alert, std::function<void()> closed) {
                                                      EXPECT_EQ(alert, PermissionAlert::AccessibilityDenied);
                                                      // Keeping closed instead of calling it leaves the
                                                      // alert on screen until the test calls it.
                                                      open << closed;
                                                  });
    int runs = 0;
    accessibility.authorize([&] { ++runs; });
    accessibility.authorize([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(open.size(), 1); // the alert on screen is not shown again
    EXPECT_TRUE(accessibility.isShow());
    open.takeFirst()();
    EXPECT_FALSE(accessibility.isShow());

    keys.setAvailable(true);
    // No authorize call is needed here: the permission reads the injector's current state.
    EXPECT_TRUE(accessibility.aPermission());
    accessibility.authorize([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}
