/*
 * Checks how SceneAnswerReader turns a code field into an integer and how it reads an answer when
 * the rules name no code field.
 */
#include "cloud/SceneAnswerReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(SceneAnswerReader, CodeFieldReadsAsAnInteger) {
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    struct Case {
        const char *name;
        QJsonValue field;
        std::optional<qint64> code;
    };
    // Numbers truncate toward zero and clamp to the qint64 range, and booleans read as 1 or 0.
    // Text reads leading whitespace, a sign and ASCII digits up to the first other character,
    // clamps on overflow and gives 0 with no digits. Missing or null gives 0, and arrays and
    // objects give no code at all.
    const Case cases[] = {
        {"absent", QJsonValue::Undefined, 0},
        {"null", QJsonValue::Null, 0},
        {"zero", 0, 0},
        {"negative", -5, -5},
        {"fraction truncates", 2.9, 2},
        {"small fraction is zero", 0.5, 0},
        {"huge clamps", 1e30, kMax},
        {"huge negative clamps", -1e30, kMin},
        {"true", true, 1},
        {"false", false, 0},
        {"text", "42", 42},
        {"text with tail", " 12abc", 12},
        {"signed text", "-3", -3},
        {"text without digits", "ok", 0},
        {"empty text", "", 0},
        {"overlong digits clamp", "99999999999999999999999", kMax},
        {"full-width digits are not digits", "３", 0},
        {"array", QJsonArray{0}, std::nullopt},
        {"object", QJsonObject{}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SceneAnswerReader::codeValue(c.field), c.code);
    }
}

TEST(SceneAnswerReader, EmptyCodeFieldNameNeverFails) {
    // With an empty code field name no code is read, so rc 9 does not fail and the whole object
    // comes back as the result.
    SceneAnswerReader::Rules rules{1, QString(), "msg", "data", QString()};
    const auto [success, result] = SceneAnswerReader::read(QJsonValue(QJsonObject{{"rc", 9}}), rules);
    EXPECT_TRUE(success);
    EXPECT_EQ(result.value().toObject().value("rc").toInt(), 9);
}

} // namespace
