/*
 * Checks that a codec offset is offered only for the exact front end it was measured with.
 * englishConfig rebuilds the decoder configuration from the recogniser's arguments and the model's
 * feat.params, overlays one changed setting and parses it; each case reads the front end back out
 * of that configuration and asks forFrontEnd for an offset. Only the unchanged configuration may
 * yield one, and it must hold 13 values.
 */
#include "engines/MouseCodecOffset.h"
#include "engines/PocketSphinxRecognizer.h"
#include "engines/SpeechModelLocator.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>
#include <pocketsphinx.h>
#include <sphinxbase/err.h>
#include <vector>

namespace {

// A decoder configuration as the recogniser's arguments and the en-US model's feature settings
// make it, with some changed.
cmd_ln_t *englishConfig(const QMap<QString, QString> &changes) {
    err_set_logfp(nullptr); // parsing prints the whole configuration
    const auto model = SpeechModelLocator().modelFor(QStringLiteral("en-US"));
    if (!model)
        return nullptr;
    QMap<QString, QString> settings;
    const QStringList arguments = PocketSphinxRecognizer::decoderArguments(*model);
    // Arguments come as flag and value pairs; the bound stops before a trailing flag with no
    // value, so five entries give the pairs at 0 and 2.
    for (qsizetype i = 0; i + 1 < arguments.size(); i += 2)
        settings[arguments[i]] = arguments[i + 1];
    QFile file(model->acousticModel + QStringLiteral("/feat.params"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // Only lines of exactly two fields after whitespace is collapsed count, and they are written
    // after the arguments, so feat.params wins where both set a flag.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 2)
            settings[QString::fromLatin1(fields[0])] = QString::fromLatin1(fields[1]);
    }
    // QMap::insert of a map replaces existing keys, so a case's change overrides the value from
    // either source.
    settings.insert(changes);
    std::vector<QByteArray> values;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        values.insert(values.end(), {it.key().toLatin1(), it.value().toLatin1()});
    // argv points into the QByteArrays held by values, which must stay alive and unresized until
    // parsing is done.
    std::vector<char *> argv;
    for (QByteArray &value : values)
        argv.push_back(value.data());
    // The returned configuration belongs to the caller, which frees it with cmd_ln_free_r.
    return cmd_ln_parse_r(nullptr, ps_args(), int32(argv.size()), argv.data(), FALSE);
}

} // namespace

TEST(MouseCodecOffset, AppliesOnlyToTheFrontEndItWasMeasuredWith) {
    const struct {
        const char *name;
        QMap<QString, QString> changes;
        bool offset;
    } cases[] = {
        {"as measured", {}, true},
        {"narrower band", {{"-upperf", "4000"}}, false},
        {"fewer filters", {{"-nfilt", "20"}}, false},
        {"other transform", {{"-transform", "legacy"}}, false},
        {"8 kHz", {{"-samprate", "8000"}}, false},
        {"no liftering", {{"-lifter", "0"}}, false},
        {"no dither", {{"-dither", "no"}}, false},
        {"no noise removal", {{"-remove_noise", "no"}}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cmd_ln_t *config = englishConfig(c.changes);
        ASSERT_TRUE(config) << "pocketsphinx-en-us is missing";
        const auto offset = MouseCodecOffset::forFrontEnd(MouseCodecOffset::frontEndOf(config));
        cmd_ln_free_r(config);
        EXPECT_EQ(offset.has_value(), c.offset);
        if (offset) {
            EXPECT_EQ(offset->size(), 13u);
        }
    }
}

// The decoder the recogniser loads for English has the front end the offset was measured with.
TEST(MouseCodecOffset, AppliesToTheEnglishModel) {
    const auto model = SpeechModelLocator().modelFor(QStringLiteral("en-US"));
    ASSERT_TRUE(model) << "pocketsphinx-en-us is missing";
    ps_decoder_t *decoder =
        PocketSphinxRecognizer::initDecoder(PocketSphinxRecognizer::decoderArguments(*model));
    ASSERT_TRUE(decoder);
    EXPECT_TRUE(MouseCodecOffset::forFrontEnd(MouseCodecOffset::frontEndOf(ps_get_config(decoder))));
    ps_free(decoder);
}
