#pragma once
// The pipe router's command: the actions of its command graphs, which name
// the routing frame, the constraint lists, the component type and the
// clearance, route an element's branches and query the settings; and the
// routing of every branch in and below the route element.
// Implemented in pipe_router_command.cpp, pipe_router_query.cpp and
// branch_routing.cpp.
#include <cstdint>

namespace krv {

void PIPER(int32_t& step);
void QPIP(int32_t& step);
// Routes every branch in and below the settings' route element; a branch
// that cannot be routed is reported and the others are routed all the same.
void ROUTE();

}  // namespace krv
