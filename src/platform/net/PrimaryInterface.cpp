#include "platform/net/PrimaryInterface.h"

#include <QNetworkInterface>

namespace {

// Virtual interfaces without a link layer report an empty or all-zero address.
bool hasHardwareAddress(const QString &address) {
    if (address.isEmpty())
        return false;
    for (QChar c : address) {
        if (c != QLatin1Char('0') && c != QLatin1Char(':'))
            return true;
    }
    return false;
}

} // namespace

PrimaryInterface PrimaryInterface::current() {
    QList<Candidate> candidates;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        Candidate candidate;
        candidate.name = iface.name();
        candidate.up = iface.flags().testFlag(QNetworkInterface::IsUp);
        candidate.loopback = iface.flags().testFlag(QNetworkInterface::IsLoopBack);
        candidate.hardwareAddress = iface.hardwareAddress();
        for (const QNetworkAddressEntry &entry : iface.addressEntries())
            candidate.addresses.append(entry.ip());
        candidates.append(candidate);
    }
    return choose(candidates);
}

PrimaryInterface PrimaryInterface::choose(const QList<Candidate> &candidates) {
    PrimaryInterface chosen;
    for (const Candidate &candidate : candidates) {
        if (!candidate.up || candidate.loopback || !hasHardwareAddress(candidate.hardwareAddress))
            continue;
        chosen.m_name = candidate.name;
        chosen.m_hardwareAddress = candidate.hardwareAddress.toUpper();
        // Of several IPv4 addresses the last one counts, as with earlier clients.
        for (const QHostAddress &address : candidate.addresses) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                chosen.m_ipv4Address = address.toString();
        }
        break;
    }
    return chosen;
}
