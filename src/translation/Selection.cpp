#include "translation/Selection.h"

#include "platform/pasteboard/PrimarySelection.h"
#include "translation/BaiduTranslate.h"

void Selection::getText(const TextCallback &callback) const {
    // One byte past the limit: decoding a cut text never makes it shorter in UTF-8 (a cut
    // character becomes the three-byte replacement character), so the service still refuses it.
    m_selection.requestText(BaiduTranslate::kMaxTextBytes + 1, [callback](const QString &text, bool) {
        callback(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
    });
}
