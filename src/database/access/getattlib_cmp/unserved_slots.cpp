// The comparator database has no computed references, logicals, integers,
// words, directions, positions, identified elements or orientations.
#include <algorithm>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_cmp/comparator_family.h"

namespace krv {

void CMPPRF(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void CMPPLO(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void CMPPIN(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void CMPPWD(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void CMPPDI(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> /*value*/, bool& found,
            int32_t& status) {
    pseudo_not_served(found, status);
}

void CMPPPO(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> value, bool& found,
            int32_t& status) {
    std::fill(value.begin(), value.end(), 0.0F);
    pseudo_not_served(found, status);
}

void CMPPID(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            int32_t /*list*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void CMPPOR(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> /*value*/, bool& found,
            int32_t& status) {
    pseudo_not_served(found, status);
}

}  // namespace krv
