#pragma once
// Small reads and moves of the connection routines on the kernel's current
// element. Each clears the kernel error it meets.
// Implemented in connect_reads.cpp.
#include <cstdint>
#include <span>

#include "model/modelling/connect/connection_record.h"

namespace krv::connect_reads {

// Raises (module, number) at once; answers false for the refusing test.
bool refuse(int32_t module, int32_t number);
bool refuse(int32_t number);  // module 7

// False when the element has no such integer.
bool integer(int32_t attribute, int32_t& value);
// Whether the element type has the attribute.
bool valid_on(int32_t type, int32_t attribute);
// Both position flags true.
bool positioned();
// The element made current; false when it cannot be reached.
bool reach(const ConnectRef& element);
ConnectRef owner_of_current();
// Whether the element stands somewhere below the owner (the current
// element kept).
bool below(const ConnectRef& element, const ConnectRef& owner);
int32_t type_of_current();

// One step from the current element in its owner's list (NATTA): the element
// reached, or the owner when the step leaves the list (left_list true).
ConnectRef step_from_current(int32_t direction, bool& left_list);

// The current element's arrive (arrive true) or leave p-point in its own
// frame; false when it has none.
struct PointData {
    ConnectPoint position{};
    ConnectPoint direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
};
bool arrive_or_leave(bool arrive, PointData& point);
// The current element's head (head true) or tail.
bool head_or_tail(bool head, PointData& point);
// P-point number of the current element (CPOINT); false when it cannot be
// read.
bool ppoint(int32_t number, PointData& point);
// The target's facing p-point, in the target's frame; (7, 40) when it cannot
// be read.
bool facing_point(const ConnectRef& target, int32_t number, PointData& point);
// The p-point's position, direction, bore and connection type handed out.
void hand_out(const PointData& point, ConnectPoint& position, ConnectPoint& direction, float& bore,
              int32_t& connection);

}  // namespace krv::connect_reads
