#pragma once
// Claim table pages that other processes change in place in a file: their
// in-core copies are dropped so that the next reads come from the file.
#include <cstdint>

namespace krv {

// Drops every in-core claim table page of file (dbno, extno) numbered first
// to last; a locked one fails with 508.
bool db5_drop_claim_pages(int32_t dbno, int32_t extno, int32_t first, int32_t last);

}  // namespace krv
