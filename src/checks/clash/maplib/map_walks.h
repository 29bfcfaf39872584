#pragma once
// The walks of the spatial map over the model: the MDB's model and catalogue
// databases in MDB order, the members below the current element depth first,
// and the spatial-map class of a type. Every walk is bounded as the
// navigation toolkit's are, so that a database whose owners form a cycle
// cannot hang a save or a query.
// Implemented in map_walks.cpp.
#include <cstdint>
#include <functional>
#include <vector>

namespace krv {

inline constexpr int32_t kModelDatabaseType = 1;
inline constexpr int32_t kCatalogueDatabaseType = 2;

// The numbers of the usable databases of the type, in MDB order.
std::vector<int32_t> mdb_databases_of_type(int32_t type);
// The spatial-map class of a type; 0 when it cannot be read.
int32_t map_class(int32_t type);
// Whether the class could be read at all.
bool map_class_known(int32_t type, int32_t& value);

// Climbs from the current element to the world of its database; false,
// with nothing moved, when the owners end before it.
bool go_to_world_here();

// What a walk does at a member it visits (current then): descend below it,
// pass below it, or end the whole walk.
enum class WalkStep { descend, skip, stop };
// Visits every member below the current element, depth first in member
// order, each current while it is visited; the current element is the same
// again afterwards. Kernel errors met are cleared.
void walk_members(const std::function<WalkStep(int32_t type)>& visit);

}  // namespace krv
