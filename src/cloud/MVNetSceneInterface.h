#pragma once

#include "cloud/SceneServers.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// What a request to the maker's servers is made of and how its answer is read.
class MVNetSceneInterface {
public:
    // How the decoded answer becomes the result.
    enum ResultBackType {
        ResultWholeAnswer = 0,  // always a success with the whole answer
        ResultEnvelope = 1,     // code 0: the whole answer
        ResultEnvelopeData = 2, // code 0: the data field
        ResultSemantic = 4,     // code 0: the value of the first semantic parse
    };

    virtual ~MVNetSceneInterface() = default;

    virtual QString requestURL(const SceneServers &servers) const = 0;
    virtual QString httpMethod() const = 0;
    virtual QVariantMap requestHeader() const = 0;
    virtual QVariantMap requestParameters() const = 0;
    // A null buffer is no body.
    virtual QByteArray requestBody() const = 0;
    virtual int timeOutInterval() const = 0;
    virtual int resultBackType() const = 0;
    virtual QString resultCodeParsingField() const = 0;
    virtual QString resultMessageParsingField() const = 0;
    virtual QString resultDataOneFloorParsingField() const = 0;
    virtual QString resultDataTwoFloorParsingField() const = 0;
};
