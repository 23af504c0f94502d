/*
 * Turns a column value read from SQLite into property text, keeping SQL NULL apart from stored
 * empty text.
 */
#include "cloud/KPWSqliteTool.h"

QString KPWSqliteTool::columnText(const QVariant &value) {
    if (!value.isValid() || value.isNull())
        return QString();
    const QString text = value.toString();
    if (text.isNull() && value.typeId() == QMetaType::QString)
        return QString();
    return text.isNull() ? QStringLiteral("") : text;
}
