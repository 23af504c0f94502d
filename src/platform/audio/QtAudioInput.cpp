/*
 * Records the default audio input on a thread of its own. start creates that thread and a worker
 * object on it, then queues open there. open builds the QAudioSource under the worker and forwards
 * each chunk it reads to the data handler. stop queues close and then the stopped handler. Errors
 * go through fail, which acts only once; after a failure, stop reports nothing. The destructor
 * blocks until the worker has dropped the handlers and closed the source, and only then ends the
 * thread.
 */
#include "platform/audio/QtAudioInput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QThread>

namespace {
Q_LOGGING_CATEGORY(lcAudio, "tarvo.platform")

QAudioFormat recordFormat() {
    QAudioFormat format;
    format.setSampleRate(AudioInput::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}
} // namespace

QtAudioInput::QtAudioInput() = default;

QtAudioInput::~QtAudioInput() {
    if (m_thread) {
        // The owner is going away: nothing more may reach its handlers.
        QMetaObject::invokeMethod(
            m_worker,
            [this] {
                m_handlers = {};
                close();
            },
            Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

bool QtAudioInput::hasAudioInput() {
    return !QMediaDevices::audioInputs().isEmpty();
}

void QtAudioInput::start(Handlers handlers, int bufferBytes) {
    // A second start reports its failure at once on the caller's thread, through the new handlers.
    // The first recording and its handlers are left as they are.
    if (m_started) {
        if (handlers.failed)
            handlers.failed(QStringLiteral("the audio input was started before"));
        return;
    }
    m_started = true;
    m_handlers = std::move(handlers);
    // Because start succeeds only once, each instance creates at most one thread and one worker.
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("audio-input"));
    m_worker = new QObject;
    m_worker->moveToThread(m_thread);
    // The worker is deleted on its own thread once the thread's event loop has finished.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
    // open is queued so that the source and its device are created on the capture thread, where
    // their signals are then delivered.
    QMetaObject::invokeMethod(
        m_worker, [this, bufferBytes] { open(bufferBytes); }, Qt::QueuedConnection);
}

void QtAudioInput::stop() {
    if (!m_thread)
        return;
    // The lambda is queued behind open, so it always sees open's outcome. If open failed or no
    // source exists, no stopped is sent. A second stop also finds no source and stays silent.
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            if (m_failed || !m_source)
                return;
            close();
            if (m_handlers.stopped)
                m_handlers.stopped();
        },
        Qt::QueuedConnection);
}

void QtAudioInput::open(int bufferBytes) {
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) {
        fail(QStringLiteral("no audio input"));
        return;
    }
    // The source is a child of the worker, so it lives on the capture thread.
    m_source = new QAudioSource(device, recordFormat(), m_worker);
    // For example, 3200 bytes holds 100 ms of audio at 32000 bytes per second.
    m_source->setBufferSize(bufferBytes);
    // In this pull mode the source returns the QIODevice that readyRead is read from.
    m_device = m_source->start();
    if (!m_device || m_source->error() != QAudio::NoError) {
        fail(QStringLiteral("the audio input %1 did not start (error %2)")
                 .arg(device.description())
                 .arg(int(m_source->error())));
        return;
    }
    // The worker is the context, so this runs on the capture thread. Reads that return nothing are
    // not passed on.
    QObject::connect(m_device, &QIODevice::readyRead, m_worker, [this] {
        const QByteArray pcm = m_device->readAll();
        if (!pcm.isEmpty() && m_handlers.data)
            m_handlers.data(pcm);
    });
    QObject::connect(m_source, &QAudioSource::stateChanged, m_worker, [this](QAudio::State state) {
        // Only a stop caused by an error fails the input. A deliberate stop in close disconnects
        // this lambda first.
        if (state == QAudio::StoppedState && m_source && m_source->error() != QAudio::NoError)
            fail(QStringLiteral("the audio input failed (error %1)").arg(int(m_source->error())));
    });
    qCInfo(lcAudio) << "recording from" << device.description();
}

void QtAudioInput::close() {
    if (!m_source)
        return;
    if (m_device) {
        // Whatever the source still holds was recorded before the stop.
        const QByteArray rest = m_device->readAll();
        // Draining here is what guarantees the data handler has received everything before stopped
        // is called.
        if (!rest.isEmpty() && m_handlers.data && !m_failed)
            m_handlers.data(rest);
    }
    // The disconnect comes before stop, so the StoppedState that stop emits does not reach the
    // lambda in open and cannot turn into a failure.
    m_source->disconnect(m_worker);
    m_source->stop();
    delete m_source;
    m_source = nullptr;
    m_device = nullptr;
}

void QtAudioInput::fail(const QString &reason) {
    // Only the first reason is logged and reported; any later call does nothing.
    if (m_failed)
        return;
    m_failed = true;
    qCWarning(lcAudio) << reason;
    if (m_source) {
        m_source->disconnect(m_worker);
        m_source->stop();
        delete m_source;
        m_source = nullptr;
        m_device = nullptr;
    }
    // The failed handler is called only after the source is torn down, so no further data can
    // follow it.
    if (m_handlers.failed)
        m_handlers.failed(reason);
}
