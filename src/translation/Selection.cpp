#include "translation/Selection.h"

#include "platform/pasteboard/PrimarySelection.h"

void Selection::getText(const TextCallback &callback) const {
    const QString text = m_selection.text();
    callback(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
}
