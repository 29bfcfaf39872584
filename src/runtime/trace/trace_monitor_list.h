#pragma once
// The monitor lists as the flag setter and the teardown use them.
// Implemented in trace_monitors.cpp.
#include <cstdint>

namespace krv {

// Offers proposed to the monitors of flag (1..50) and answers the value they
// settle on (Algorithms of the flag setter: nested rounds, at most ten deep).
int32_t offer_to_monitors(int32_t flag, int32_t proposed, int32_t previous);

// Detaches every monitor still attached, flag by flag from the head of each list.
void detach_all_monitors();

}  // namespace krv
