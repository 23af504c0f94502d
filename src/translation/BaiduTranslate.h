#pragma once

#include "translation/Translate.h"

class MVHttpRequestManager;

// Translation through the Baidu general translation API, by the request manager's signed
// request. The source is always detected by the service.
class BaiduTranslate final : public Translate {
public:
    // The API accepts at most this many bytes of UTF-8 text per request.
    static constexpr qsizetype kMaxTextBytes = 6000;

    // http: sends the requests and must outlive this service; link: the service's web page.
    BaiduTranslate(MVHttpRequestManager &http, QString link);

    QString identifier() const override { return QStringLiteral("baidu"); }
    QString name() const override;
    QString link() const override { return m_link; }
    WQOrderedDictionary supportLanguagesDictionary() const override;
    // Empty, too long a text, or no account configured: the error comes before this returns.
    // Otherwise the completion runs later on the main thread.
    void translate(const QString &text, TranslateLanguage from, TranslateLanguage to,
                   Completion completion) override;

    // The code sent as the target: the language's own, or for "automatic" English when the text
    // is mostly Chinese characters and Simplified Chinese otherwise.
    QString targetCodeForText(const QString &text, TranslateLanguage to) const;

private:
    MVHttpRequestManager &m_http;
    QString m_link;
};
