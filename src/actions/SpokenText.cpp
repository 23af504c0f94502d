/*
 * Normalises recognised text: a whole utterance that names a punctuation mark becomes that mark,
 * and symbols are trimmed from both ends of a command.
 */
#include "actions/SpokenText.h"

#include "app/MVUserInfoData.h"

namespace {

struct PunctuationName {
    const char *spoken;
    const char *mark;
};

constexpr PunctuationName kPunctuationNames[] = {
    {"逗号", "，"}, {"句号", "。"}, {"问号", "？"}, {"感叹号", "！"},
    {"顿号", "、"}, {"分号", "；"}, {"冒号", "："}, {"省略号", "......"},
};

// Removed from both ends of a spoken command.
const QString kTrimmedCharacters = QStringLiteral("。?？.@／：；（）¥「」＂、[]{}#%-*+=_\\|~＜＞$€^•'&()\"");

} // namespace

QString SpokenText::puncMapByPuncStr(const QString &text) {
    return puncMapByPuncStr(text, MVUserInfoData::sharedMVUserInfoData()->sprtPuncSwitch());
}

QString SpokenText::puncMapByPuncStr(const QString &text, bool sprtPuncSwitch) {
    if (sprtPuncSwitch)
        return text;
    // Only whole-text equality counts; a name inside a longer sentence is left as it is.
    for (const PunctuationName &name : kPunctuationNames) {
        if (text == QString::fromUtf8(name.spoken))
            return QString::fromUtf8(name.mark);
    }
    return text;
}

QString SpokenText::deleteCharacters(const QString &text) {
    if (text.isEmpty())
        return QString();
    qsizetype begin = 0;
    qsizetype end = text.size();
    // E.g. "#open?" loses the "#" and the "?" to give "open", while "a-b" keeps its inner hyphen;
    // the begin < end bound makes an all-symbol text end as an empty result.
    while (begin < end && kTrimmedCharacters.contains(text.at(begin)))
        ++begin;
    while (end > begin && kTrimmedCharacters.contains(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}
