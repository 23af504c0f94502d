#pragma once

#include "engines/AsrEngine.h"

#include <QHash>
#include <QString>
#include <memory>

// The recognition engines of the session controllers by engine type (0 system, 1 streaming
// dictation, 2 relay, 3 and 4 AIUI). A type without an engine gets one that reports failure at
// once, so that a session on it ends cleanly.
class AsrEngineLookup {
public:
    AsrEngineLookup();
    ~AsrEngineLookup();

    // The engine is not owned and must outlive the lookup.
    void setEngine(qint64 type, AsrEngine *engine);
    // Never null. Types other than 0, 1 and 2 are the AIUI engine's.
    AsrEngine *engineForType(qint64 type) const;

    static qint64 normalizedType(qint64 type);

private:
    QHash<qint64, AsrEngine *> m_engines;
    mutable QHash<qint64, std::shared_ptr<AsrEngine>> m_missing; // made on first use
};
