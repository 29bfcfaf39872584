#pragma once
// The users recorded in a multiwrite master's bucket page.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Frees the bucket entries of the user (action 0 or 2) or records the
// reference reached in them (action 1), then counts the change in the header
// page; the header page is read afresh when drop_header is set.
bool db2_update_page1_userid_or_ref(int32_t database, int32_t extract,
                                    std::span<const int32_t, 2> reference, int32_t user_number,
                                    int32_t action, bool drop_header);

}  // namespace krv
