#pragma once

#include <QProxyStyle>

// The application's style with room on both sides of a push button's text: the style fits a
// button tightly around a long text ("Check for updates", "Hinzufügen"). A style sheet would do
// the same, but it also makes Qt keep style rules for every widget below it, some megabytes for
// the pages of the settings window.
class ButtonPaddingStyle final : public QProxyStyle {
public:
    static constexpr int kSidePadding = 14;

    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override;
};
