// The system database has no computed reals, directions, positions or
// orientations.
#include <algorithm>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_sys/system_family.h"

namespace krv {

void SYSPRE(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float> /*values*/, int32_t& count, bool& found,
            int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void SYSPDI(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> /*value*/, bool& found,
            int32_t& status) {
    pseudo_not_served(found, status);
}

void SYSPPO(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> value, bool& found,
            int32_t& status) {
    std::fill(value.begin(), value.end(), 0.0F);
    pseudo_not_served(found, status);
}

void SYSPOR(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> /*value*/, bool& found,
            int32_t& status) {
    pseudo_not_served(found, status);
}

}  // namespace krv
