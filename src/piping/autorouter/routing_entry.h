#pragma once
// The entry interface of the router object model: one routing run held in a
// single global, made, filled with branches and pipes, ordered, routed and
// deleted by the router's commands.
// Implemented in routing_entry.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Makes a new empty run, deleting the one held.
void rr_createToBeRouted();
void rr_addBranch(std::span<const int32_t, 2> branch);
void rr_addPipe(std::span<const int32_t, 2> pipe);
// Orders the run's branches for routing; 8 when all were ordered.
int32_t rr_prioritiseBranches();
// The next branch in routing order, status 0; at the end the null reference,
// status 1, and the run emptied.
void rr_getNextBranch(std::span<int32_t, 2> branch, int32_t& status);
// The first added branch and the branches connected to it join the routing
// order; 8.
int32_t rr_addConnectedBranches();
// Work point index (from 1) of the first branch of the routing order: at most
// size characters into text (never past its end), no blank padding, length
// the number copied, status 0; status 1, text and length untouched, when
// there is none.
void rr_getWorkPointName(int32_t index, std::span<char> text, int32_t size, int32_t& length, int32_t& status);
// Routes every branch of the routing order; 8.
int32_t rr_routeBranches();
void rr_deleteToBeRouted();

}  // namespace krv

class RR_ToBeRouted;

namespace krv {

// The run the run pointer holds; null when there is none.
RR_ToBeRouted* rr_currentRun();

}  // namespace krv
