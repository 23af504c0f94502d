/*
 * Checks that a post runs only the handlers registered under that name, that destroying an owner
 * drops its handlers without any removeObserver call, and that removing an observer during
 * delivery skips its pending handler.
 */
#include "app/NotificationCenter.h"

#include <gtest/gtest.h>
#include <memory>

TEST(NotificationCenter, DeliversByNameAndForgetsDestroyedOwners) {
    NotificationCenter center;
    auto owner = std::make_unique<QObject>();
    QObject other;
    int dpi = 0, sn = 0;
    center.addObserver(owner.get(), QStringLiteral("HadUSBDpiInfoNotification"), [&] { ++dpi; });
    center.addObserver(&other, QStringLiteral("HadDeviceSnInfoNotification"), [&] { ++sn; });

    center.post(QStringLiteral("HadUSBDpiInfoNotification"));
    EXPECT_EQ(dpi, 1);
    EXPECT_EQ(sn, 0);

    owner.reset();
    center.post(QStringLiteral("HadUSBDpiInfoNotification"));
    EXPECT_EQ(dpi, 1);

    // A handler that removes another observer during delivery stops that observer at once.
    QObject remover;
    // The test relies on this handler, added first, running before other's; sn staying 0 shows
    // other's handler was skipped within the same post.
    center.addObserver(&remover, QStringLiteral("X"), [&] { center.removeObserver(&other); });
    center.addObserver(&other, QStringLiteral("X"), [&] { ++sn; });
    center.post(QStringLiteral("X"));
    EXPECT_EQ(sn, 0);
}
