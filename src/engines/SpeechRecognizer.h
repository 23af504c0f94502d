#pragma once

#include "engines/SpeechRecognitionTask.h"

#include <QString>
#include <functional>
#include <memory>

// A speech recogniser for one locale. Handlers run on the recogniser's own thread.
class SpeechRecognizer {
public:
    struct Result {
        enum Kind {
            Partial,     // everything said so far
            Final,       // the whole utterance; nothing follows
            Error,       // recognition failed; nothing follows
            Unavailable, // the recogniser has no model; nothing follows
        };
        Kind kind;
        QString text;
    };
    using ResultHandler = std::function<void(const Result &result)>;
    using AvailabilityHandler = std::function<void(bool available)>;
    // Where a task's audio comes from. The mouse's own links carry SBC-coded audio, which
    // sounds different from a microphone to a recogniser.
    enum class Channel { Microphone, MouseCodec };

    virtual ~SpeechRecognizer() = default;

    virtual QString localeIdentifier() const = 0;
    // YES once the model is loaded; NO while it loads or when there is none.
    virtual bool isAvailable() const = 0;
    // NO when the recogniser can never become available.
    virtual bool isUnavailable() const = 0;
    // Called when the availability changes (the model finished loading or failed to).
    virtual void setAvailabilityHandler(AvailabilityHandler handler) = 0;
    // Audio appended while the model still loads is recognised once it has loaded.
    virtual std::shared_ptr<SpeechRecognitionTask> recognitionTask(ResultHandler handler,
                                                                   Channel channel) = 0;
};
