/*
 * Checks a server answer in two stages. decode handles the transport: the HTTP status, the content
 * type and the JSON syntax. It yields either a transport error or the decoded value, which is
 * unset when the body is blank. read then applies the scene's Rules, which fromScene copies from
 * the scene, so the scene is not needed once the request is sent. It checks the code field through
 * codeValue, turns a non-zero code into an error carrying that code and the message text, and
 * picks the whole answer, the envelope, its data field or the first semantic value.
 */
#include "cloud/SceneAnswerReader.h"

#include "app/XLTLocalizedString.h"
#include "cloud/CloudLog.h"
#include "cloud/MVNetSceneInterface.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>
#include <limits>

namespace {

// Media types the answer decoder accepts.
const char *const kAcceptableContentTypes[] = {"application/json", "text/json", "text/plain", "text/html"};

// Logs the detail but gives the user only the localized generic text, with code MalformedAnswer
// (-3).
SceneResult malformed(const QString &what) {
    qCWarning(lcCloud) << "server answer malformed:" << what;
    return SceneResult::error(XLTLocalizedString::xltAppLocalizedString("服务器数据格式错误"),
                              SceneAnswerReader::MalformedAnswer);
}

// A number in the message field becomes its text, so 404 gives "404". A missing, empty or
// otherwise typed field falls back to the localized generic text.
QString messageText(const QJsonObject &answer, const QString &field) {
    const QJsonValue message = answer.value(field);
    QString text;
    if (message.isString())
        text = message.toString();
    else if (message.isDouble())
        text = QString::number(message.toDouble());
    // An error needs a domain the user can be shown.
    if (text.isEmpty())
        text = XLTLocalizedString::xltAppLocalizedString("系统错误");
    return text;
}

// Returns the success flag together with the result. An empty semantic array, or an empty pars
// array in the first parse, is a success whose value is the semantic array itself. Otherwise the
// first pars element must be an object holding "value". For example,
// {"semantic":[{"pars":[{"value":"x"}]}]} gives "x".
std::pair<bool, SceneResult> readSemantic(const QJsonObject &answer, const QString &field) {
    const QJsonValue semantic = answer.value(field);
    if (!semantic.isArray())
        return {false, malformed(QStringLiteral("\"%1\" is not an array").arg(field))};
    const QJsonArray parses = semantic.toArray();
    if (parses.isEmpty())
        return {true, SceneResult::value(parses)};
    if (!parses.first().isObject())
        return {false, malformed(QStringLiteral("\"%1\" holds no object").arg(field))};
    const QJsonValue pars = parses.first().toObject().value(QLatin1String("pars"));
    if (!pars.isArray())
        return {false, malformed(QStringLiteral("\"pars\" is not an array"))};
    if (pars.toArray().isEmpty())
        return {true, SceneResult::value(parses)};
    const QJsonValue first = pars.toArray().first();
    if (!first.isObject() || !first.toObject().contains(QLatin1String("value")))
        return {false, malformed(QStringLiteral("\"pars\" holds no value"))};
    return {true, SceneResult::value(first.toObject().value(QLatin1String("value")))};
}

} // namespace

SceneAnswerReader::Rules SceneAnswerReader::Rules::fromScene(const MVNetSceneInterface &scene) {
    return {scene.resultBackType(), scene.resultCodeParsingField(), scene.resultMessageParsingField(),
            scene.resultDataOneFloorParsingField(), scene.resultDataTwoFloorParsingField()};
}

// The status is checked first, so an error status yields only a transport error, whatever the body
// holds. A blank body after a 2xx status leaves both fields unset, which read reports as
// EmptyAnswer.
SceneAnswerReader::Decoded SceneAnswerReader::decode(int httpStatus, const QString &contentType,
                                                     const QByteArray &body) {
    Decoded decoded;
    if (httpStatus < 200 || httpStatus > 299) {
        decoded.transportError =
            SceneResult::error(QStringLiteral("Request failed: HTTP status %1").arg(httpStatus), httpStatus);
        return decoded;
    }
    // A lone space is how some servers say "nothing".
    if (body.trimmed().isEmpty())
        return decoded;
    // Parameters after ';' are dropped and case is ignored, so "Application/JSON; charset=utf-8"
    // matches "application/json".
    const QString mediaType = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    bool acceptable = false;
    for (const char *type : kAcceptableContentTypes)
        acceptable = acceptable || mediaType == QLatin1String(type);
    if (!acceptable) {
        decoded.transportError =
            SceneResult::error(QStringLiteral("Request failed: unacceptable content-type: %1")
                                   .arg(mediaType.isEmpty() ? QStringLiteral("(none)") : mediaType.left(100)),
                               UnacceptableContentType);
        return decoded;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        decoded.transportError =
            SceneResult::error(QStringLiteral("The answer is not valid JSON: %1 at offset %2")
                                   .arg(error.errorString())
                                   .arg(error.offset),
                               UndecodableAnswer);
        return decoded;
    }
    // A document that is not an array is taken as an object.
    decoded.answer = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    return decoded;
}

