#pragma once

#include <QString>

// Base addresses of the maker's two servers ("http://host[:port]", no trailing slash).
struct SceneServers {
    QString apiServer;
    QString semanticServer;
};
