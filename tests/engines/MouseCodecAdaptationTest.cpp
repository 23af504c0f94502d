#include "engines/MouseCodecAdaptation.h"
#include "RecognizerFinalText.h"
#include "SbcFrames.h"
#include "Wait.h"
#include "engines/MouseCodecOffset.h"
#include "engines/PocketSphinxRecognizer.h"
#include "engines/SpeechModelLocator.h"
#include "receiver/SBCUtil.h"

#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <pocketsphinx.h>

// The adapted means belong to the packaged English model's means and the front end the codec
// offset was measured with; a model with other means, or other cepstra, gets none.
TEST(MouseCodecAdaptation, FitsOnlyTheModelAndFrontEndItWasAdaptedFrom) {
    const auto model = SpeechModelLocator().modelFor(QStringLiteral("en-US"));
    ASSERT_TRUE(model) << "pocketsphinx-en-us is missing";
    ASSERT_FALSE(MouseCodecAdaptation::shippedMeans().isEmpty());
    ps_decoder_t *decoder =
        PocketSphinxRecognizer::initDecoder(PocketSphinxRecognizer::decoderArguments(*model));
    ASSERT_TRUE(decoder);
    const QString frontEnd = MouseCodecOffset::frontEndOf(ps_get_config(decoder));
    ps_free(decoder);

    QTemporaryDir dir;
    const QString means = model->acousticModel + QStringLiteral("/means");
    const QString changed = dir.filePath(QStringLiteral("means"));
    ASSERT_TRUE(QFile::copy(means, changed));
    QFile file(changed);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Append));
    file.write("x");
    file.close();

    const struct {
        const char *name;
        QString means;
        QString frontEnd;
        bool adapted;
    } cases[] = {
        {"packaged model", means, frontEnd, true},
        {"other means", changed, frontEnd, false},
        {"missing means", dir.filePath(QStringLiteral("none")), frontEnd, false},
        {"other front end", means,
         QString(frontEnd).replace(QStringLiteral("-nfilt 25"), QStringLiteral("-nfilt 20")), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MouseCodecAdaptation::meansFor(c.means, c.frontEnd).isEmpty(), !c.adapted);
    }
}

// Only the mouse's codec audio is decoded with the adapted means, never the computer's
// microphone: with means that fit no speech at all (the model's variances), the microphone still
// hears the sentence and the codec channel does not.
TEST(MouseCodecAdaptation, AppliesOnlyToTheMouseCodecChannel) {
    const auto model = SpeechModelLocator().modelFor(QStringLiteral("en-US"));
    ASSERT_TRUE(model) << "pocketsphinx-en-us is missing";
    QFile file(QStringLiteral("/usr/share/pocketsphinx/test/data/goforward.raw"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "pocketsphinx-testdata is missing";
    const QByteArray clean = file.readAll();
    SBCUtil decoder;
    const auto coded = decoder.sbc2PCM(SbcFrames::encode(clean));
    ASSERT_TRUE(coded);

    auto recognizer = PocketSphinxRecognizer::create(
        QStringLiteral("en-US"), model, {true, model->acousticModel + QStringLiteral("/variances")});
    ASSERT_TRUE(waitUntil([&] { return recognizer->isAvailable(); }, 60000));
    using Channel = SpeechRecognizer::Channel;
    EXPECT_EQ(finalText(*recognizer, clean, Channel::Microphone), QStringLiteral("go forward ten meters"));
    const auto codec = finalText(*recognizer, *coded, Channel::MouseCodec);
    ASSERT_TRUE(codec);
    EXPECT_NE(*codec, QStringLiteral("go forward ten meters"));
    EXPECT_EQ(finalText(*recognizer, clean, Channel::Microphone), QStringLiteral("go forward ten meters"));
}
