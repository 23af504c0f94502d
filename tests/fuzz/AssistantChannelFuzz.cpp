// Bytes on the assistant's channel, as a helper that is not what it should be might send them:
// framing and decoding must not crash, never take more than the buffer holds, and let through
// only objects of the format's version with an operation.
#include "FuzzSeeds.h"
#include "assistant/client/AssistantChannel.h"

#include <QJsonDocument>
#include <cstdint>
#include <cstdlib>

namespace {
void check(bool condition) {
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    QByteArray buffer(reinterpret_cast<const char *>(data), qsizetype(size));
    for (;;) {
        const qsizetype before = buffer.size();
        QJsonObject message;
        QString error;
        const AssistantChannel::Take taken = AssistantChannel::takeMessage(buffer, &message, &error);
        if (taken == AssistantChannel::Take::Incomplete) {
            check(buffer.size() == before);
            break;
        }
        if (taken == AssistantChannel::Take::Malformed) {
            check(!error.isEmpty());
            break;
        }
        check(buffer.size() < before);
        check(message.value(QLatin1String("v")).toInt() == AssistantChannel::kVersion);
        check(!message.value(QLatin1String("op")).toString().isEmpty());
    }
    return 0;
}

std::vector<std::string> tarvoFuzzSeeds() {
    std::vector<std::string> seeds;
    for (const auto &[op, fields] :
         {std::pair{"shown", QJsonObject{{"focused", true}}},
          std::pair{"deviceQuery",
                    QJsonObject{{"id", 1}, {"origin", "https://a.example"}, {"request", "getSn"}}},
          std::pair{"toast", QJsonObject{{"text", QStringLiteral("打开失败")}}}}) {
        const QByteArray frame = *AssistantChannel::encode(QString::fromLatin1(op), fields);
        seeds.emplace_back(frame.constData(), size_t(frame.size()));
    }
    seeds.push_back(seeds[0] + seeds[1] + seeds[2]);
    return seeds;
}
