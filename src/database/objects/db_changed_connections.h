#pragma once
// The connections of elements changed since the comparison point, of every
// kind, of those that need no claim to change and of those that need one.
// Implemented in pending.cpp.
#include <vector>

#include "database/objects/db_element.h"

class DB_ChangedConnections {
public:
    enum class Kind { all, noclaim, claim };

    // The changed connections of the elements of the kind, appended to
    // connected; with recursive those of the elements below them too.
    static void extractChangedConnectionsRecursive(const std::vector<DB_Element>& elements, Kind kind,
                                                   bool recursive, std::vector<DB_Element>& connected);
};
