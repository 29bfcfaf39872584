#pragma once
// The timing records of the modelling library as a process starts with them,
// as far as they can be: the switches off and every node's counts and timers
// at 0. The nodes themselves stay, in the order they were made, as their call
// sites keep pointers to them.
#include "geometry/backend/timing_scope.h"

namespace krv::testing {

inline void reset_timing() {
    timing_switches() = TimingSwitches{};
    for (TimingNode* node = timing_oldest_node(); node != nullptr; node = node->newer) node->reset();
}

}  // namespace krv::testing
