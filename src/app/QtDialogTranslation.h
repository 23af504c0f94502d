#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <memory>

class MVLanguageManager;
class NotificationCenter;
class QTranslator;

// Qt's own texts (the buttons of message boxes, the colour and file choosers) in the interface
// language, from the Qt translations the system installs. Follows every change of the
// interface language; a language Qt has no translation for leaves Qt's texts in English.
class QtDialogTranslation : public QObject {
    Q_OBJECT
public:
    // directory: where the qtbase_<locale>.qm files are; by default Qt's own translations.
    QtDialogTranslation(MVLanguageManager &languages, NotificationCenter &center,
                        QString directory = defaultDirectory(), QObject *parent = nullptr);
    ~QtDialogTranslation() override;

    static QString defaultDirectory();
    // The locale whose Qt translation fits an interface-language code ("de", "zh-Hant").
    static QLocale localeFor(const QString &interfaceLanguageCode);

    // Installs the translation of the current interface language in place of the previous one.
    void apply();
    // The file installed now, empty when Qt's texts are in English.
    QString loadedFile() const;

private:
    MVLanguageManager &m_languages;
    NotificationCenter &m_center;
    QString m_directory;
    std::unique_ptr<QTranslator> m_translator;
};
