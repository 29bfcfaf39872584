// The identified-element lists of modelling elements: none answered yet.
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_krv/modelling_family.h"

namespace krv {

void KRVPID(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/, int32_t /*list*/,
            int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

}  // namespace krv
