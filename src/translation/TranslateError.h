#pragma once

#include <QString>
#include <functional>

// A translation that could not be done. Its description is what the panel shows.
class TranslateError {
public:
    enum Type : int {
        // The request itself is wrong: empty or too long a text.
        TypeParameter = 0,
        // The service could not be reached or gave no usable answer.
        TypeNetwork = 1,
        // No account for the service is configured, so nothing is sent.
        TypeNotConfigured = 2,
    };

    static constexpr const char *kDomain = "com.lumetra.Glosso";

    // request: what was asked, kept for diagnostics.
    static TranslateError errorWithType(int type, const QString &message, const QString &request = {});

    int code() const { return m_code; }
    QString domain() const { return QString::fromLatin1(kDomain); }
    QString message() const { return m_message; }
    QString request() const { return m_request; }

    // "<fixed text>: <message>", the fixed text or the message alone when the other is empty,
    // "未知错误" when both are; in Chinese.
    QString description() const;
    // The same, in the interface language, or in the one of languageCode ("de", "zh-Hant").
    QString localizedDescription() const;
    QString localizedDescription(const QString &languageCode) const;

private:
    QString compose(const std::function<QString(const QString &)> &localize) const;

    int m_code = TypeParameter;
    QString m_message;
    QString m_request;
};
