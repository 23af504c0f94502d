#pragma once

#include <QPixmap>
#include <QString>

// The indicator's images, painted on first use: "SpeechLeft" (typing), "SpeechLeft1" (command),
// "SpeechLeft2" (translation), each 40 × 40, and the level bars "level_0" to "level_8", 12 × 40.
namespace SpeechViewImages {
// A null pixmap for an unknown name.
QPixmap image(const QString &name);
} // namespace SpeechViewImages
