#pragma once
// What the bolting of joints makes of the connection types it meets: the
// type at a p-point, and whether the joint takes bolts there or a search for
// the mating flange passes on.
// Implemented in joint_connections.cpp.
#include <cstdint>

namespace krv {

// The connection type of the current element's p-point; false when the
// p-point cannot be evaluated.
bool ppoint_connection(int32_t ppoint, int32_t& connection);
// A flanged or lapped connection, which takes bolts.
bool bolted_connection(int32_t connection);
// A connection that a search for the mating flange passes on: a weld or a
// wafer item.
bool passed_connection(int32_t connection);

}  // namespace krv
