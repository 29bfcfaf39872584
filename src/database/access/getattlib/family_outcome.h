#pragma once
// The ends of a family routine's branches, as the contract of
// pseudo_dispatch.h has them: a status always comes with found false, and a
// refused qualifier (208, and 209 for the reals) names the attribute and the
// qualifier as name inserts 1 and 2.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "database/access/getattlib/getter_statuses.h"

namespace krv {

inline void pseudo_fail(int32_t code, bool& found, int32_t& status) {
    found = false;
    status = code;
}

inline void pseudo_not_served(bool& found, int32_t& status) {
    pseudo_fail(getter_status::not_answered, found, status);
}

// Found false whenever the status is not 0; the qualifier inserts on 208
// (and on 209 when the family's reals ask for it).
void pseudo_finish(int32_t attribute, int32_t qualifier, bool reals, bool& found, int32_t& status);

// A text row's answer, one character a word: too_small, with nothing
// written and length 0, when the getter's room cannot hold it.
inline int32_t pseudo_text(std::string_view text, std::span<int32_t> room, int32_t& length) {
    length = 0;
    if (text.size() > room.size()) return getter_status::too_small;
    std::transform(text.begin(), text.end(), room.begin(),
                   [](char c) { return static_cast<int32_t>(static_cast<unsigned char>(c)); });
    length = static_cast<int32_t>(text.size());
    return 0;
}

}  // namespace krv
