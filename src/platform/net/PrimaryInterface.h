#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

// The computer's main network interface: the first one that is up, is not the loopback and
// has a hardware address. Its MAC and IPv4 address identify the computer to the maker's server.
class PrimaryInterface {
public:
    // What the choice needs to know of one interface, in the system's order.
    struct Candidate {
        QString name;
        bool up = false;
        bool loopback = false;
        QString hardwareAddress;
        QList<QHostAddress> addresses;
    };

    // The interface of this computer now; empty when none qualifies.
    static PrimaryInterface current();
    static PrimaryInterface choose(const QList<Candidate> &candidates);

    bool isValid() const { return !m_name.isEmpty(); }
    QString name() const { return m_name; }
    // Six upper-case hex pairs joined by colons, or empty.
    QString hardwareAddress() const { return m_hardwareAddress; }
    // Dotted IPv4 text, the interface's last IPv4 address; empty when it has none.
    QString ipv4Address() const { return m_ipv4Address; }

private:
    QString m_name;
    QString m_hardwareAddress;
    QString m_ipv4Address;
};
