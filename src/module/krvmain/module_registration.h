#pragma once
// The registration of the module with the command interpreter and its two
// start routines: a first start and a start after a module switch.
// Implemented in ../pending.cpp until the registration is built.
#include <cstdint>
#include <string_view>

#include "runtime/messages/status_pair.h"

namespace krv {

// First start: base services, registration, then the start-up proper.
// Logicals are -1 for true and 0 for false.
void KRVINI(int32_t graphics, int32_t batch, int32_t no_console, std::string_view console_log,
            int32_t console_log_length, StatusPair& status);
// Start after a module switch, under the module code and name given.
void KRVINS(int32_t graphics, int32_t module, std::string_view name, int32_t name_length,
            StatusPair& status);

}  // namespace krv
