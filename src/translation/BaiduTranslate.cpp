/*
 * Sends texts to a web translation service through the shared request manager and turns its
 * answers into a TranslateResult or a TranslateError. translate() first checks the text and the
 * account locally, calling the completion before it returns on failure. It then picks the target
 * with targetCodeForText and hands the request to the manager with two callbacks, each of which
 * calls the completion once. The language table feeds supportLanguagesDictionary, from which the
 * base class derives its look-ups.
 */
#include "translation/BaiduTranslate.h"

#include "app/XLTLocalizedString.h"
#include "cloud/MVHttpRequestManager.h"
#include "translation/TranslationLog.h"

namespace {
// These messages are only marked for the string tables and stay untranslated here.
// TranslateError's localized descriptions translate them when composing.
const char *const kEmptyText = QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译的文本为空");
const char *const kTextTooLong = QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译的文本超过6000字节");
const char *const kNoAccount =
    QT_TRANSLATE_NOOP("XLTLocalizedString", "请在services.ini中填写translate_appid和translate_secret");

// The service detects the source itself.
const QString kSourceCode = QStringLiteral("auto");

struct LanguageCode {
    TranslateLanguage language;
    const char *code;
};
// Entry 0 has an empty code. languageStringFromEnum finds it and returns an empty string, which
// targetCodeForText treats as no target.
constexpr LanguageCode kLanguageCodes[] = {
    {0, ""},     {1, "zh"},   {5, "en"},   {3, "yue"},  {2, "cht"},  {4, "wyw"},  {6, "jp"},   {7, "kor"},
    {8, "fra"},  {9, "spa"},  {10, "th"},  {11, "ara"}, {12, "ru"},  {13, "pt"},  {14, "de"},  {15, "it"},
    {16, "el"},  {17, "nl"},  {18, "pl"},  {19, "bul"}, {20, "est"}, {21, "dan"}, {22, "fin"}, {23, "cs"},
    {24, "rom"}, {25, "slo"}, {26, "swe"}, {27, "hu"},  {28, "vie"},
};
} // namespace

BaiduTranslate::BaiduTranslate(MVHttpRequestManager &http, QString link)
    : m_http(http), m_link(std::move(link)) {}

QString BaiduTranslate::name() const {
    return QStringLiteral("百度翻译");
}

WQOrderedDictionary BaiduTranslate::supportLanguagesDictionary() const {
    WQOrderedDictionary table;
    for (const LanguageCode &entry : kLanguageCodes)
        table.append({entry.language, QString::fromLatin1(entry.code)});
    return table;
}

QString BaiduTranslate::targetCodeForText(const QString &text, TranslateLanguage to) const {
    const QString code = languageStringFromEnum(to).value_or(QString());
    if (!code.isEmpty())
        return code;
    // The API has no automatic target: an empty one is refused.
    qsizetype han = 0;
    qsizetype letters = 0;
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han)
            ++han;
        else if (c.isLetter())
            ++letters;
    }
    return han > letters ? QStringLiteral("en") : QStringLiteral("zh");
}

void BaiduTranslate::translate(const QString &text, TranslateLanguage from, TranslateLanguage to,
                               Completion completion) {
    // Captures by reference because it is only called before translate returns.
    const auto fail = [&completion, &text](int type, const char *message) {
        completion(std::nullopt, TranslateError::errorWithType(type, QString::fromUtf8(message), text));
    };
    if (text.isEmpty())
        return fail(TranslateError::TypeParameter, kEmptyText);
    // The limit counts UTF-8 bytes, not characters: 2001 Han characters take 6003 bytes and are
    // refused.
    if (text.toUtf8().size() > kMaxTextBytes)
        return fail(TranslateError::TypeParameter, kTextTooLong);
    if (!m_http.translateService().isSetUp()) {
        qCWarning(lcTranslation) << "no translation account is configured; nothing sent";
        return fail(TranslateError::TypeNotConfigured, kNoAccount);
    }

    const QString target = targetCodeForText(text, to);
    qCInfo(lcTranslation).noquote() << "translating" << loggedText(text) << "to" << target;
    m_http.httpBaiduTranslateRequestWithQ(
        text, kSourceCode, target,
        [completion, text, from, to](const QString &translation) {
            TranslateResult result;
            result.text = text;
            result.from = from;
            result.to = to;
            result.normalResults = {translation};
            completion(result, std::nullopt);
        },
        [completion, text](const QString &error) {
            completion(std::nullopt, TranslateError::errorWithType(TranslateError::TypeNetwork, error, text));
        });
}
