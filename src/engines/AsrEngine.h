#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// What a recognition engine reports, in the order of the callback's arguments.
// success: NO for a failure, a closed connection or an unavailable recogniser.
// isLast: YES when nothing more will be reported for this session.
using AsrResultCallback =
    std::function<void(bool success, const QString &text, bool isLast, qint64 resultType)>;

// The resultType argument.
enum AsrResultType : qint64 {
    AsrAvailabilityChanged = 0, // system engine only: success = available, isLast = not available
    AsrInterimText = 1,         // replaces the uncommitted tail of the running text
    AsrSentenceComplete = 2,    // commits the running text; the text argument is not used
    AsrRecognitionFinished = 3, // the utterance is done (success NO: the recogniser failed)
    AsrConnectionFailed = 4,    // the connection failed or closed, or the audio did not start
};

// The operations the session controllers call on every engine. Each engine has one shared
// instance and runs one session at a time; results arrive on the main thread.
class AsrEngine {
public:
    virtual ~AsrEngine() = default;

    // Stores both and starts a session; returns at once.
    virtual void beginAsrWithRecognitionLanguage(const QString &language, AsrResultCallback callback) = 0;
    // The voice key was released: the engine ends its audio and lets recognition finish.
    // Results may still arrive afterwards.
    virtual void endAsr() = 0;

    // Set by the controller before each session: the mouse is connected over Bluetooth.
    bool byBluetooth() const { return m_byBluetooth; }
    void setByBluetooth(bool byBluetooth) { m_byBluetooth = byBluetooth; }

private:
    bool m_byBluetooth = false;
};
