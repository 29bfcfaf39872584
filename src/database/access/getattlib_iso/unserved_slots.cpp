// The spooling database answers no computed words, texts, directions or
// orientations here.
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_iso/spool_family.h"

namespace krv {

void ISOPWD(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    pseudo_not_served(found, status);
}

void ISOPTX(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*text*/, int32_t& length, bool& found, int32_t& status) {
    length = 0;
    pseudo_not_served(found, status);
}

void ISOPDI(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> /*value*/, bool& found,
            int32_t& status) {
    pseudo_not_served(found, status);
}

void ISOPOR(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> /*value*/, bool& found,
            int32_t& status) {
    pseudo_not_served(found, status);
}

}  // namespace krv
