#pragma once

#include "engines/AsrEngine.h"

#include <QString>
#include <memory>

// Stands in for an engine this build does not have: every session fails at once with a
// connection failure, reported on the main thread like a real engine's results.
class UnavailableAsrEngine final : public AsrEngine {
public:
    explicit UnavailableAsrEngine(QString name);

    void beginAsrWithRecognitionLanguage(const QString &language, AsrResultCallback callback) override;
    void endAsr() override;

private:
    QString m_name;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
