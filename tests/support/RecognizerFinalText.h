#pragma once

#include "PcmFile.h"
#include "SbcFrames.h"
#include "SpeechRecordings.h"
#include "Wait.h"
#include "engines/PocketSphinxRecognizer.h"
#include "receiver/SBCUtil.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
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

// The final text of a recording of pocketsphinx-testdata as the computer's microphone or the
// mouse's codec hears it, on a freshly loaded recogniser; none if the recording is missing or the
// model does not load.
inline std::optional<QString> freshFinalTextOf(const SpeechModelLocator::Model &model, const char *path,
                                               SpeechRecognizer::Channel channel,
                                               PocketSphinxRecognizer::CodecAdaptation adaptation = {}) {
    std::optional<QByteArray> speech =
        PcmFile::read(SpeechRecordings::kFolder + QLatin1String(path), nullptr);
    if (speech && channel == SpeechRecognizer::Channel::MouseCodec)
        speech = SBCUtil().sbc2PCM(SbcFrames::encode(*speech));
    if (!speech)
        return std::nullopt;
    auto recognizer = PocketSphinxRecognizer::create(QStringLiteral("en-US"), model, std::move(adaptation));
    if (!waitUntil([&] { return recognizer->isAvailable() || recognizer->isUnavailable(); }, 60000) ||
        !recognizer->isAvailable())
        return std::nullopt;
    return finalText(*recognizer, *speech, channel);
}

struct SaidInRecording {
    const char *path; // in pocketsphinx-testdata
    const char *words;
};

// Each recording, heard on the channel by a freshly loaded English recogniser, comes out as said.
inline void expectHeardAsSaid(std::initializer_list<SaidInRecording> recordings,
                              SpeechRecognizer::Channel channel) {
    const auto model = SpeechModelLocator().modelFor(QStringLiteral("en-US"));
    ASSERT_TRUE(model) << "pocketsphinx-en-us is missing";
    for (const SaidInRecording &recording : recordings) {
        SCOPED_TRACE(recording.path);
        EXPECT_EQ(freshFinalTextOf(*model, recording.path, channel), QString::fromLatin1(recording.words));
    }
}
