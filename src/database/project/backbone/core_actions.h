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
// return_status_action.cpp, text_file_action.cpp, compose_action.cpp.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "system/files/file_tokens.h"

namespace krv {

// The message module of the alpha log, report file and listing refusals.
inline constexpr int32_t kOutputModule = 61;
// The message module of variables that text files and compositions refuse.
inline constexpr int32_t kVariableModule = 41;

void SYSCO(int32_t& step);
void ACTSET(int32_t& step);
void KLOK(int32_t& step);
void DATXTR(int32_t& step);
void ALPHA(int32_t& step);
void SLST(int32_t& step);
void PRECI(int32_t& step);
void ONOFF(int32_t& step);
void RETCOD(int32_t& step);
void TXFIL(int32_t& step);
void CMPOSE(int32_t& step);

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

// TXFIL's text-file setting, kept from one command to the next until a step
// sets it. Names are in the local code page.
struct TextFileRecord {
    std::string name;
    int32_t mode = 1;  // 1 read, 2 new, 3 write over, 4 append
    bool locked = false;
    int32_t page_length = 0;
    std::vector<int32_t> header;  // the variable identification naming the page header
    int32_t slot = 0;
    int32_t disposal = 0;  // close: 0 keep, 1 delete; copy: 1 keep the source, 2 delete it
    bool count_lines = false;
    std::string target;
    int32_t target_mode = 3;  // 3 created or written over, 2 new only
};
TextFileRecord& text_file_state();

}  // namespace krv
