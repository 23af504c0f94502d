/*
 * Turns a frame the application sends into a readable name by matching it against a table of hex
 * patterns, each tied to a meaning and to the receiver kinds that use that layout. name walks the
 * table in order and returns the first pattern that both matches the bytes and lists the kind.
 * otherKindsMeaning runs only when name finds nothing, and reports the first matching pattern
 * together with the kinds it belongs to. match pulls out the single argument byte, describe
 * formats it, and usesFrame folds unlisted kinds into kind 0.
 */
#include "OutputReportNames.h"

#include <QStringList>
#include <initializer_list>

namespace {

enum class Meaning { DeviceInfo, SetDpi, Paste, Return };

// One frame layout: its bytes in hex with "xx" for the argument byte, and the receiver kinds
// that use it (kind 0 is any receiver the application does not know).
struct Frame {
    Meaning meaning;
    const char *pattern;
    std::initializer_list<int> kinds;
};

// The kinds treated as known; usesFrame maps any other kind, such as 9 or -1, to kind 0 before
// looking at a frame's list.
constexpr int kAllKinds[] = {0, 1, 2, 3, 4, 5, 6, 7};

// Order matters, because both lookups stop at the first match. A pattern only checks as many bytes
// as it spells out, so a longer report with the same leading bytes matches too, and its trailing
// bytes are ignored.
const Frame kFrames[] = {
    {Meaning::DeviceInfo, "0a04a00000", {0, 1, 2, 3, 4, 5, 6, 7}},
    {Meaning::SetDpi, "0a0322xx", {1, 3, 4, 6}},
    {Meaning::SetDpi, "0aa2xx", {0, 2, 5, 7}},
    {Meaning::Paste, "0a04a1xx19", {1, 4, 6}},
    {Meaning::Paste, "0a0483xx19", {3, 5}},
    {Meaning::Paste, "0aa3xx19", {0, 2, 7}},
    {Meaning::Return, "0a05a1002803", {0, 1, 2, 3, 4, 5, 6, 7}},
};

// Keyboard modifier bits the paste frames carry.
struct Modifier {
    quint8 bits;
    const char *name;
};
// A modifier is named only when the argument equals its bits exactly; any other value, such as
// 0x09, is printed in hex instead.
constexpr Modifier kModifiers[] = {{0x08, "Command"}, {0x01, "Control"}};

// The argument byte when report matches pattern; -1 when it does not match, 0 without argument.
int match(QByteArrayView report, const char *pattern) {
    const QByteArrayView hex(pattern);
    // A report shorter than the pattern cannot match; the pattern's length in bytes is half its
    // hex length, for example 4 for "0a0322xx".
    if (report.size() < hex.size() / 2)
        return -1;
    int argument = 0;
    for (qsizetype i = 0; i < hex.size() / 2; ++i) {
        const QByteArrayView pair = hex.sliced(i * 2, 2);
        const auto byte = static_cast<quint8>(report[i]);
        if (pair == "xx")
            argument = byte;
        else if (QByteArray::fromHex(pair.toByteArray()).at(0) != static_cast<char>(byte))
            return -1;
    }
    // A pattern with no "xx" returns 0, so callers treat any value of 0 or more as a match.
    // Example: report 0a 03 22 2e against "0a0322xx" gives 0x2e = 46, which describe turns into
    // "set DPI 46".
    return argument;
}

QString describe(Meaning meaning, int argument) {
    switch (meaning) {
    case Meaning::DeviceInfo:
        return QStringLiteral("request device info");
    case Meaning::SetDpi:
        return QStringLiteral("set DPI %1").arg(argument);
    case Meaning::Paste:
        for (const Modifier &modifier : kModifiers) {
            if (modifier.bits == argument)
                return QStringLiteral("paste %1+V").arg(QLatin1StringView(modifier.name));
        }
        // Example: argument 0x09 gives "paste modifier 0x09+V", padded to two lowercase hex
        // digits.
        return QStringLiteral("paste modifier 0x%1+V").arg(argument, 2, 16, QLatin1Char('0'));
    case Meaning::Return:
        return QStringLiteral("Return");
    }
    // Reached only if meaning holds a value the switch does not list.
    return QString(OutputReportNames::kUnknown);
}

bool usesFrame(const Frame &frame, int kind) {
    const bool known = std::find(std::begin(kAllKinds), std::end(kAllKinds), kind) != std::end(kAllKinds);
    // Example: kind 9 is not in kAllKinds, so it is checked as kind 0 and uses "0aa2xx" for DPI
    // rather than "0a0322xx".
    const int effective = known ? kind : 0;
    return std::find(frame.kinds.begin(), frame.kinds.end(), effective) != frame.kinds.end();
}

} // namespace

QString OutputReportNames::name(QByteArrayView report, int kind) {
    for (const Frame &frame : kFrames) {
        const int argument = match(report, frame.pattern);
        // A pattern that matches the bytes but not the kind is skipped, and the search goes on to
        // later patterns.
        if (argument >= 0 && usesFrame(frame, kind))
            return describe(frame.meaning, argument);
    }
    return QString(kUnknown);
}

QString OutputReportNames::otherKindsMeaning(QByteArrayView report, int kind) {
    // Empty when the frame already has a name for this kind, so the hint appears only for unknown
    // frames.
    if (name(report, kind) != kUnknown)
        return {};
    for (const Frame &frame : kFrames) {
        const int argument = match(report, frame.pattern);
        if (argument < 0)
            continue;
        QStringList kinds;
        for (int k : frame.kinds)
            kinds << QString::number(k);
        // Only the first matching pattern in table order is reported. Example: kind 2 receiving 0a
        // 03 22 2e gets "unknown" from name, then "set DPI 46 for receiver kinds 1, 3, 4, 6".
        return QStringLiteral("%1 for receiver kinds %2")
            .arg(describe(frame.meaning, argument), kinds.join(", "));
    }
    return {};
}
