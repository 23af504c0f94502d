#pragma once

#include "cloud/MVVoiceCommandItem.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The answer of the command-list requests: "data", an array of command records.
class MVVoiceCommandListItem {
public:
    QList<MVVoiceCommandItem> data() const { return m_data; }
    void setData(const QList<MVVoiceCommandItem> &data) { m_data = data; }

    // Unset, with the reason in `problem`, when the answer is not an object, its "data" is not
    // an array, or an element is not an object: such an answer must not replace a good list.
    static std::optional<MVVoiceCommandListItem> fromJson(const QJsonValue &answer,
                                                          QString *problem = nullptr);

private:
    QList<MVVoiceCommandItem> m_data;
};
