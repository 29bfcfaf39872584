#include "database/access/getattlib/unserved_slots.h"

#include <algorithm>

#include "database/access/getattlib/family_outcome.h"

namespace krv {

void unserved_values(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
                     std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void unserved_reals(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
                    GetterElement /*wrt*/, int32_t /*companion*/, std::span<float> /*values*/, int32_t& count,
                    bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void unserved_text(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
                   std::span<int32_t> /*text*/, int32_t& length, bool& found, int32_t& status) {
    length = 0;
    pseudo_not_served(found, status);
}

void unserved_three(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
                    GetterElement /*wrt*/, int32_t /*companion*/, std::span<float, 3> /*value*/, bool& found,
                    int32_t& status) {
    pseudo_not_served(found, status);
}

void unserved_position(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
                       GetterElement /*wrt*/, int32_t /*companion*/, std::span<float, 3> value, bool& found,
                       int32_t& status) {
    std::fill(value.begin(), value.end(), 0.0F);
    pseudo_not_served(found, status);
}

void unserved_list(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
                   int32_t /*list*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

}  // namespace krv
