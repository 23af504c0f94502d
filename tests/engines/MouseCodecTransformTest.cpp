#include "engines/MouseCodecTransform.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr int kDimensions = 3;
const QString kFrontEnd = QStringLiteral("-samprate 16000 -nfilt 25");

// A map the fit has to find: a mix of the coefficients and an offset.
void knownMap(const float *in, float *out) {
    out[0] = 0.9f * in[0] + 0.1f * in[1] + 2.0f;
    out[1] = -0.2f * in[0] + 0.7f * in[1] + 0.3f * in[2] - 1.0f;
    out[2] = 0.5f * in[2];
}

MouseCodecTransform fitted(int frames) {
    std::mt19937 random(7);
    std::normal_distribution<float> value(0.0f, 5.0f);
    MouseCodecTransform::Fit fit(kDimensions);
    for (int i = 0; i < frames; ++i) {
        float codec[kDimensions] = {value(random), value(random), value(random)};
        float clean[kDimensions];
        knownMap(codec, clean);
        fit.add(codec, clean);
    }
    auto transform = fit.solve(kFrontEnd);
    EXPECT_TRUE(transform);
    return *transform;
}

void expectMapsLikeTheKnownMap(const MouseCodecTransform &transform) {
    for (float a : {-10.0f, 0.0f, 3.5f}) {
        float frame[kDimensions] = {a, 1.0f - a, 2.0f * a};
        float expected[kDimensions];
        knownMap(frame, expected);
        transform.apply(frame);
        for (int i = 0; i < kDimensions; ++i)
            EXPECT_NEAR(frame[i], expected[i], 1e-3) << "coefficient " << i << " of " << a;
    }
}

} // namespace

TEST(MouseCodecTransform, FitFindsTheMapFromPairedFramesAndSurvivesItsFile) {
    const MouseCodecTransform transform = fitted(500);
    EXPECT_EQ(transform.dimensions(), kDimensions);
    EXPECT_EQ(transform.frontEnd(), kFrontEnd);
    expectMapsLikeTheKnownMap(transform);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("codec.transform"));
    ASSERT_TRUE(transform.write(file));
    QString error;
    const auto read = MouseCodecTransform::read(file, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->frontEnd(), kFrontEnd);
    expectMapsLikeTheKnownMap(*read);
}

TEST(MouseCodecTransform, FitWithoutFramesThatDecideEveryCoefficientGivesNone) {
    MouseCodecTransform::Fit few(kDimensions);
    const float frame[kDimensions] = {1, 2, 3};
    few.add(frame, frame);
    EXPECT_FALSE(few.solve(kFrontEnd));

    // Plenty of frames, but the last coefficient never changes: it cannot be told from the offset.
    MouseCodecTransform::Fit flat(kDimensions);
    for (int i = 0; i < 200; ++i) {
        const float codec[kDimensions] = {float(i % 7), float(i % 5) * 2.0f, 4.0f};
        flat.add(codec, codec);
    }
    EXPECT_FALSE(flat.solve(kFrontEnd));
}

TEST(MouseCodecTransform, MalformedFilesAreRefused) {
    QTemporaryDir dir;
    const QByteArray header = "tarvo-mouse-codec-transform 1\nfrontend -nfilt 25\n";
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"empty", ""},
        {"another format", "s3\nversion 0.1\nendhdr\n1 0\n0 1\n"},
        {"no front end", "tarvo-mouse-codec-transform 1\n1 0\n"},
        {"no rows", header},
        {"short row", header + "1 0\n0 1\n"},
        {"long row", header + "1 0 0 0\n0 1 0 0\n"},
        {"not a number", header + "1 x 0\n0 1 0\n"},
        {"not finite", header + "1 nan 0\n0 1 inf\n"},
        {"too large", header + QByteArray(300 * 1024, ' ')},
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
    EXPECT_FALSE(MouseCodecTransform::read(dir.filePath(QStringLiteral("missing"))));
    // A well-formed two-coefficient map reads.
    QFile good(dir.filePath(QStringLiteral("good")));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(header + "1 0 0.5\n0 1 -0.5\n");
    good.close();
    const auto read = MouseCodecTransform::read(good.fileName());
    ASSERT_TRUE(read);
    float frame[2] = {1, 1};
    read->apply(frame);
    EXPECT_FLOAT_EQ(frame[0], 1.5f);
    EXPECT_FLOAT_EQ(frame[1], 0.5f);
}
