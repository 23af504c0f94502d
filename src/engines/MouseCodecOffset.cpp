/*
 * Turns a decoder configuration's cepstrum-shaping settings into one canonical line, and gives out
 * the measured codec offset only when that line matches the measured one. frontEndOf looks up each
 * setting's type in the library's argument table, so integers, floats, booleans and strings always
 * print in the same form. forFrontEnd then compares the line character by character with
 * kMeasuredFrontEnd.
 */
#include "engines/MouseCodecOffset.h"

#include "engines/PocketSphinxLibrary.h"

#include <QStringList>

namespace {

// The front-end settings that decide what a cepstrum is.
constexpr const char *kFrontEndSettings[] = {
    "-samprate",  "-frate",         "-wlen",     "-nfft",         "-nfilt",
    "-lowerf",    "-upperf",        "-ncep",     "-lifter",       "-transform",
    "-alpha",     "-remove_dc",     "-dither",   "-remove_noise", "-remove_silence",
    "-unit_area", "-round_filters", "-doublebw", "-warp_type",    "-warp_params",
};

// Measured by tools/codec-offset with Debian's en-US model on pocketsphinx-testdata.
const char *const kMeasuredFrontEnd =
    "-samprate 16000 -frate 100 -wlen 0.025625 -nfft 512 -nfilt 25 -lowerf 130 -upperf 6800 -ncep 13 "
    "-lifter 22 -transform dct -alpha 0.97 -remove_dc no -dither yes -remove_noise yes -remove_silence yes "
    "-unit_area yes -round_filters yes -doublebw no -warp_type inverse_linear -warp_params -";
// Thirteen values, one per cepstral coefficient, matching -ncep 13 in the measured front end.
const std::vector<float> kMeasuredOffset = {-2.37f, 9.97f, -13.15f, 13.08f, -11.12f, 6.16f, -1.93f,
                                            -0.42f, 3.07f, -2.94f,  0.37f,  -0.80f,  1.86f};

const arg_t *definition(const PocketSphinxLibrary &sphinx, const char *name) {
    // Walks the library's argument table up to its entry with a null name. A setting the library
    // does not define gives null, and frontEndOf then leaves it out of the line.
    for (const arg_t *arg = sphinx.ps_args(); arg->name; ++arg) {
        if (qstrcmp(arg->name, name) == 0)
            return arg;
    }
    return nullptr;
}

} // namespace

QString MouseCodecOffset::frontEndOf(cmd_ln_t *config) {
    const PocketSphinxLibrary *sphinx = PocketSphinxLibrary::get();
    // Without the library the result is empty, and an empty line matches no measured front end.
    if (!sphinx)
        return {};
    QStringList settings;
    for (const char *name : kFrontEndSettings) {
        const arg_t *arg = definition(*sphinx, name);
        if (!arg || !sphinx->cmd_ln_exists_r(config, name))
            continue;
        QString value;
        // Floats keep 6 significant digits, so 0.025625 prints as "0.025625" and 0.97 as "0.97",
        // just as kMeasuredFrontEnd has them.
        if (arg->type & ARG_INTEGER)
            value = QString::number(sphinx->cmd_ln_int_r(config, name));
        else if (arg->type & ARG_FLOATING)
            value = QString::number(sphinx->cmd_ln_float_r(config, name), 'g', 6);
        else if (arg->type & ARG_BOOLEAN)
            value = (sphinx->cmd_ln_int_r(config, name) != 0) ? QStringLiteral("yes") : QStringLiteral("no");
        else if (const char *text = sphinx->cmd_ln_str_r(config, name))
            value = QString::fromUtf8(text);
        // An unset string or an empty value is written as "-", as with -warp_params in the
        // measured line.
        settings << QString::fromLatin1(name) + QLatin1Char(' ') +
                        (value.isEmpty() ? QStringLiteral("-") : value);
    }
    return settings.join(QLatin1Char(' '));
}

std::optional<std::vector<float>> MouseCodecOffset::forFrontEnd(const QString &frontEnd) {
    // The comparison is exact, so any difference in a setting, in the order of settings or in
    // number formatting gives no offset.
    if (frontEnd != QLatin1String(kMeasuredFrontEnd) || kMeasuredOffset.empty())
        return std::nullopt;
    return kMeasuredOffset;
}
