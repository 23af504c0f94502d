#pragma once

#include "cloud/KPWSqliteTool.h"

#include <QJsonObject>
#include <QString>
#include <span>

// One voice command. Every field is text; a null string is a field without a value, which is
// not the same as an empty one (the database stores the first as NULL, the second as '').
class MVVoiceCommandItem {
public:
    // "folder", "file" or "website" for the user's own commands, "file" for my-apps commands.
    QString cmdType() const { return m_cmdType; }
    void setCmdType(const QString &cmdType) { m_cmdType = cmdType; }
    // Spoken word of a user's own or my-apps command.
    QString customCmd() const { return m_customCmd; }
    void setCustomCmd(const QString &customCmd) { m_customCmd = customCmd; }
    // Target: folder or file path, "file://" application address, or web address.
    QString customName() const { return m_customName; }
    void setCustomName(const QString &customName) { m_customName = customName; }
    // Spoken word of a common command.
    QString cmdWord() const { return m_cmdWord; }
    void setCmdWord(const QString &cmdWord) { m_cmdWord = cmdWord; }
    // A common command's execution text, kept as the server sent it.
    QString cmdExecute() const { return m_cmdExecute; }
    void setCmdExecute(const QString &cmdExecute) { m_cmdExecute = cmdExecute; }

    bool operator==(const MVVoiceCommandItem &other) const;

    // Keys equal the field names; fields without a value are left out.
    QJsonObject toJson() const;
    // Strings and numbers become the field's text; missing keys and other types leave it unset.
    static MVVoiceCommandItem fromJson(const QJsonObject &object);

    // The columns of the command tables, in this order.
    static std::span<const KPWSqliteTool::Property<MVVoiceCommandItem>> sqliteProperties();

private:
    QString m_cmdType;
    QString m_customCmd;
    QString m_customName;
    QString m_cmdWord;
    QString m_cmdExecute;
};
