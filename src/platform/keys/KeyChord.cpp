#include "platform/keys/KeyChord.h"

#include "platform/keys/MacKeyMap.h"

#include <QStringList>

QString KeyChord::toString() const {
    QStringList parts;
    for (const MacKeyMap::ModifierKey &m : MacKeyMap::modifierKeys()) {
        if (modifiers & m.modifier)
            parts << QString::fromLatin1(m.name);
    }
    const MacKeyMap::Key *key = MacKeyMap::keyForEvdev(evdevKey);
    parts << (key ? QString::fromLatin1(key->name) : QStringLiteral("key%1").arg(evdevKey));
    return parts.join(QLatin1Char('+'));
}
