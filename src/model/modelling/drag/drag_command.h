#pragma once
// The drag command: the current element moves by a vector and carries the
// piping connected to it, each branch along a run of members widened
// towards head and tail until a tube can take the movement by stretching or
// shortening; where a run reaches a branch end, what is connected there is
// dragged too. Every run is examined before anything is written.
// Implemented in drag_execution.cpp and drag_scans.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "model/modelling/drag/run_lists.h"

namespace krv {

using DragVector = std::array<float, 3>;

// The command's record.
struct DragRecord {
    int32_t type = 0;        // the current element's type
    DragVector vector{};     // in the co-ordinate system's frame
    DragVector position{};   // the current position
};
DragRecord& drag_record();

void DEDRAG(int32_t& step);
void DRAGIN();
void DRAGPO(DragVector& position);
void DRAGBG(int32_t type, int32_t end_selector, const DragVector& vector, const DragVector& position);
// Examines the to-do runs until none is left or one fails.
void DRAGON(const DragVector& vector, RunList& done, RunList& to_do, bool& status);
// Widens the run towards the head (first) or the tail (last) of its branch;
// the vector is in the co-ordinate system's frame, turned into each
// examined element's own.
void HDSCAN(const DragVector& vector, float distance, DragRun& run, RunList& done, RunList& to_do, bool& status);
void TLSCAD(const DragVector& vector, float distance, DragRun& run, RunList& done, RunList& to_do, bool& status);
// Drags what the run's members and moving ends are connected to.
void CNDRAG(const DragRun& run, RunList& done, RunList& to_do, bool& status);
// Drags the element connected to from.
void DRAGAD(RunList& done, RunList& to_do, std::span<const int32_t, 2> from, std::span<const int32_t, 2> connected,
            bool& status);
// The first runs: an attachment with both its neighbours, a nozzle's branch
// end, a branch end of the current branch.
void DRAGAT(std::span<const int32_t, 2> component, RunList& done, RunList& to_do, bool& status);
void DRAGNZ(std::span<const int32_t, 2> nozzle, RunList& done, RunList& to_do, bool& status);
void DRAGHT(std::span<const int32_t, 2> branch, int32_t end_selector, RunList& done, RunList& to_do);
// Moves every run of the done list.
void GODRAG(const DragVector& vector, RunList& done);

// The test of an implied tube piece that the draw list owns: whether both
// its ends exist, and in aligned whether a straight tube can be drawn
// between them. The module's start-up installs it; without it a piece has
// its ends but is not drawn.
using ImpliedTubeTest = bool (*)(std::span<const float, 3> arrive_position, std::span<const float, 3> arrive_direction,
                                 float arrive_bore, bool arrive_exists, bool arrive_valid,
                                 std::span<const float, 3> leave_position, std::span<const float, 3> leave_direction,
                                 float leave_bore, bool leave_exists, bool leave_valid, bool& aligned);
ImpliedTubeTest& implied_tube_test();

// The index (from 1) of the component in its branch, 0 when it has none.
int32_t member_index(std::span<const int32_t, 2> component, std::array<int32_t, 2>& branch);

}  // namespace krv
