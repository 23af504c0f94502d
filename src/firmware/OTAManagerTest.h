#pragma once

#include "firmware/FRITrunk.h"
#include "firmware/OTAError.h"
#include "platform/time/Scheduler.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>

class FirmwareLink;
class OTAManagerTestDelegate;

// Writes a firmware image to the mouse with its Bluetooth chip's update protocol: ask for the
// base address of the image area, erase it in 4 KiB sectors, write the image in 235-byte
// pieces, reboot with the image's length and checksum. Each step starts on the device's answer
// to the previous one. Runs on the main thread; delegate callbacks arrive later on it.
class OTAManagerTest {
public:
    enum Status : quint32 {
        Starting = 0, // also: base address to be asked again
        BaseAddressRequested = 1,
        Erasing = 2,
        Writing = 3,
        RebootSent = 4,
        Failed = 5,
        Finished = 6,
    };

    // Failures: the code, then the message of the error object.
    static constexpr qint64 kResponseDataCodeFailed = 10011; // the device answered with failure
    static constexpr qint64 kNoResponse = 10012;             // no answer within kAnswerTimeoutMs
    static constexpr qint64 kDisconnected = 10013;           // the link dropped
    static constexpr qint64 kBaseAddressNotAccepted = 10014; // kMaxBaseAddressRequests used up
    static constexpr qint64 kImageInvalid = 10015;           // empty, or not the feed's image
    static constexpr qint64 kCharacteristicMissing = 10016;  // no writable update characteristic
    static constexpr qint64 kWriteRefused = 10017;           // the system refused a command's write

    static constexpr qint64 kAnswerTimeoutMs = 10'000;
    static constexpr int kMaxBaseAddressRequests = 10;
    static constexpr qsizetype kPieceSize = 235;
    static constexpr quint32 kSectorSize = 4096;

    static constexpr char kUpdateWriteCharacteristic[] = "02F00000-0000-0000-0000-00000000FF01";
    static constexpr char kUpdateResponseCharacteristic[] = "02F00000-0000-0000-0000-00000000FF02";

    // The application's instance, on the main thread's timers.
    static OTAManagerTest *sharedManager();

    explicit OTAManagerTest(Scheduler &scheduler);
    ~OTAManagerTest();

    OTAManagerTest(const OTAManagerTest &) = delete;
    OTAManagerTest &operator=(const OTAManagerTest &) = delete;

    // Held weakly; set before startUpdateOTA.
    void setDelegate(OTAManagerTestDelegate *delegate);
    OTAManagerTestDelegate *delegate() const;
    QByteArray binData() const { return m_binData; }
    void setBinData(QByteArray binData) { m_binData = std::move(binData); }
    // The image's MD5 as the feed gives it (hex, any case); the image is checked against it
    // before anything is written. Without one the update does not start.
    QString binMd5() const { return m_binMd5; }
    void setBinMd5(QString md5) { m_binMd5 = std::move(md5); }

    quint32 otaStatus() const { return m_otaStatus; }
    const FRITrunk &otaTrunk() const { return m_otaTrunk; }
    bool isUpdating() const;

    // Starts writing binData through link, which must outlive the update. Returns false, and
    // leaves the running update alone, while another update runs; otherwise the delegate hears
    // onOTAUpdateStart at once and later either completion or failure.
    bool startUpdateOTA(FirmwareLink &link, const QString &writeCharacteristic = kUpdateWriteCharacteristic,
                        const QString &readCharacteristic = kUpdateResponseCharacteristic);

    // Ends a running update as failed with this code, as if the device had; nothing otherwise.
    void abortUpdateOTA(qint64 code, const QString &message);

    // Advances the update by one step on the device's answer; the link's response handler
    // calls it with every value of the response characteristic.
    void _handleCharacteristicResponseData(const std::optional<QByteArray> &answer);

    static OTAError errorWithCode(qint64 code, const QString &message);

    // The four commands.
    static QByteArray baseAddressCommand();
    static QByteArray eraseCommand(quint32 address);
    static QByteArray writeCommand(quint32 address, QByteArrayView piece);
    static QByteArray rebootCommand(quint32 imageLength, quint32 checksum);

    // Whether a base address, written as 8 hex digits, is one the update may use.
    static bool acceptsBaseAddress(quint32 address);

private:
    void runFirstStep();
    void step(Status status);
    void postOTAUpdateProgressChanged(float progress);
    void postErrorWithCode(qint64 code, const QString &message);
    void finish(Status status);
    void post(std::function<void(OTAManagerTestDelegate &)> callback);
    void _writeDataToPeripheral(const QByteArray &command);
    void _sendOTABaseAddrCmd();
    void _sendOTAEraseCmd();
    void _sendOTAFileDataCmd();
    void _sendOTARebootCmd();
    quint64 imageEnd() const { return m_otaTrunk.base_addr + quint64(m_binData.size()); }

    Scheduler &m_scheduler;
    OTAManagerTestDelegate *m_delegate = nullptr;
    std::weak_ptr<const void> m_delegateLifetime;
    QByteArray m_binData;
    QString m_binMd5;
    quint32 m_otaStatus = Starting;
    FRITrunk m_otaTrunk;
    FirmwareLink *m_curPeripheral = nullptr;
    QString m_writeCharacteristic;
    QString m_readCharacteristic;
    bool m_firstStepPending = false;
    int m_baseAddressRequests = 0;
    Scheduler::TaskId m_answerTimer = 0;
    // Expires with this object, so that closures left with the scheduler or the link do nothing.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
