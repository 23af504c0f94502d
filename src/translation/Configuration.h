#pragma once

#include "translation/TranslateLanguage.h"

#include <QString>

class UserDefaults;

// The translation panel's settings, each stored in the preferences file as soon as it is set.
// Loading replaces a missing value, or one of the wrong type, by its default and stores that.
class Configuration {
public:
    static constexpr const char *kAutoCopyTranslateResultKey = "configuration_auto_copy_translate_result";
    static constexpr const char *kTranslateIdentifierKey = "configuration_translate_identifier";
    static constexpr const char *kFromKey = "configuration_from";
    static constexpr const char *kToKey = "configuration_to";
    static constexpr const char *kPinKey = "configuration_pin";
    static constexpr const char *kFoldKey = "configuration_fold";

    // Over the application's preferences, loaded once on first use.
    static Configuration *shared();

    // store must outlive this object.
    explicit Configuration(UserDefaults *store);

    bool autoCopyTranslateResult() const { return m_autoCopyTranslateResult; }
    void setAutoCopyTranslateResult(bool on);
    // Empty: none chosen.
    QString translateIdentifier() const { return m_translateIdentifier; }
    void setTranslateIdentifier(const QString &identifier);
    TranslateLanguage from() const { return m_from; }
    void setFrom(TranslateLanguage language);
    TranslateLanguage to() const { return m_to; }
    void setTo(TranslateLanguage language);
    bool isPin() const { return m_isPin; }
    void setIsPin(bool on);
    bool isFold() const { return m_isFold; }
    void setIsFold(bool on);

private:
    void load();
    bool readBool(const char *key);
    TranslateLanguage readLanguage(const char *key);

    UserDefaults *m_store;
    bool m_autoCopyTranslateResult = false;
    QString m_translateIdentifier;
    TranslateLanguage m_from = TranslateLanguageAuto;
    TranslateLanguage m_to = TranslateLanguageAuto;
    bool m_isPin = false;
    bool m_isFold = false;
};
