// The query of the reference-pair table.
#include <algorithm>

#include "database/changes/connection_table.h"
#include "database/dictionary/connection_pairs.h"

namespace krv {

bool LOOKUP(int32_t type, int32_t attribute, int32_t partner, int32_t back, int32_t capacity,
            std::span<int32_t> back_attributes, int32_t& count) {
    count = 0;
    // A negative capacity counts as 0 and the span's own size caps it too: capacity 5 with a span
    // of 3 gives a room of 3.
    const auto room = static_cast<int32_t>(
        std::min<std::size_t>(back_attributes.size(), static_cast<std::size_t>(std::max(capacity, 0))));
    bool matched = false;
    for (const ConnectionPair& row : connection_pairs) {
        // A partner of 0 accepts any partner; type and attribute must be equal.
        if (row.type != type || row.attribute != attribute || (partner != 0 && row.partner != partner)) continue;
        matched = true;
        // A nonzero back stops at its first row, while 0 gathers values in table order until the
        // room is full.
        if (back != 0) {
            if (row.back != back) continue;
            if (room > 0) back_attributes[count++] = row.back;
            break;
        }
        if (count >= room) break;
        back_attributes[count++] = row.back;
    }
    return matched;
}

}  // namespace krv
