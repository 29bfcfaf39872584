#pragma once
// The run lists of the drag: runs of members of a branch, held as elements
// of the module's scratch area for the one command that makes them and
// deleted with their holder on every way out. An entry is four words: the
// branch (two words), the first and the last member index; first 0 stands
// for the head and every member from the first, last kRunToTail for every
// member to the last and the tail.
// Implemented in run_lists.cpp.
#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "system/memory/scratch_area.h"

namespace krv {

inline constexpr int32_t kRunToTail = std::numeric_limits<int32_t>::max();

struct DragRun {
    std::array<int32_t, 2> branch{};
    int32_t first = 0;
    int32_t last = 0;
};

class RunList {
public:
    RunList();
    bool made() const { return holder_.element() != 0; }
    int32_t size() const;
    DragRun at(int32_t index) const;  // from 0
    void set(int32_t index, const DragRun& run);
    void append(const DragRun& run);
    void remove(int32_t index);
    // The index of the branch's entry, -1 when it has none.
    int32_t find(std::span<const int32_t, 2> branch) const;

private:
    ScratchElement holder_;
};

// DRAGTS: the branch's entry widened to take the run, or the run appended.
void DRAGTS(RunList& list, const DragRun& run);
// DRAGCH: a run not yet examined goes to the to-do list, merged with what
// was done of its branch when it reaches beyond that.
void DRAGCH(RunList& done, RunList& to_do, const DragRun& run);

}  // namespace krv
