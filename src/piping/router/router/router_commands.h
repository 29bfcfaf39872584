#pragma once
// The router sub-mode's entry and exit and its own commands: the routing run,
// the routing order, the settings and their query, the banner, and the
// report lines every router routine writes through ROUMES.
// Implemented in router_submode.cpp.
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

}  // namespace krv
