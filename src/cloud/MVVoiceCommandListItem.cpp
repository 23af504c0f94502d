/*
 * Reads a command-list answer all or nothing: the first element that is not an object stops the
 * reading, so a partial list is never returned.
 */
#include "cloud/MVVoiceCommandListItem.h"

#include <QJsonArray>
#include <QJsonObject>

std::optional<MVVoiceCommandListItem> MVVoiceCommandListItem::fromJson(const QJsonValue &answer,
                                                                       QString *problem) {
    // Writes the reason only when the caller passed a place for it, and always yields the unset
    // result.
    const auto refuse = [problem](const char *why) -> std::optional<MVVoiceCommandListItem> {
        if (problem)
            *problem = QString::fromLatin1(why);
        return std::nullopt;
    };
    if (!answer.isObject())
        return refuse("the answer is not an object");
    const QJsonValue data = answer.toObject().value(QLatin1String("data"));
    if (!data.isArray())
        return refuse("\"data\" is not an array");
    QList<MVVoiceCommandItem> items;
    // An empty array gives a list with no commands, which still counts as a success.
    for (const QJsonValue &element : data.toArray()) {
        if (!element.isObject())
            return refuse("\"data\" holds an element that is not an object");
        items.append(MVVoiceCommandItem::fromJson(element.toObject()));
    }
    MVVoiceCommandListItem list;
    list.setData(items);
    return list;
}
