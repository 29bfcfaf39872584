#pragma once
// The claim lists of a multiwrite database as a save sees them: refreshed
// from the file before a save merges, and checked against the session the
// save builds on. Answer true on success, false with the kernel error set.
// Stand-ins in pending.cpp until claims are built.
#include <cstdint>

namespace krv {

bool db5_refresh_claim_list(int32_t dbno);
bool db5_validate_claim_lists(int32_t dbno, int32_t extno, int32_t sesno);

}  // namespace krv
