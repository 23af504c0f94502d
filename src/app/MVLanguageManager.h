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
    uint audioLanguageIndex() const { return m_audioLanguageIndex; }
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

    // text in this manager's interface language
    QString localizedString(const QString &text) const;

private:
    void userDefaultSave(const char *key, uint value);
    uint loadIndex(const char *key, uint defaultValue, qsizetype tableSize = -1) const;
    QStringList localizedLabels(const char *const *labels, qsizetype count) const;

    QSettings &m_store;
    uint m_uiLanguageIndex = 0;
    uint m_audioLanguageIndex = 0;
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
