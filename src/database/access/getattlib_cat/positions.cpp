// The catalogue database has no computed positions: the position is zero.
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_cat/catalogue_family.h"

namespace krv {

void CATPPO(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> value, bool& found, int32_t& status) {
    value[0] = value[1] = value[2] = 0.0F;
    pseudo_not_served(found, status);
}

}  // namespace krv
