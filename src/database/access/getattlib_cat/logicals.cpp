// The catalogue database has no computed logicals.
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_cat/catalogue_family.h"

namespace krv {

void CATPLO(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/, std::span<int32_t> /*values*/,
            int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

}  // namespace krv
