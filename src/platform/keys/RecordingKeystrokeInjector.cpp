#include "platform/keys/RecordingKeystrokeInjector.h"

QStringList RecordingKeystrokeInjector::typedNames() const {
    QStringList names;
    for (const KeyChord &chord : m_typed)
        names << chord.toString();
    return names;
}

bool RecordingKeystrokeInjector::typeChord(const KeyChord &chord) {
    m_typed << chord;
    return true;
}
