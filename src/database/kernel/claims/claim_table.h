#pragma once
// Claim tables as the claim operations read them: entries walked in key
// order, and the pages that other processes change in place in a file,
// whose in-core copies are dropped so that the next reads come from it.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace krv {

// Drops every in-core claim table page of file (dbno, extno) numbered first
// to last; a locked one fails with 508.
bool db5_drop_claim_pages(int32_t dbno, int32_t extno, int32_t first, int32_t last);

// What the walk is told of each entry: its key and data (which visit may
// change before it writes them back), and whether to stop after it.
struct Db5ClaimEntry {
    std::array<int32_t, 2> key{};
    std::array<int32_t, 2> data{};
    bool stop = false;
};

// Calls visit for each entry of the claim table of the current block of
// dbno from the first key not below from, in key order, until visit fails
// or stops the walk or the table ends. keep 1: the walk goes on over
// changes that visit makes to the table.
bool db5_walk_claim_table(int32_t dbno, std::span<const int32_t, 2> from, int32_t keep,
                          const std::function<bool(Db5ClaimEntry&)>& visit);

}  // namespace krv
