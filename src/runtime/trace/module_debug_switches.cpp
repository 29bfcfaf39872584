/*
 * Holds one switch record, created on first use and shared process-wide.
 */
#include "runtime/trace/module_debug_switches.h"

namespace krv {

ModuleDebugSwitches& module_debug_switches() {
    static ModuleDebugSwitches switches;
    return switches;
}

}  // namespace krv
