#pragma once
// The isometric sub-module started as a module of its own, under the name
// "Talverin": the first start, the start after a module switch, the forms
// main loop, the start as a program, the start-up proper and its banner.
// Nothing in the module calls them; a host that runs the sub-module does.
// Implemented in standalone_entries.cpp.
#include <cstdint>
#include <string_view>

#include "runtime/messages/status_pair.h"

namespace krv {

inline constexpr std::string_view kStandaloneModuleName = "Talverin";
inline constexpr int32_t kStandaloneModuleCode = '!';

void ISSINI(int32_t mode, int32_t batch, int32_t no_console, std::string_view console_log, StatusPair& status);
void ISSINC(int32_t mode, int32_t module, std::string_view name, StatusPair& status);
void ISSLOP();
// Returns only when the program's exit routine is in no-exit mode.
void ISSMAI();
void ISSSTA();
// The sub-module's banner on the named channel; the current channel is kept.
void ISSBNR(std::string_view channel);

}  // namespace krv
