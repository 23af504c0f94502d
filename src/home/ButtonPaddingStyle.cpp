/*
 * Widens push buttons beyond the base style's size so their text keeps side padding; every other
 * contents type passes through unchanged.
 */
#include "home/ButtonPaddingStyle.h"

#include <algorithm>

QSize ButtonPaddingStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                           const QSize &contents, const QWidget *widget) const {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (type == CT_PushButton) {
        const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
        // Example: contents 100 wide and frame 2 give at least 100 + 2 * (14 + 2) = 132; a wider
        // base size stays.
        size.setWidth(std::max(size.width(), contents.width() + 2 * (kSidePadding + frame)));
    }
    return size;
}