// A double is truncated toward zero and clamped near the qint64 limits: 1.9 gives 1, -0.5 gives 0
// and 1e19 gives the maximum. Text keeps an optional sign and its leading ASCII digits: " 42abc"
// gives 42, "-" or "abc" give 0, "99999999999999999999" gives the maximum and the same with a
// leading '-' gives the minimum.
std::optional<qint64> SceneAnswerReader::codeValue(const QJsonValue &field) {
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    switch (field.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return 0;
    case QJsonValue::Bool:
        return field.toBool() ? 1 : 0;
    case QJsonValue::Double: {
        const double number = std::trunc(field.toDouble());
        // Both bounds lie just inside the qint64 range, so the cast below cannot overflow.
        if (number <= -9.2e18)
            return kMin;
        if (number >= 9.2e18)
            return kMax;
        return static_cast<qint64>(number);
    }
    case QJsonValue::String: {
        const QString text = field.toString().trimmed();
        qsizetype end = 0;
        if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
            ++end;
        // isDigit alone also accepts digits of other scripts, which toLongLong does not read. The
        // code point check keeps only ASCII digits.
        while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128)
            ++end;
        bool ok = false;
        const qint64 value = text.left(end).toLongLong(&ok);
        if (ok)
            return value;
        // Digits beyond the range clamp; no digits at all read as 0.
        if (end > 1 || (end == 1 && text[0].isDigit()))
            return text.startsWith(QLatin1Char('-')) ? kMin : kMax;
        return 0;
    }
    case QJsonValue::Array:
    case QJsonValue::Object:
        break;
    }
    return std::nullopt;
}

// A whole-answer scene accepts arrays and skips the code check. Every other reading type needs an
// object.
std::pair<bool, SceneResult> SceneAnswerReader::read(const std::optional<QJsonValue> &answer,
                                                     const Rules &rules) {
    if (!answer)
        return {false,
                SceneResult::error(XLTLocalizedString::xltAppLocalizedString("系统错误"), EmptyAnswer)};
    if (rules.resultBackType == MVNetSceneInterface::ResultWholeAnswer)
        return {true, SceneResult::value(*answer)};
    if (!answer->isObject())
        return {false, malformed(QStringLiteral("the answer is not an object"))};

    const QJsonObject object = answer->toObject();
    // An empty code field name skips the check, so any object passes as code 0. With a code field,
    // "0", null or absence pass, while code 5 gives an error with code 5 and the message field's
    // text.
    if (!rules.codeField.isEmpty()) {
        const std::optional<qint64> code = codeValue(object.value(rules.codeField));
        if (!code)
            return {false, malformed(QStringLiteral("\"%1\" is not a number").arg(rules.codeField))};
        if (*code != 0)
            return {false, SceneResult::error(messageText(object, rules.messageField), *code)};
    }

    switch (rules.resultBackType) {
    case MVNetSceneInterface::ResultEnvelope:
        return {true, SceneResult::value(object)};
    case MVNetSceneInterface::ResultEnvelopeData: {
        // A missing data field gives an undefined value, which is still a success. The
        // second-level field applies only when the first level holds an object; otherwise the
        // first level is returned as it is.
        QJsonValue data = object.value(rules.dataOneFloorField);
        if (data.isObject() && !rules.dataTwoFloorField.isEmpty())
            data = data.toObject().value(rules.dataTwoFloorField);
        return {true, SceneResult::value(data)};
    }
    case MVNetSceneInterface::ResultSemantic:
        return readSemantic(object, rules.dataOneFloorField);
    default:
        break;
    }
    // Any other type, including 3, is read as malformed.
    return {false, malformed(QStringLiteral("unknown result reading type %1").arg(rules.resultBackType))};
}
