#pragma once
// The entry interface of the router object model: one routing run held in a
// single global, made, filled with branches and pipes, ordered, routed and
// deleted by the router's commands.
// Implemented in pending.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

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
// size characters into text, length the number copied, status 0; status 1
// when there is none.
void rr_getWorkPointName(int32_t index, std::span<char> text, int32_t size, int32_t& length, int32_t& status);
// Routes every branch of the routing order; 8.
int32_t rr_routeBranches();
void rr_deleteToBeRouted();

// The run as the stand-in keeps it, for the tests of its callers.
struct RoutingRunRecord {
    bool exists = false;
    std::vector<std::array<int32_t, 2>> branches;
    std::vector<std::array<int32_t, 2>> pipes;
    std::vector<std::array<int32_t, 2>> order;
    std::size_t next = 0;
    int32_t routed = 0;  // rr_routeBranches calls
};
RoutingRunRecord& routing_run_record();

}  // namespace krv
