// The firmware feed document and the mouse's update answers, from a server and a device: the
// parser must not crash, and whatever the device answers, the update keeps to its bounds and
// sends the reboot command only after every piece of the image.
#include "FakeFirmwareLink.h"
#include "FuzzSeeds.h"
#include "ManualScheduler.h"
#include "firmware/OTAManagerTest.h"
#include "firmware/firmwareCheckUpdateInfo.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QtEndian>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void fuzzFeed(QByteArrayView document) {
    const auto feed = firmwareCheckUpdateInfo::parseFeed(document);
    if (!feed)
        return;
    firmwareCheckUpdateInfo::leadingInteger(feed->version);
    if (const auto name = firmwareCheckUpdateInfo::imageFileName(QUrl(feed->url))) {
        check(!name->isEmpty() && !name->contains(QLatin1Char('/')) && !name->startsWith(QLatin1Char('.')));
        check(name->toUtf8().size() <= 255);
    }
}

// Each answer: a length byte (0 to 20 bytes follow), the answer; a length byte of 0xFF lets
// the answer time-out pass instead.
void fuzzAnswers(QByteArrayView input) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    FakeFirmwareLink link;
    OTAManagerTest manager(scheduler);
    QByteArray image(600, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7 + 1);
    manager.setBinData(image);
    manager.setBinMd5(QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex()));
    check(manager.startUpdateOTA(link));
    scheduler.advance(0);

    qsizetype at = 0;
    while (at < input.size()) {
        const auto length = quint8(input[at++]);
        if (length == 0xFF) {
            scheduler.advance(OTAManagerTest::kAnswerTimeoutMs);
            continue;
        }
        const QByteArray answer =
            input.sliced(at).first(qMin<qsizetype>(length % 21, input.size() - at)).toByteArray();
        at += answer.size();
        const qsizetype before = link.written().size();
        const bool wasUpdating = manager.isUpdating();
        link.deliver(answer);
        scheduler.advance(0);
        check(manager.otaStatus() <= OTAManagerTest::Finished);
        check(wasUpdating || link.written().size() == before);
        check(link.written().size() <= before + 1);
    }

    // Pieces are written in order from the base address, so the image is whole exactly when
    // their data, concatenated, is the image.
    QByteArray written;
    for (const FakeFirmwareLink::Written &w : link.written()) {
        const QByteArray &command = w.value;
        if (command.startsWith(char(0x05)))
            written += command.mid(9);
        if (command.startsWith(char(0x09))) {
            check(written == image);
            check(qFromLittleEndian<quint32>(command.constData() + 3) == quint32(image.size()));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(
            QStringLiteral("tarvo.firmware.info=false\ntarvo.firmware.warning=false"));
        return true;
    }();
    (void)quiet;
    if (size == 0)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (data[0] & 1)
        fuzzAnswers(rest);
    else
        fuzzFeed(rest);
    return 0;
}

std::vector<std::string> tarvoFuzzSeeds() {
    const auto answer = [](uint8_t result, uint8_t opcode, uint32_t value) {
        std::string bytes(9, '\0');
        bytes[0] = 8;
        bytes[1] = char(result);
        bytes[2] = char(opcode);
        for (int i = 0; i < 4; ++i)
            bytes[5 + i] = char((value >> (8 * i)) & 0xFF);
        return bytes;
    };
    // A whole update of the 600-byte image at 0x30000: base, erase, three pieces, reboot.
    std::string update = "\x01";
    update += answer(0, 0x01, 0x30000) + answer(0, 0x03, 0);
    for (int i = 0; i < 3; ++i)
        update += answer(0, 0x05, 0);
    update += answer(0, 0x09, 0);
    std::string refused =
        "\x01" + answer(0, 0x01, 0x12345) + answer(0, 0x01, 0x30000) + answer(0, 0x01, 0x30000);
    std::string failing = "\x01" + answer(0, 0x01, 0x30000) + answer(1, 0x03, 0);
    return {
        update,
        refused,
        failing,
        "\x01\x03\x00\x00\x00\xff\x00",
        "\x00<ota><version>8</version><url>http://h/OTA/B.bin</url><md5>0123456789abcdef0123456789abcdef</"
        "md5></ota>",
        "\x00<?xml version='1.0'?><r><x><url>http://h/a%2F..%2Fb.bin</url></x><version>1.2</version></r>",
        "\x00<ota><url><![CDATA[http://h/]]>&amp;B.bin</url><version>-3</version><md5/></ota>",
    };
}
