#include "PcmFile.h"
#include "RecognizerFinalText.h"
#include "SbcFrames.h"
#include "SpeechRecordings.h"
#include "Wait.h"
#include "engines/MouseCodecOffset.h"
#include "engines/MouseCodecTransform.h"
#include "engines/PocketSphinxRecognizer.h"
#include "engines/SpeechModelLocator.h"
#include "receiver/SBCUtil.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <pocketsphinx.h>

namespace {

QString frontEndOf(const SpeechModelLocator::Model &model) {
    ps_decoder_t *decoder =
        PocketSphinxRecognizer::initDecoder(PocketSphinxRecognizer::decoderArguments(model));
    if (!decoder)
        return QString();
    const QString frontEnd = MouseCodecOffset::frontEndOf(ps_get_config(decoder));
    ps_free(decoder);
    return frontEnd;
}

// A map of 25 filters onto 13 cepstra written for a front end, every weight zero: whatever the
// codec's audio, the decoder would hear one and the same frame.
std::optional<MouseCodecTransform> flatteningMap(const QTemporaryDir &dir, const QString &frontEnd) {
    QFile file(dir.filePath(QStringLiteral("map")));
    if (!file.open(QIODevice::WriteOnly))
        return std::nullopt;
    QByteArray text = "tarvo-mouse-codec-transform 2\nfrontend " + frontEnd.toUtf8() + "\nsize 25 13\n";
    for (int k = 0; k < MouseCodecTransform::kKnots; ++k)
        text += "knots" + QByteArray(" 0").repeated(25) + "\n";
    for (int i = 0; i < 13; ++i)
        text += QByteArray("0 ").repeated(25 * (MouseCodecTransform::kKnots + 1)) + "0\n";
    file.write(text);
    file.close();
    return MouseCodecTransform::read(file.fileName());
}

std::shared_ptr<PocketSphinxRecognizer> loaded(const SpeechModelLocator::Model &model,
                                               PocketSphinxRecognizer::CodecAdaptation adaptation) {
    auto recognizer = PocketSphinxRecognizer::create(QStringLiteral("en-US"), model, std::move(adaptation));
    EXPECT_TRUE(waitUntil([&] { return recognizer->isAvailable() || recognizer->isUnavailable(); }, 60000));
    return recognizer;
}

} // namespace

// The map Tarvo ships belongs to the packaged English model's front end; a map of another front
// end's spectra, or none at all, leaves codec audio as it comes.
TEST(MouseCodecChannel, MapsOnlyTheCepstraOfTheFrontEndItWasFittedFor) {
    const auto model = SpeechModelLocator().modelFor(QStringLiteral("en-US"));
    ASSERT_TRUE(model) << "pocketsphinx-en-us is missing";
    const QString frontEnd = frontEndOf(*model);
    ASSERT_FALSE(frontEnd.isEmpty());
    const auto shipped = MouseCodecTransform::read(MouseCodecTransform::shippedFile());
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->frontEnd(), frontEnd);

    QTemporaryDir dir;
    const auto otherFrontEnd = flatteningMap(
        dir, QString(frontEnd).replace(QStringLiteral("-nfilt 25"), QStringLiteral("-nfilt 20")));
    ASSERT_TRUE(otherFrontEnd);

    const struct {
        const char *name;
        PocketSphinxRecognizer::CodecAdaptation adaptation;
        bool maps;
    } cases[] = {
        {"shipped map", {}, true},
        {"switched off", {false, std::nullopt}, false},
        {"map of another front end", {true, otherFrontEnd}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(loaded(*model, c.adaptation)->mapsCodecAudio(), c.maps);
    }
}

// Only the mouse's codec audio is mapped, never the computer's microphone: with a map that
// turns every frame into the same one, the microphone still hears the sentence and the codec
// channel does not; and the codec channel hears through the shipped map what it misheard before.
TEST(MouseCodecChannel, MapsTheMouseCodecChannelOnly) {
    const auto model = SpeechModelLocator().modelFor(QStringLiteral("en-US"));
    ASSERT_TRUE(model) << "pocketsphinx-en-us is missing";
    QFile file(SpeechRecordings::kFolder + QStringLiteral("goforward.raw"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "pocketsphinx-testdata is missing";
    const QByteArray clean = file.readAll();
    SBCUtil decoder;
    const auto coded = decoder.sbc2PCM(SbcFrames::encode(clean));
    ASSERT_TRUE(coded);

    QTemporaryDir dir;
    const auto flatten = flatteningMap(dir, frontEndOf(*model));
    ASSERT_TRUE(flatten);
    auto recognizer = loaded(*model, {true, flatten});
    ASSERT_TRUE(recognizer->mapsCodecAudio());
    using Channel = SpeechRecognizer::Channel;
    EXPECT_EQ(finalText(*recognizer, clean, Channel::Microphone), QStringLiteral("go forward ten meters"));
    const auto codec = finalText(*recognizer, *coded, Channel::MouseCodec);
    ASSERT_TRUE(codec);
    EXPECT_NE(*codec, QStringLiteral("go forward ten meters"));
    EXPECT_EQ(finalText(*recognizer, clean, Channel::Microphone), QStringLiteral("go forward ten meters"));
}

// Short phrases suffered most from the codec: "five five" came out as "i'd like", "seven of
// clubs" as "and clubs". Through the shipped map they are heard as said.
TEST(MouseCodecChannel, ShortPhrasesComeThroughTheCodecAsSaid) {
    expectHeardAsSaid({{"cards/001.wav", "ten of clubs"},
                       {"cards/003.wav", "seven of clubs"},
                       {"cards/004.wav", "five five"}},
                      SpeechRecognizer::Channel::MouseCodec);
}
