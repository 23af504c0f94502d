#pragma once

#include <QByteArrayView>
#include <QString>

// Names the command frames the application sends to a receiver, as the receiver of that kind
// understands them: "request device info", "set DPI 46", "paste Control+V", "Return".
class OutputReportNames {
public:
    static constexpr QLatin1StringView kUnknown{"unknown"};

    // The frame's meaning for a receiver of this kind, or "unknown".
    static QString name(QByteArrayView report, int kind);
    // For a frame unknown to this kind: what it would mean to other kinds ("set DPI 46 for
    // receiver kinds 1, 3, 4, 6"); empty otherwise.
    static QString otherKindsMeaning(QByteArrayView report, int kind);
};
