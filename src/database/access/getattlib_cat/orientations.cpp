// The catalogue database has no computed orientations.
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_cat/catalogue_family.h"

namespace krv {

void CATPOR(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/, GetterElement /*wrt*/,
            int32_t /*wrt_type*/, std::span<float, 3> /*value*/, bool& found, int32_t& status) {
    pseudo_not_served(found, status);
}

}  // namespace krv
