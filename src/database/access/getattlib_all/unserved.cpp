// Reals, positions, directions and orientations: the family of every
// database type serves none. A position comes back as the zero vector, so
// that the getter tries no other source and reports 201.
#include <algorithm>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_all/all_types_family.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void GALPRE(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*companion*/, std::span<float> /*values*/, int32_t& count, bool& found,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_all/GALPRE");
    count = 0;
    pseudo_not_served(found, status);
}

void GALPDI(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*companion*/, std::span<float, 3> value, bool& found,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_all/GALPDI");
    std::fill(value.begin(), value.end(), 0.0F);
    pseudo_not_served(found, status);
}

void GALPPO(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*companion*/, std::span<float, 3> value, bool& found,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_all/GALPPO");
    std::fill(value.begin(), value.end(), 0.0F);
    pseudo_not_served(found, status);
}

void GALPOR(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*companion*/, std::span<float, 3> value, bool& found,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_all/GALPOR");
    std::fill(value.begin(), value.end(), 0.0F);
    pseudo_not_served(found, status);
}

}  // namespace krv
