/*
 * Paints the indicator's images on demand and keeps each painted pixmap in a function-local cache
 * keyed by name. A name found among the key colours gets a filled circle with a white microphone.
 * A "level_N" name gets N lit bars counted from the bottom. Any other name yields a null pixmap,
 * which is not cached, so it is looked up again on every call.
 */
#include "session/SpeechViewImages.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {
// Number of bars in a level image, and also the largest N accepted in "level_N".
constexpr int kLevelSteps = 8;

// One colour per key kind, so the user tells typing, command and translation apart at a glance.
const QHash<QString, QColor> &keyColours() {
    static const QHash<QString, QColor> colours = {
        {QStringLiteral("SpeechLeft"), QColor(0x2f, 0x7c, 0xf6)},
        {QStringLiteral("SpeechLeft1"), QColor(0x1f, 0xa3, 0x66)},
        {QStringLiteral("SpeechLeft2"), QColor(0xf0, 0x8a, 0x24)},
    };
    return colours;
}

QPixmap paintKeyImage(const QColor &colour) {
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(4, 4, 32, 32));
    // A microphone: capsule, cradle and stand.
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(16, 10, 8, 14), 4, 4);
    QPen pen(Qt::white, 2);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(13, 14, 14, 14), 200 * 16, 140 * 16);
    painter.drawLine(QPointF(20, 28), QPointF(20, 31));
    return pixmap;
}

QPixmap paintLevelImage(int filled) {
    QPixmap pixmap(12, 40);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    const qreal step = 40.0 / kLevelSteps;
    for (int i = 0; i < kLevelSteps; ++i) {
        painter.setBrush(i < filled ? QColor(0x2f, 0x7c, 0xf6) : QColor(0xe3, 0xe6, 0xeb));
        // Each bar sits in a 5-pixel slot, since step is 40 / 8, with a 1-pixel gap above and
        // below. Bar 0 spans y 36 to 39 and bar 7 spans y 1 to 4.
        painter.drawRect(QRectF(3, 40 - (i + 1) * step + 1, 6, step - 2));
    }
    return pixmap;
}
} // namespace

QPixmap SpeechViewImages::image(const QString &name) {
    static QHash<QString, QPixmap> cache;
    if (const auto it = cache.constFind(name); it != cache.constEnd())
        return *it;
    QPixmap pixmap;
    if (const auto colour = keyColours().constFind(name); colour != keyColours().constEnd()) {
        pixmap = paintKeyImage(*colour);
    } else if (name.startsWith(QLatin1String("level_"))) {
        bool ok = false;
        // Reads the text after the 6-character prefix: "level_3" gives 3, while "level_x" or
        // "level_9" fail the checks and leave the pixmap null.
        const int level = name.mid(6).toInt(&ok);
        if (ok && level >= 0 && level <= kLevelSteps)
            pixmap = paintLevelImage(level);
    }
    if (!pixmap.isNull())
        cache.insert(name, pixmap);
    return pixmap;
}
