#pragma once
// The earlier state of an element's database that a comparison or change
// listing compares with: from a stamp, an extract (-1 its parent), a session
// (-1 the latest) or a date. A session of 0 out means there is none.
// Implemented in dbmodlib/compared_state.cpp.
#include <cstdint>
#include <span>

namespace krv {

void DTLSES(std::span<const int32_t, 2> element, std::span<const int32_t, 4> date, int32_t session,
            std::span<const int32_t, 2> stamp, int32_t extract, bool date_given, int32_t& compared_session,
            int32_t& compared_extract);

}  // namespace krv
