/*
 * Walks a HID report descriptor's items once to find the usage of its first top-level collection
 * and whether any report ID item appears. The global usage page is tracked through push and pop,
 * and the first local usage since the last main item is remembered until a collection opens. Long
 * items are skipped by their length byte; any item running past the end makes the whole parse
 * return nullopt. Other tags are read only for their size.
 */
#include "platform/hid/HidReportDescriptor.h"

#include <vector>

namespace {

// Item prefix fields (HID 1.11, 6.2.2): bits 0-1 size code, bits 2-3 type, bits 4-7 tag.
enum class ItemType : quint8 { Main = 0, Global = 1, Local = 2, Reserved = 3 };
struct Tags {
    static constexpr quint8 kCollection = 0xA;    // main
    static constexpr quint8 kEndCollection = 0xC; // main
    static constexpr quint8 kUsagePage = 0x0;     // global
    static constexpr quint8 kReportId = 0x8;      // global
    static constexpr quint8 kPush = 0xA;          // global
    static constexpr quint8 kPop = 0xB;           // global
    static constexpr quint8 kUsage = 0x0;         // local
};
constexpr quint8 kLongItemPrefix = 0xFE;
// Indexed by the low two prefix bits; code 3 means four data bytes, not three.
constexpr int kSizeForCode[] = {0, 1, 2, 4};
constexpr int kExtendedUsageSize = 4; // a 4-byte usage carries its own usage page in the high half

} // namespace

std::optional<HidReportDescriptor::Summary> HidReportDescriptor::parse(QByteArrayView descriptor) {
    Summary summary;
    // Only the usage page is saved and restored by push and pop; other global state is not
    // tracked.
    quint32 usagePage = 0;
    std::vector<quint32> usagePageStack;
    bool hasFirstUsage = false;
    quint32 firstUsage = 0;
    int firstUsageSize = 0;
    int depth = 0;

    qsizetype i = 0;
    while (i < descriptor.size()) {
        const auto prefix = static_cast<quint8>(descriptor[i]);
        if (prefix == kLongItemPrefix) {
            // A long item needs its prefix, data size and tag bytes, so fewer than three remaining
            // bytes fails.
            if (i + 2 >= descriptor.size())
                return std::nullopt;
            // Example: FE 02 followed by a tag and two data bytes advances i by 5.
            i += 3 + static_cast<quint8>(descriptor[i + 1]);
            if (i > descriptor.size())
                return std::nullopt;
            continue;
        }
        // Example: prefix 0x05 gives size code 1, so one data byte; type (0x05 >> 2) & 3 = 1,
        // global; tag 0, the usage page.
        const int size = kSizeForCode[prefix & 0x3];
        if (i + 1 + size > descriptor.size())
            return std::nullopt;
        quint32 value = 0;
        for (int b = 0; b < size; ++b)
            value |= quint32(static_cast<quint8>(descriptor[i + 1 + b])) << (8 * b);
        const auto type = static_cast<ItemType>((prefix >> 2) & 0x3);
        const quint8 tag = prefix >> 4;

        switch (type) {
        case ItemType::Main:
            if (tag == Tags::kCollection) {
                // Example: usage page 1, usage 2, then a collection gives page 1, usage 2; a
                // four-byte usage 0x000C0001 instead gives page 0x000C, usage 0x0001 whatever the
                // current page.
                if (depth == 0 && !summary.hasPrimaryUsage && hasFirstUsage) {
                    summary.hasPrimaryUsage = true;
                    summary.primaryUsagePage = static_cast<quint16>(
                        firstUsageSize == kExtendedUsageSize ? firstUsage >> 16 : usagePage);
                    summary.primaryUsage = static_cast<quint16>(firstUsage & 0xFFFF);
                }
                ++depth;
            } else if (tag == Tags::kEndCollection && depth > 0) {
                --depth;
            }
            // Every main item clears it, including input and output items, not only collections.
            hasFirstUsage = false; // local items last until the next main item
            break;
        case ItemType::Global:
            if (tag == Tags::kUsagePage) {
                usagePage = value;
            } else if (tag == Tags::kReportId) {
                summary.usesReportIds = true;
            } else if (tag == Tags::kPush) {
                usagePageStack.push_back(usagePage);
            } else if (tag == Tags::kPop && !usagePageStack.empty()) {
                usagePage = usagePageStack.back();
                usagePageStack.pop_back();
            }
            break;
        case ItemType::Local:
            // Later usages before the same main item are ignored.
            if (tag == Tags::kUsage && !hasFirstUsage) {
                hasFirstUsage = true;
                firstUsage = value;
                firstUsageSize = size;
            }
            break;
        case ItemType::Reserved:
            break;
        }
        // Skips the prefix and its data; the bounds check above guarantees this stays within the
        // descriptor.
        i += 1 + size;
    }
    // An empty descriptor returns a summary the loop never touched.
    return summary;
}
