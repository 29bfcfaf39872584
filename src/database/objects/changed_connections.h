#pragma once
// The connections that changed in the current extract: of one element, or
// of the modified elements of its hierarchy, appended (reference, type) to a
// memory-area list.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// All changed connections, those that need no claim and those that need one.
enum class ConnectionKind { all, no_claim, claim };

class DB_ChangedConnections {
public:
    // The element's changed connections of the kind; with recursive false
    // the element's own only (the form with the false flag).
    static void extractChangedConnectionsRecursive(std::span<const int32_t, 2> element, ConnectionKind kind,
                                                   bool recursive, int32_t list, int32_t& count);
};

class DB_Utils {
public:
    // The modified elements of the element's hierarchy, appended to the list.
    static void extractModified(std::span<const int32_t, 2> element, int32_t list, int32_t& count);
};

}  // namespace krv
