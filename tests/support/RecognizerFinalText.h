#pragma once

#include "Wait.h"
#include "engines/PocketSphinxRecognizer.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <optional>

// The final text of one utterance, fed in 40 ms chunks; none if it does not come within a minute.
inline std::optional<QString> finalText(PocketSphinxRecognizer &recognizer, const QByteArray &speech,
                                        SpeechRecognizer::Channel channel) {
    QMutex mutex;
    std::optional<QString> final;
    auto task = recognizer.recognitionTask(
        [&](const SpeechRecognizer::Result &r) {
            QMutexLocker lock(&mutex);
            if (r.kind != SpeechRecognizer::Result::Partial)
                final = r.text;
        },
        channel);
    for (qsizetype offset = 0; offset < speech.size(); offset += 1280)
        task->appendAudio(speech.mid(offset, 1280));
    task->endAudio();
    waitUntil(
        [&] {
            QMutexLocker lock(&mutex);
            return final.has_value();
        },
        60000);
    QMutexLocker lock(&mutex);
    return final;
}
