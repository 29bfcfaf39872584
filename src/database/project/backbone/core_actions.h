#pragma once
// The actions of the system commands that every module shares at its command
// line: an operating-system command, the action mode and the old error words,
// clocks and waits, date and time parts, the alpha log and the report file,
// listing a text file, the precision of printed distances, an ON/OFF option
// and the program's return status. The dispatcher calls each with the step of
// its graph.
// Implemented in system_command_action.cpp, action_mode_action.cpp,
// clock_action.cpp, date_parts_action.cpp, alpha_action.cpp,
// list_file_action.cpp, precision_action.cpp, on_off_action.cpp,
// return_status_action.cpp.
#include <cstddef>
#include <cstdint>
#include <string>

#include "system/files/file_tokens.h"

namespace krv {

// The message module of the alpha log, report file and listing refusals.
inline constexpr int32_t kOutputModule = 61;

void SYSCO(int32_t& step);
void ACTSET(int32_t& step);
void KLOK(int32_t& step);
void DATXTR(int32_t& step);
void ALPHA(int32_t& step);
void SLST(int32_t& step);
void PRECI(int32_t& step);
void ONOFF(int32_t& step);
void RETCOD(int32_t& step);

// ACTSET's warnings, each given once in a run.
struct ActionModeRecord {
    bool ignore_warned = false;
    bool continue_warned = false;
    bool pause_warned = false;
    bool return_warned = false;
};
ActionModeRecord& action_mode_state();

// KLOK's clocks as step 2 last read them.
inline constexpr int32_t kClockModeShow = 1;
inline constexpr int32_t kClockModeReset = 2;
struct ClockActionRecord {
    int32_t mode = 0;  // neither until a clock command ran
    float elapsed = 0.0f;
    float cpu = 0.0f;
    float third = 0.0f;  // this platform has no third counter
};
ClockActionRecord& clock_action_state();

// DATXTR's separator: a part was written, so the next one starts with a blank.
struct DatePartRecord {
    bool part_written = false;
};
DatePartRecord& date_part_state();

// ALPHA's report file settings. The name is kept as typed; its local form,
// which is what names the file, is at most kFileNameBytes long.
inline constexpr std::size_t kFileNameBytes = kLongestFileName;
struct AlphaReportRecord {
    std::string report_name;
    int32_t report_mode = 0;  // 1 to 3 once a mode step ran
    int32_t saved_width = 0;  // the terminal width before a report file was attached; 0 none
};
AlphaReportRecord& alpha_report_state();

// PRECI's setting.
struct PrecisionRecord {
    int32_t kind = 0;  // 1 query output, 2 other output, 3 both
    int32_t value = 0;
};
PrecisionRecord& precision_state();

}  // namespace krv
