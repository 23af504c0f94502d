/*
 * Maps engine types to the AsrEngine instances set for them. Types without a registered engine get
 * a cached placeholder from UnavailableAsrEngine, named after the engine.
 */
#include "session/AsrEngineLookup.h"

#include "session/UnavailableAsrEngine.h"

namespace {
const char *engineName(qint64 type) {
    switch (type) {
    case 0:
        return "the system engine";
    case 1:
        return "the streaming dictation engine";
    case 2:
        return "the relay engine";
    default:
        return "the AIUI engine";
    }
}
} // namespace

AsrEngineLookup::AsrEngineLookup() = default;
AsrEngineLookup::~AsrEngineLookup() = default;

qint64 AsrEngineLookup::normalizedType(qint64 type) {
    // Examples: 2 stays 2, while 4 and -1 both become 3, so they share the AIUI slot.
    return type == 0 || type == 1 || type == 2 ? type : 3;
}

void AsrEngineLookup::setEngine(qint64 type, AsrEngine *engine) {
    m_engines.insert(normalizedType(type), engine);
}

AsrEngine *AsrEngineLookup::engineForType(qint64 type) const {
    const qint64 key = normalizedType(type);
    // A null engine given to setEngine counts as missing and falls through to the placeholder.
    if (AsrEngine *engine = m_engines.value(key))
        return engine;
    // One placeholder is made per normalized type and reused, so repeated lookups return the same
    // pointer; m_missing is mutable because this method is const.
    std::shared_ptr<AsrEngine> &missing = m_missing[key];
    if (!missing)
        missing = std::make_shared<UnavailableAsrEngine>(QString::fromLatin1(engineName(key)));
    return missing.get();
}
