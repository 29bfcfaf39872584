#pragma once
// The start mode of the module, taken from the session's module number: it
// selects the module variant (its current module code and its title) and
// whether the schematic comparison is enabled; and the module banner.
// Implemented in start_mode.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// Start modes.
inline constexpr int32_t kStartModeModelling = 1;
inline constexpr int32_t kStartModeCompare = 2;
inline constexpr int32_t kStartModeVelgrum = 3;
inline constexpr int32_t kStartModeHaskorn = 4;
inline constexpr int32_t kStartModePastrel = 5;

// The compare variant's module code ("P").
inline constexpr int32_t kCompareModule = 80;

// The banner state (a shared record): the title is fixed by the first
// KRVTTL and kept for the process.
struct ModuleTitleRecord {
    bool fixed = false;
    std::string version;  // the host's; empty: the banner shows none
};
ModuleTitleRecord& module_title_record();

// The title that start mode gives, without the comparison's own title.
std::string_view start_mode_title(int32_t mode);

// The start mode (1 to 5) of the session's module number; for modes 2 to 5
// the current module of the module table becomes that module's code.
int32_t KRVMOD();
// Sets the schematic-comparison flag (start mode 2 with the current module
// 80) and answers true.
bool KRVCMP();
// Prints the module banner on the named output channel; the current channel
// is kept.
void KRVTTL(std::string_view channel, int32_t length);

}  // namespace krv
