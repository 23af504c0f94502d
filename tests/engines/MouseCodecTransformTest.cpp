/*
 * Exercises MouseCodecTransform at a toy size of two filters and two cepstra. Fit collects paired
 * spectrum and cepstrum frames, and solve returns a transform tagged with its front end, or
 * nothing when the frames cannot decide every weight. The fitted transform must reproduce a known
 * bent map and keep it through write and read, and read must refuse malformed files with a reason.
 */
#include "engines/MouseCodecTransform.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr int kFilters = 2;
constexpr int kCepstra = 2;
const QString kFrontEnd = QStringLiteral("-samprate 16000 -nfilt 25");

// A map the fit has to find: the first output bends at the first filter's middle value, as the
// codec's floor bends a filter's energy, and the rest is linear with an offset.
void knownMap(const float *spectrum, float *cepstrum) {
    // The first output is 10 − s0 below 10 and s0 − 10 above it, a bend no single straight line
    // fits, so matching it within 1e-3 takes more than a linear map.
    cepstrum[0] = std::abs(spectrum[0] - 10.0f) + 0.5f * spectrum[1];
    cepstrum[1] = 2.0f - spectrum[1];
}

MouseCodecTransform fitted() {
    std::mt19937 random(7);
    std::normal_distribution<float> value(0.0f, 5.0f);
    // The first filter cycles through six values centred on 10, 100 frames each, so frames sit on
    // both sides of the bend; the second is random with spread 5 from a fixed seed, so the fit is
    // the same on every run.
    const float firstFilter[] = {8, 9, 10, 10, 11, 12};
    MouseCodecTransform::Fit fit(kFilters, kCepstra);
    for (int i = 0; i < 600; ++i) {
        const float spectrum[kFilters] = {firstFilter[i % 6], value(random)};
        float cepstrum[kCepstra];
        knownMap(spectrum, cepstrum);
        fit.add(spectrum, cepstrum);
    }
    auto transform = fit.solve(kFrontEnd);
    EXPECT_TRUE(transform);
    return *transform;
}

void expectMapsLikeTheKnownMap(const MouseCodecTransform &transform) {
    // The probes −3.5 and 14 lie outside the 8 to 12 range the first filter was fitted on, and 9.5
    // and 10.25 lie close to the bend, so both straight pieces and the turn are checked.
    for (float a : {-3.5f, 9.5f, 10.25f, 14.0f}) {
        const float spectrum[kFilters] = {a, 1.0f - a};
        float expected[kCepstra];
        knownMap(spectrum, expected);
        float mapped[kCepstra];
        transform.apply(spectrum, mapped);
        for (int i = 0; i < kCepstra; ++i)
            EXPECT_NEAR(mapped[i], expected[i], 1e-3) << "coefficient " << i << " of " << a;
    }
}

} // namespace

TEST(MouseCodecTransform, FitFindsABentMapFromPairedFramesAndSurvivesItsFile) {
    const MouseCodecTransform transform = fitted();
    EXPECT_EQ(transform.filters(), kFilters);
    EXPECT_EQ(transform.cepstra(), kCepstra);
    EXPECT_EQ(transform.frontEnd(), kFrontEnd);
    expectMapsLikeTheKnownMap(transform);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("codec.transform"));
    // The round trip must keep the front end and the weights closely enough that the read
    // transform still maps like the known map.
    ASSERT_TRUE(transform.write(file));
    QString error;
    const auto read = MouseCodecTransform::read(file, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->frontEnd(), kFrontEnd);
    expectMapsLikeTheKnownMap(*read);
}

TEST(MouseCodecTransform, FitWithoutFramesThatDecideEveryWeightGivesNone) {
    MouseCodecTransform::Fit few(kFilters, kCepstra);
    const float frame[kFilters] = {1, 2};
    // A single frame cannot decide the weights of two filters and an offset.
    few.add(frame, frame);
    EXPECT_FALSE(few.solve(kFrontEnd));

    // Plenty of frames, but the last filter never changes: it cannot be told from the offset.
    MouseCodecTransform::Fit flat(kFilters, kCepstra);
    for (int i = 0; i < 500; ++i) {
        // The first filter cycles 0 to 6 and could be decided; only the constant second one makes
        // solve give none.
        const float spectrum[kFilters] = {float(i % 7), 4.0f};
        flat.add(spectrum, spectrum);
    }
    EXPECT_FALSE(flat.solve(kFrontEnd));
}

TEST(MouseCodecTransform, MalformedFilesAreRefused) {
    QTemporaryDir dir;
    // One filter, one coefficient: three knots, then a row of five weights.
    const QByteArray header = "tarvo-mouse-codec-transform 2\nfrontend -nfilt 25\n";
    const QByteArray knots = "knots 1\nknots 2\nknots 3\n";
    const QByteArray good = header + "size 1 1\n" + knots + "1 0 0 0 0.5\n";
    // Each case must fail and say why; the last is the good file, refused once 300 KiB of spaces
    // are appended.
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"empty", ""},
        {"another format", "s3\nversion 0.1\nendhdr\n1 0\n0 1\n"},
        {"the first version", "tarvo-mouse-codec-transform 1\nfrontend -nfilt 25\n1 0\n"},
        {"no front end", "tarvo-mouse-codec-transform 2\nsize 1 1\n" + knots + "1 0 0 0 0.5\n"},
        {"no size", header + knots + "1 0 0 0 0.5\n"},
        {"size out of range", header + "size 1 65\n" + knots + "1 0 0 0 0.5\n"},
        {"no rows", header + "size 1 1\n" + knots},
        {"a knot row too few", header + "size 1 1\nknots 1\nknots 2\n1 0 0 0 0.5\n"},
        {"a knot that is no number", header + "size 1 1\nknots 1\nknots x\nknots 3\n1 0 0 0 0.5\n"},
        {"short row", header + "size 1 1\n" + knots + "1 0 0 0\n"},
        {"long row", header + "size 1 1\n" + knots + "1 0 0 0 0.5 0\n"},
        {"not finite", header + "size 1 1\n" + knots + "1 nan 0 0 inf\n"},
        {"too large", good + QByteArray(300 * 1024, ' ')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content);
        out.close();
        QString error;
        EXPECT_FALSE(MouseCodecTransform::read(file, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // A missing file is refused as well, here without asking for the error text.
    EXPECT_FALSE(MouseCodecTransform::read(dir.filePath(QStringLiteral("missing"))));
    // The well-formed one reads: the value, its parts above the knots, and the offset.
    QFile goodFile(dir.filePath(QStringLiteral("good")));
    ASSERT_TRUE(goodFile.open(QIODevice::WriteOnly));
    goodFile.write(header + "size 1 1\n" + knots + "1 0 2 0 0.5\n");
    goodFile.close();
    const auto read = MouseCodecTransform::read(goodFile.fileName());
    ASSERT_TRUE(read);
    // With weights 1 0 2 0 0.5 over knots 1, 2 and 3, input 3 gives 1·3 + 2·(3 − 2) + 0.5 = 5.5,
    // and input 0, below every knot, gives only the offset 0.5.
    for (const auto &[in, out] : {std::pair{0.0f, 0.5f}, std::pair{3.0f, 5.5f}}) {
        float cepstrum = 0;
        read->apply(&in, &cepstrum);
        EXPECT_FLOAT_EQ(cepstrum, out) << in;
    }
}
