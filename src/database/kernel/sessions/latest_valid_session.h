#pragma once
// The newest session of a file that every file above it in its chain has
// saved what it rests on.
// Implemented in latest_valid_session.cpp.
#include <cstdint>

namespace krv {

// shared 1 reads the pages under a shared lock of their files.
bool db2_get_latest_valid_sesno(int32_t dbno, int32_t extno, int32_t shared, int32_t& sesno);

}  // namespace krv
