#include "platform/keys/RecordingKeystrokeInjector.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcKeys, "tarvo.platform")
}

QStringList RecordingKeystrokeInjector::typedNames() const {
    QStringList names;
    for (const KeyChord &chord : m_typed)
        names << chord.toString();
    return names;
}

bool RecordingKeystrokeInjector::typeChord(const KeyChord &chord) {
    qCInfo(lcKeys) << "would type" << chord.toString();
    m_typed << chord;
    return true;
}
