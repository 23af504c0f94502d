/*
 * Each named constructor sets the kind and only the members that kind uses; the others keep their
 * defaults, so code() is 0 for values and texts.
 */
#include "cloud/SceneResult.h"

SceneResult SceneResult::value(const QJsonValue &value) {
    SceneResult result;
    result.m_kind = Kind::Value;
    result.m_value = value;
    return result;
}

SceneResult SceneResult::error(const QString &domain, qint64 code) {
    SceneResult result;
    result.m_kind = Kind::Error;
    result.m_message = domain;
    result.m_code = code;
    return result;
}

SceneResult SceneResult::text(const QString &text) {
    SceneResult result;
    result.m_kind = Kind::Text;
    result.m_message = text;
    return result;
}
