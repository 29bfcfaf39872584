#pragma once
// The one start of the graph-object and topology routines: they work only
// once ready holds kTopologyReady.
// Implemented in topology_start.cpp.
#include <array>
#include <cstdint>

namespace krv {

struct TopologyStartRecord {
    bool started = false;
    int32_t area = 0;
    std::array<int32_t, 2> marks{};
    int32_t ready = 0;
};
TopologyStartRecord& topology_start_record();

// The first call that gets both marks keeps the area and them and makes the
// routines ready; one that cannot get a mark answers that status (210) and
// leaves them unstarted, so the next call tries again. Later calls do nothing.
void MUINIT(int32_t area, int32_t& status);

}  // namespace krv
