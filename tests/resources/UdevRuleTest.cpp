/*
 * Checks the shipped udev rules file against the receivers that ReceiverReport knows. It requires
 * one uinput rule that grants access by the uaccess tag, with no GROUP or MODE, and one hidraw
 * rule per receiver, so that the set of vendor:product pairs equals knownReceivers().
 */
#include "receiver/ReceiverReport.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// Keeps the non-blank lines that are not comments, unchanged. A file that cannot be opened fails
// the test and yields no lines.
QStringList ruleLines() {
    QFile file(QStringLiteral(TARVO_SOURCE_DIR "/src/resources/udev/70-tarvo.rules"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(QLatin1Char('#')))
            lines.append(line);
    }
    return lines;
}
} // namespace

TEST(UdevRule, OpensExactlyTheReceiversAndUinputThroughUaccessAlone) {
    // Anchored at both ends, so any extra key or changed spacing fails. IDs must be four lowercase
    // hex digits, matching the %04x form built below.
    static const QRegularExpression hidraw(QString::fromLatin1(
        R"re(^SUBSYSTEM=="hidraw", ATTRS\{idVendor\}=="([0-9a-f]{4})", ATTRS\{idProduct\}=="([0-9a-f]{4})", TAG\+="uaccess"$)re"));
    QSet<QString> granted;
    int uinputRules = 0;
    for (const QString &line : ruleLines()) {
        SCOPED_TRACE(line.toStdString());
        if (line.contains(QLatin1String("uinput"))) {
            ++uinputRules;
            EXPECT_TRUE(line.contains(QLatin1String("TAG+=\"uaccess\"")));
            EXPECT_FALSE(line.contains(QLatin1String("GROUP")));
            EXPECT_FALSE(line.contains(QLatin1String("MODE")));
            continue;
        }
        const QRegularExpressionMatch match = hidraw.match(line);
        ASSERT_TRUE(match.hasMatch()) << "every other rule names one receiver by vendor and product";
        granted.insert(match.captured(1) + QLatin1Char(':') + match.captured(2));
    }
    EXPECT_EQ(uinputRules, 1);
    QSet<QString> receivers;
    for (const auto &[vendor, product] : ReceiverReport::knownReceivers())
        receivers.insert(QString::asprintf("%04x:%04x", vendor, product));
    // Compared as sets: a receiver without a rule and a rule for an unknown device both fail.
    EXPECT_EQ(granted, receivers);
}
