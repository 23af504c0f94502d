#include "app/AppIcon.h"

#include <QFile>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {
// Whether one of Qt's image-format plugins is mapped into this process.
bool imagePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}
} // namespace

TEST(AppIcon, ReadsTheIconWithoutLoadingImagePlugins) {
    if (imagePluginsLoaded())
        GTEST_SKIP() << "an earlier test of this process loaded the image plugins";
    const QIcon icon = AppIcon::icon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(40, 40).size(), QSize(40, 40));
    // What the tray application loads it keeps: readers of formats it never shows are memory lost.
    EXPECT_FALSE(imagePluginsLoaded());
}
