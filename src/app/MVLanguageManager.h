#pragma once

#include "app/LanguageModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class NotificationCenter;
class QSettings;

// The fixed vocabularies the user chooses from (interface, recognition and translation
// languages, M-key functions, search engines, feedback device types), the persisted choice in
// each, and which recognition engine's language code is wanted. Main thread only.
class MVLanguageManager : public QObject {
    Q_OBJECT
public:
    static MVLanguageManager &sharedMVLanguageManager();

    // store: where the choices persist (written through and synced on every set);
    // initialUiLanguageIndex: the interface language of a first start, asked only when no
    // stored one exists.
    MVLanguageManager(QSettings &store, std::function<int()> initialUiLanguageIndex,
                      NotificationCenter &center, QObject *parent = nullptr);

    // Persisted choices. Stored key names are part of the preferences file.
    static constexpr const char *kUiLanguageIndexKey = "uiLanguageIndexKey";
    static constexpr const char *kAudioLanguageIndexKey = "audioLanguageIndexKey";
    static constexpr const char *kToLanguageIndexKey = "toLanguageIndexKey";
    static constexpr const char *kSearchEngineKey = "MV_Search_Engine_Key";
    static constexpr const char *kMKeyFunctionKey = "MV_MKey_Fuction_Key";
    static constexpr const char *kCopyCmdIndexKey = "copyCmdIndexKey";

    uint uiLanguageIndex() const { return m_uiLanguageIndex; }
    // The stored choice; before the user made one, the first-start choice, worked out afresh on
    // every read so that a later change of locale or configuration still applies.
    uint audioLanguageIndex() const;
    uint toLanguageIndex() const { return m_toLanguageIndex; }
    uint searchEngineTag() const { return m_searchEngineTag; }
    uint mKeyIndex() const { return m_mKeyIndex; }
    uint copyCmdIndex() const { return m_copyCmdIndex; }
    int asrLanguageType() const { return m_asrLanguageType; }

    void setUiLanguageIndex(uint index);
    void setAudioLanguageIndex(uint index);
    void setToLanguageIndex(uint index);
    void setSearchEngineTag(uint tag);
    void setMKeyIndex(uint index);
    void setCopyCmdIndex(uint index);
    void setAsrLanguageType(int type);

    // Rebuilt on every read, so they follow the current interface language.
    QStringList uiLanguageArray();
    QStringList asrLanguageArray();
    QStringList toLanguageArray();
    // Localized on first read, then kept.
    QStringList mKeyArray();
    QStringList searchEngineArray();
    QStringList deviceTypeArray();

    // Rows with the keys "title" (Chinese name) and "code" (string-table code).
    QList<QVariantMap> getUILanguageDicList() const;
    QList<LanguageModel> audioAsrArray() const;
    QList<LanguageModel> baiduTranslateArray() const;

    QString readUILanguageCode() const;
    QString readAudioLanguageCode() const;
    QString readToLanguageCode() const;
    QString readAudioLanguageName();
    QString readToLanguageName();

    void initLanguageArray();

    // Whether some engine, cloud or offline, can recognise the row of the recognition table.
    using RecognitionServed = std::function<bool(uint index)>;
    // Until the user chooses a recognition language: 简体中文 when it is served, else the row of
    // the system's language when that one is served, else 简体中文. Without served, 简体中文.
    // environment: how the system's language is read (XLTLocalizedString::processEnvironment
    // when unset).
    void setFirstStartRecognition(RecognitionServed served,
                                  std::function<QString(const char *name)> environment = {});
    // The row of the recognition table for a language tag ("en-US", "fil"), -1 when none.
    static int recognitionRowForLanguage(const QString &languageTag);

    // text in this manager's interface language
    QString localizedString(const QString &text) const;

private:
    void userDefaultSave(const char *key, uint value);
    uint loadIndex(const char *key, uint defaultValue, qsizetype tableSize = -1) const;
    QStringList localizedLabels(const char *const *labels, qsizetype count) const;

    QSettings &m_store;
    uint m_uiLanguageIndex = 0;
    uint m_audioLanguageIndex = 0;
    bool m_audioLanguageChosen = false;
    RecognitionServed m_recognitionServed;
    std::function<QString(const char *name)> m_environment;
    uint m_toLanguageIndex = 0;
    uint m_searchEngineTag = 0;
    uint m_mKeyIndex = 0;
    uint m_copyCmdIndex = 0;
    int m_asrLanguageType = 0;

    QStringList m_uiLanguageArray;
    QStringList m_asrLanguageArray;
    QStringList m_toLanguageArray;
    QStringList m_mKeyArray;
    QStringList m_searchEngineArray;
    QStringList m_deviceTypeArray;
    bool m_mKeyArrayBuilt = false;
    bool m_searchEngineArrayBuilt = false;
    bool m_deviceTypeArrayBuilt = false;
};
