#pragma once

#include "cloud/SceneResult.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <optional>

class MVNetSceneInterface;

// Turns a server answer into the outcome a scene prescribes: first the transport checks of
// the JSON answer decoder (status, content type, JSON), then the scene's result reading type.
// Kept apart from the network so that bad answers can be fed to it directly.
class SceneAnswerReader {
public:
    // Error codes of the checks made here rather than by the network stack.
    enum ErrorCode : qint64 {
        EmptyAnswer = -2,     // domain "系统错误"
        MalformedAnswer = -3, // valid JSON, but not the shape the scene reads
        BadRequest = -1000,   // the request could not be built
        UnacceptableContentType = -1016,
        AnswerTooLarge = -1103,
        UndecodableAnswer = 3840,
    };

    // How a scene reads its answer, taken from the scene when the request is sent.
    struct Rules {
        int resultBackType = 2;
        QString codeField;
        QString messageField;
        QString dataOneFloorField;
        QString dataTwoFloorField;

        static Rules fromScene(const MVNetSceneInterface &scene);
    };

    struct Decoded {
        std::optional<SceneResult> transportError;
        // Unset when the answer was empty.
        std::optional<QJsonValue> answer;
    };

    // The JSON answer decoder: a status outside 200 to 299, a non-empty body of a content
    // type other than JSON, plain text or HTML, or a body that is not JSON is an error.
    static Decoded decode(int httpStatus, const QString &contentType, const QByteArray &body);

    // Applies the result reading type to a decoded answer (unset: empty answer).
    static std::pair<bool, SceneResult> read(const std::optional<QJsonValue> &answer, const Rules &rules);

    // The integer value of an answer's code field, the way the server's clients have always
    // read it: absent or null is 0, text is read up to its first non-digit. Unset when the
    // field holds an array or an object.
    static std::optional<qint64> codeValue(const QJsonValue &field);
};
