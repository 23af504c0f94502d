// The default-input path for real: a private PulseAudio server whose only source is a pipe,
// QAudioSource recording from it, and the offline recogniser on what was recorded.
#include "Wait.h"
#include "engines/MVAudioQueueCapture.h"
#include "engines/MVSystemAsrService.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// A PulseAudio server of the test's own, fed through a FIFO at 16 kHz s16 mono.
class PipeSoundServer {
public:
    bool start() {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (pulseaudio.isEmpty() || !m_dir.isValid())
            return false;
        m_process.setProgram(pulseaudio);
        m_process.setArguments({
            "-n",
            "--daemonize=no",
            "--exit-idle-time=-1",
            "--use-pid-file=no",
            "--log-target=stderr",
            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1").arg(socket()),
            QStringLiteral(
                "--load=module-pipe-source source_name=speech format=s16le rate=16000 channels=1 file=%1")
                .arg(fifo()),
        });
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_dir.path());
        env.insert("XDG_RUNTIME_DIR", m_dir.path());
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        if (!waitUntil([&] { return QFile::exists(socket()) && QFile::exists(fifo()); }, 20000))
            return false;
        qputenv("PULSE_SERVER", ("unix:" + socket()).toUtf8());
        return true;
    }
    ~PipeSoundServer() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    QString fifo() const { return m_dir.filePath("speech.fifo"); }

private:
    QString socket() const { return m_dir.filePath("native"); }
    QTemporaryDir m_dir;
    QProcess m_process;
};

// Plays the part of a microphone: writes 40 ms of audio every 40 ms (the pipe source takes
// whatever it is given at once), silence until the recording is known to run, then the speech,
// then a little silence.
class SpeechWriter {
public:
    SpeechWriter(const QString &fifo, QByteArray speech, std::atomic<bool> &recording)
        : m_thread([this, fifo, speech = std::move(speech), &recording] {
              const int fd = ::open(fifo.toLocal8Bit().constData(), O_WRONLY);
              if (fd < 0)
                  return;
              const QByteArray silence(1280, '\0');
              auto next = std::chrono::steady_clock::now();
              auto play = [&](const QByteArray &chunk) {
                  writeAll(fd, chunk);
                  next += std::chrono::milliseconds(40);
                  std::this_thread::sleep_until(next);
              };
              while (!recording && !m_stop)
                  play(silence);
              for (qsizetype offset = 0; offset < speech.size() && !m_stop; offset += 1280)
                  play(speech.mid(offset, 1280));
              for (int i = 0; i < 25 && !m_stop; ++i)
                  play(silence);
              m_done = true;
              ::close(fd);
          }) {}
    ~SpeechWriter() {
        m_stop = true;
        m_thread.join();
    }
    bool done() const { return m_done; }

private:
    static void writeAll(int fd, const QByteArray &bytes) {
        for (qsizetype written = 0; written < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
            if (n <= 0)
                return;
            written += n;
        }
    }
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

QByteArray goForward() {
    QFile file(QStringLiteral("/usr/share/pocketsphinx/test/data/goforward.raw"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(DefaultInputRecognition, SpeechFromTheDefaultInputIsCapturedAndRecognised) {
    PipeSoundServer server;
    if (!server.start())
        GTEST_SKIP() << "pulseaudio is not available";
    const QByteArray speech = goForward();
    ASSERT_FALSE(speech.isEmpty());

    // Recorded through the capture object: whole 1280-byte buffers, then one end buffer.
    std::mutex mutex;
    QList<QByteArray> buffers;
    std::atomic<bool> recording{false};
    std::atomic<bool> ended{false};
    MVAudioQueueCapture capture;
    ASSERT_TRUE(capture.startRecordWithBlock([&](const QByteArray &buffer) {
        std::lock_guard lock(mutex);
        buffers << buffer;
        recording = true;
        if (!capture.isRecording())
            ended = true;
    }));

    // The same input feeds the system engine.
    MVSystemAsrService::Collaborators collaborators = MVSystemAsrService::defaultCollaborators();
    MVSystemAsrService engine(collaborators);
    engine.prepareRecognizer(QStringLiteral("en-US"));
    ASSERT_TRUE(waitUntil([&] { return engine.isRecognizerAvailable(QStringLiteral("en-US")); }, 60000));
    QString finalText;
    qint64 lastType = -1;
    bool sessionOver = false;
    engine.beginAsrWithRecognitionLanguage(QStringLiteral("en-US"),
                                           [&](bool success, const QString &text, bool isLast, qint64 type) {
                                               EXPECT_TRUE(success) << type;
                                               lastType = type;
                                               if (type == 3)
                                                   finalText = text;
                                               sessionOver = isLast;
                                           });

    {
        SpeechWriter writer(server.fifo(), speech, recording);
        ASSERT_TRUE(waitUntil([&] { return writer.done(); }, 60000));
    }
    capture.stopRecord();
    engine.endAsr();
    ASSERT_TRUE(waitUntil([&] { return ended.load(); }, 20000));
    ASSERT_TRUE(waitUntil([&] { return sessionOver; }, 60000));
    EXPECT_EQ(lastType, 3);
    EXPECT_EQ(finalText, QStringLiteral("go forward ten meters"));

    std::lock_guard lock(mutex);
    ASSERT_GT(buffers.size(), speech.size() / 1280);
    for (const QByteArray &buffer : buffers)
        ASSERT_EQ(buffer.size(), 1280);
    EXPECT_NE(buffers.join().indexOf(speech.mid(20000, 1280)), -1)
        << "the speech reached the block unchanged";
}
