/*
 * Gives googletest a printer so failing QJsonValue comparisons show compact JSON text.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <ostream>

// Lets failed expectations show JSON values as text.
inline void PrintTo(const QJsonValue &value, std::ostream *out) {
    if (value.isObject())
        *out << QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
    else if (value.isArray())
        *out << QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
    else if (value.isUndefined())
        *out << "undefined";
    else
        *out << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}
