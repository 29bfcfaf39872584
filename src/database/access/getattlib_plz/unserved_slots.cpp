// The multi-location database has no computed logicals, reals, integers, words,
// directions, positions or orientations.
#include <algorithm>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_plz/location_family.h"

namespace krv {

void PLZPLO(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void PLZPRE(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float> /*values*/, int32_t& count, bool& found,
            int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void PLZPIN(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void PLZPWD(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void PLZPDI(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> /*value*/, bool& found,
            int32_t& status) {
    pseudo_not_served(found, status);
}

void PLZPPO(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> value, bool& found,
            int32_t& status) {
    std::fill(value.begin(), value.end(), 0.0F);
    pseudo_not_served(found, status);
}

void PLZPOR(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> /*value*/, bool& found,
            int32_t& status) {
    pseudo_not_served(found, status);
}

}  // namespace krv
