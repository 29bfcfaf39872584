// The transaction database has no computed references, logicals, reals,
// integers, words, directions, positions, identified elements or
// orientations.
#include <algorithm>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_tra/transaction_family.h"

namespace krv {

void TRAPRF(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void TRAPLO(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void TRAPRE(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float> /*values*/, int32_t& count, bool& found,
            int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void TRAPIN(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void TRAPWD(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void TRAPDI(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> /*value*/, bool& found,
            int32_t& status) {
    pseudo_not_served(found, status);
}

void TRAPPO(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> value, bool& found,
            int32_t& status) {
    std::fill(value.begin(), value.end(), 0.0F);
    pseudo_not_served(found, status);
}

void TRAPID(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            int32_t /*list*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void TRAPOR(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> /*value*/, bool& found,
            int32_t& status) {
    pseudo_not_served(found, status);
}

}  // namespace krv
