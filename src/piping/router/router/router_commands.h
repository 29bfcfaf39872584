#pragma once
// The router sub-mode's entry and exit and its own commands: the routing run,
// the routing order, the settings and their query, the banner, and the
// report lines every router routine writes through ROUMES.
// Implemented in router_submode.cpp, router_reports.cpp, router_settings_command.cpp
// and routing_run_command.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The interface version ROUMAI accepts.
inline constexpr int32_t kRouterInterfaceVersion = 6;
// The router's version, shown by its banner.
inline constexpr std::string_view kRouterVersion = "2.4.0.0";

// Enters the router sub-mode; any other version than 6 raises (61, 712)
// with the expected and the received version and changes nothing.
void ROUMAI(int32_t& version);

// Leaves the sub-mode: the module's own command language again.
void ROUT(int32_t& step);
// The banner query: the version line and the router's build stamp.
void QRBANN(int32_t& step);

// Writes the message with the current inserts as a line on the channel
// "REPORT", while the report switch holds MESS; else nothing.
void ROUMES(int32_t module, int32_t number);

// RSET: the eight settings by step (1 to 4 and 7 words, 5 the count, 6 and 8
// distances, given in the current unit and kept in millimetres); Q RSET
// puts the step's setting into the query.
void ROCONF(int32_t& step);
void QROCON(int32_t& step);

// ROUTE: a new command (1), a selection evaluated and added to the found
// elements (2), the routing run over them (3), or their routing order only
// (4). QUERY ORDER: the routing order into an array variable (1), a
// branch's routing order (2), a branch's work points into the variable (3).
void ROUTS(int32_t& step);
void QORDER(int32_t& step);

// The selection-append flag: true once a selection of the command has been
// evaluated, so that the next one adds to the found elements.
bool& router_selection_append();

}  // namespace krv
