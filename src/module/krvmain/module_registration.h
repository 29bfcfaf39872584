#pragma once
// The registration of a module with the command interpreter, and this
// module's two start routines: a first start and a start after a module
// switch.
// Implemented in module_registration.cpp and module_starts.cpp.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "module/module_register.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_records.h"
#include "runtime/messages/status_pair.h"

namespace krv {

// This module's name and its code in the module table ("N").
inline constexpr std::string_view kModuleName = "KORVAL";
inline constexpr int32_t kModuleCode = 'N';

// Logicals are -1 for true and 0 for false; every flag tests its lowest bit.

// The status of a start whose interaction manager failed in graphics form:
// the start module's message, then the forms layer's or the workstation's.
inline constexpr int32_t kStartModule = 61;
inline constexpr int32_t kFormsLayerFailed = 121;
inline constexpr int32_t kWorkstationFailed = 561;
// Room for the product line name the starts hand the interaction manager.
inline constexpr std::size_t kProductNameLength = 256;

// First start: base services, registration, then the start-up proper.
void KRVINI(int32_t graphics, int32_t batch, int32_t no_console, std::string_view console_log,
            int32_t console_log_length, StatusPair& status);
// Start after a module switch, under the module code and name given.
void KRVINS(int32_t graphics, int32_t module, std::string_view name, int32_t name_length,
            StatusPair& status);
// The switch start's own step: the communications file read, the
// interaction manager started in the mode it restored, the project, fonts and
// MDB reopened.
void COMINI(int32_t manager_logical, StatusPair& status);

}  // namespace krv
