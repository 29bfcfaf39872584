#pragma once
// The platform's signal record as a process starts with it, for a child that
// must meet the host's handlers as a fresh process would: a forked child
// inherits the actions its parent kept when earlier tests changed signals.
#include "platform/os/signals.h"

namespace krv::testing {

// No action kept: the next change of each signal keeps what it finds.
inline void reset_host_actions() { os::host_actions() = os::HostActions{}; }

}  // namespace krv::testing
