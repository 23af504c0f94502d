/*
 * Builds a translation failure from a type, a message and the request. Its text is composed from a
 * fixed text per type plus the message. The three description methods share compose and differ
 * only in the function applied to each part: unchanged, the interface language, or a given
 * language code.
 */
#include "translation/TranslateError.h"

#include "app/XLTLocalizedString.h"

namespace {
struct FixedText {
    int type;
    const char *text;
};
constexpr FixedText kFixedTexts[] = {
    {TranslateError::TypeParameter, QT_TRANSLATE_NOOP("XLTLocalizedString", "参数异常")},
    {TranslateError::TypeNetwork, QT_TRANSLATE_NOOP("XLTLocalizedString", "网络请求失败")},
    {TranslateError::TypeNotConfigured, QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译服务未设置")},
};
const char *const kUnknownError = QT_TRANSLATE_NOOP("XLTLocalizedString", "未知错误");

// A type without an entry gives an empty string, which compose treats as having no fixed text.
QString fixedText(int type) {
    for (const FixedText &fixed : kFixedTexts) {
        if (fixed.type == type)
            return QString::fromUtf8(fixed.text);
    }
    return QString();
}

QString unchanged(const QString &text) {
    return text;
}

QString localized(const QString &text) {
    return XLTLocalizedString::xltAppLocalizedString(text);
}
} // namespace

TranslateError TranslateError::errorWithType(int type, const QString &message, const QString &request) {
    TranslateError error;
    error.m_code = type;
    error.m_message = message;
    error.m_request = request;
    return error;
}

QString TranslateError::compose(const std::function<QString(const QString &)> &localize) const {
    const QString fixed = fixedText(m_code);
    if (!m_message.isEmpty()) {
        // Reasons of the request manager are keys of the string tables; a service's own words
        // are not, and stay as they are.
        const QString message = localize(m_message);
        // Each part passes through localize separately before the two are joined by a colon and a
        // space. A TypeParameter error with message m therefore reads as the parameter text, a
        // colon, then m.
        return fixed.isEmpty() ? message : QStringLiteral("%1: %2").arg(localize(fixed), message);
    }
    if (!fixed.isEmpty())
        return localize(fixed);
    return localize(QString::fromUtf8(kUnknownError));
}

QString TranslateError::description() const {
    return compose(unchanged);
}

QString TranslateError::localizedDescription() const {
    return compose(localized);
}

QString TranslateError::localizedDescription(const QString &languageCode) const {
    return compose([&languageCode](const QString &text) {
        return XLTLocalizedString::localizedString(text, languageCode);
    });
}
