#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <optional>

// The mouse's side of the firmware update, read from the command bytes alone: it answers each
// command, keeps what was erased and written, and records the reboot command's length and
// checksum. Answers are 8 bytes: result (0 ok, 1 failure), opcode, two zero bytes, a
// little-endian value (the base address in the answer to its request).
class FirmwareUpdateDevice {
public:
    static constexpr quint8 kBaseAddress = 0x01;
    static constexpr quint8 kErase = 0x03;
    static constexpr quint8 kWrite = 0x05;
    static constexpr quint8 kReboot = 0x09;

    // Base addresses offered in turn before baseAddress, which is offered from then on.
    QList<quint32> offeredFirst;
    quint32 baseAddress = 0x30000;
    // Answers the first command with this opcode with failure; 0 for none.
    quint8 failOpcode = 0;
    // Answers nothing at all.
    bool silent = false;

    QList<quint32> erased;
    QByteArray image; // from the base address on
    QList<quint32> writeAddresses;
    std::optional<quint32> rebootLength;
    std::optional<quint32> rebootChecksum;
    int baseAddressRequests = 0;

    std::optional<QByteArray> answer(const QByteArray &command) {
        if (command.isEmpty() || silent)
            return std::nullopt;
        const auto opcode = quint8(command[0]);
        const auto word = [&](qsizetype at) {
            return command.size() >= at + 4 ? qFromLittleEndian<quint32>(command.constData() + at) : 0u;
        };
        quint32 value = 0;
        if (opcode == failOpcode) {
            failOpcode = 0;
            return reply(1, opcode, 0);
        }
        switch (opcode) {
        case kBaseAddress:
            ++baseAddressRequests;
            value = offeredFirst.isEmpty() ? baseAddress : offeredFirst.takeFirst();
            m_base = value;
            break;
        case kErase:
            erased.append(word(3));
            break;
        case kWrite: {
            const quint32 address = word(3);
            writeAddresses.append(address);
            const QByteArray piece = command.mid(9);
            if (address < m_base)
                return reply(1, opcode, 0);
            const qsizetype offset = qsizetype(address - m_base);
            if (image.size() < offset + piece.size())
                image.resize(offset + piece.size());
            image.replace(offset, piece.size(), piece);
            break;
        }
        case kReboot:
            rebootLength = word(3);
            rebootChecksum = word(7);
            break;
        default:
            return std::nullopt;
        }
        return reply(0, opcode, value);
    }

    static QByteArray reply(quint8 result, quint8 opcode, quint32 value) {
        QByteArray bytes(8, '\0');
        bytes[0] = char(result);
        bytes[1] = char(opcode);
        qToLittleEndian<quint32>(value, bytes.data() + 4);
        return bytes;
    }

private:
    quint32 m_base = 0;
};
