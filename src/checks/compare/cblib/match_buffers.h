#pragma once
// The match buffers.
// CBINIT, CBCALB, CBFREE and CBFIN are implemented in pending.cpp until
// this library is built: nothing is collected; a match record handed over
// is released (its six lists, each chunk graph it names once, then the
// record).
#include <cstdint>
#include <span>

namespace krv {

// Starts the buffers: nothing collected, no match area.
void CBINIT();
// Takes a seed's match record (the match callback).
void CBCALB(int32_t& record, std::span<int32_t, 6> lists, int32_t& status);
// Releases a match record.
void CBFREE(int32_t& record, int32_t& status);

// Until the buffers are built, a test sees each record handed over before
// it is released.
using MatchRecordHook = void (*)(int32_t record);
void set_match_record_hook(MatchRecordHook hook);

}  // namespace krv
