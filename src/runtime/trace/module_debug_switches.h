#pragma once
// The module's debug switches that element building reads (one record for
// the process): a debug output level (above 0 each modelled element's
// reference and type are written), the forcing of faceted drawing while
// holes are cut, and the second trace switch, which turns edges on in new
// translucent segments. All off until a debugging session sets them.
// Implemented in module_debug_switches.cpp.
#include <cstdint>

namespace krv {

struct ModuleDebugSwitches {
    int32_t output_level = 0;
    bool forcing = false;
    bool second_trace = false;
};
ModuleDebugSwitches& module_debug_switches();

}  // namespace krv
