#pragma once
// What the bolting of joints reads of the elements it passes: the connection
// type at a p-point and what its first letter makes of the joint, and the
// class of a part from its catalogue reference.
// Implemented in joint_connections.cpp.
#include <array>
#include <cstdint>
#include <string_view>

namespace krv {

// The connection type of the current element's p-point; false when the
// p-point cannot be evaluated.
bool ppoint_connection(int32_t ppoint, int32_t& connection);
// The first letter of a connection type; blank when it has none.
char connection_initial(int32_t connection);
// A flanged or lapped connection, which takes bolts.
bool bolted_connection(int32_t connection);
// A connection that a search for the mating flange passes on: a weld or a
// wafer item.
bool passed_connection(int32_t connection);
// Class 1 (shop), 2 (not shop) or 3 (offshore delivery) of a part made from
// the catalogue reference, by the shop question or, with the delivery flag,
// the delivery question.
int32_t part_class_of(const std::array<int32_t, 2>& reference);
// A debug line of numbering, written while the debug level is above 0.
void numbering_debug_line(std::string_view text);

}  // namespace krv
