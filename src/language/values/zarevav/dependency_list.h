#pragma once
// The attributes the last position evaluation read: a scratch element of
// four words an entry (attribute, element reference, element type), kept
// until the next evaluation replaces it.
// Implemented in dependency_list.cpp.
#include <cstdint>

namespace krv::zarevav {

struct PositionDependencyRecord {
    int32_t list = 0;  // the kept scratch element, 0 for none
};
PositionDependencyRecord& position_dependencies();

// Keeps the list of an evaluation just ended, deleting the one kept before.
void keep_dependencies(int32_t list);

}  // namespace krv::zarevav
