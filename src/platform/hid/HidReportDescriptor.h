#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

// What the buses need from a HID report descriptor: the usage page and usage of the first
// top-level collection (the interface's primary usage, which matching looks at) and whether the
// interface numbers its reports (then every report starts with its report ID).
class HidReportDescriptor {
public:
    struct Summary {
        quint16 primaryUsagePage = 0;
        quint16 primaryUsage = 0;
        bool hasPrimaryUsage = false;
        bool usesReportIds = false;
    };

    // Nothing when the descriptor is cut off inside an item.
    static std::optional<Summary> parse(QByteArrayView descriptor);
};
