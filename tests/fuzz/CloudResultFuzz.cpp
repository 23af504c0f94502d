// Result messages of the three cloud engines, as text frames from a service: whatever arrives,
// the result steps must not crash and must keep to the shapes the session controllers rely on
// (successful reports of types 1 to 3, a finished utterance ending with its type-3 report).
#include "FuzzSeeds.h"
#include "engines/MVAIUIWebApiAsrService.h"
#include "engines/MVASRTransferWebApiService.h"
#include "engines/MViFlyWebApiAsrService.h"

#include <QJsonArray>
#include <cstdint>
#include <cstdlib>

namespace {

using Report = WebSocketAsrEngine::Report;
using Step = WebSocketAsrEngine::ResultStep;

// Aborting sends SIGABRT, which the standalone driver catches to save the input that failed.
void check(bool condition) {
    if (!condition)
        std::abort();
}

// A step is valid only if every report succeeded with a type from interim to finished, and it is
// finished exactly when its last report is the finished type. For example, reports [interim,
// finished] need finished true and the last report marked as last.
void checkShape(const Step &step) {
    for (const Report &r : step.reports)
        check(r.success && r.resultType >= AsrInterimText && r.resultType <= AsrRecognitionFinished);
    const bool endsFinished =
        !step.reports.isEmpty() && step.reports.last().resultType == AsrRecognitionFinished;
    check(step.finished == endsFinished);
    if (endsFinished)
        check(step.reports.last().isLast);
}

// Changes one exact text and returns every other text unchanged. It is the non-empty mapping
// passed to the two parsers below.
QString period(const QString &text) {
    return text == QStringLiteral("句号") ? QStringLiteral("。") : text;
}

// Every member a parser reads, whatever its type, through the lenient readers.
void readMembers(const QJsonValue &value, int depth = 0) {
    // The depth cap bounds recursion on deeply nested input, such as thousands of nested arrays.
    if (depth > 8)
        return;
    // Both results are discarded. Only that each reader survives any value type is tested.
    WebSocketAsrEngine::intValue(value);
    WebSocketAsrEngine::boolValue(value);
    if (value.isObject()) {
        for (const QJsonValue &member : value.toObject())
            readMembers(member, depth + 1);
    } else if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            readMembers(element, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString message = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QJsonObject> dic = WebSocketAsrEngine::messageDictionary(message);
    // Text that does not yield an object ends the run, so the parsers only ever see objects.
    if (!dic)
        return 0;
    readMembers(*dic);

    for (const char *language : {"main", "english"}) {
        const Step step =
            MVAIUIWebApiAsrService::getCompleteResultFromDic(*dic, QString::fromLatin1(language));
        checkShape(step);
        // Whatever the input, this parser yields at most three reports.
        check(step.reports.size() <= 3);
    }
    for (const auto &mapping :
         {std::function<QString(const QString &)>(), std::function<QString(const QString &)>(period)}) {
        const Step dictation = MViFlyWebApiAsrService::resultDictionary(*dic, mapping);
        checkShape(dictation);
        // Dictation yields either no report or exactly two, with an interim report first.
        check(dictation.reports.isEmpty() ||
              (dictation.reports.size() == 2 && dictation.reports[0].resultType == AsrInterimText));
        const Step relay = MVASRTransferWebApiService::resultDictionary(*dic, mapping);
        checkShape(relay);
        check(relay.reports.size() <= 2);
        // A finished relay step must carry text in its last report.
        if (relay.finished)
            check(!relay.reports.last().text.isEmpty());
    }
    return 0;
}

// The seeds cover each engine's result shape, codes given as strings, a boolean written as text,
// and a top-level array.
std::vector<std::string> tarvoFuzzSeeds() {
    return {
        R"({"action":"result","code":"0","data":{"is_finish":false,"text":{"pgs":"rpl","ws":[{"cw":[{"w":"识别"}]},{"cw":[{"w":"完成"}]}]}}})",
        R"({"action":"result","code":0,"data":{"is_finish":true,"text":{"pgs":"apd","ws":[{"cw":[]}]}}})",
        R"({"code":0,"message":"success","data":{"result":{"ls":true,"ws":[{"cw":[{"w":"句号"}]}]},"status":2}})",
        R"({"code":"10165","data":{"result":{"ls":"true"}}})",
        R"({"status":1002,"recognizeText":"今天"})",
        R"({"status":"1003","recognizeText":""})",
        R"([{"status":1003}])",
    };
}
