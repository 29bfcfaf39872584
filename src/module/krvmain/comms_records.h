#pragma once
// The records of the communications file: the session state one module
// hands to the next, gathered from the live state, written to and read from
// the record stream in one fixed order, and put back in the next process.
// A file is read whole and checked before anything of it is put back, so a
// damaged one changes nothing but what its refusal reports.
// Implemented in comms_records.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "module/krvmain/comms_channel.h"

namespace krv {

// The largest counted block of the state routines, and of the text-file slots.
inline constexpr int32_t kCommsBlockWords = 9'999;
inline constexpr int32_t kCommsTextFileWords = 999;
// The words of the batch tables behind a true BATCH flag.
inline constexpr int32_t kCommsBatchWords = 13 + 42 + 21 + 300 + 1;
inline constexpr int32_t kCommsClockWords = 9;

struct CommsRecords {
    std::array<int32_t, 3> project{};        // 1
    std::vector<int32_t> trace_flags;        // 2
    std::vector<int32_t> synonyms;           // 3
    std::vector<int32_t> input_stack;        // 4
    int32_t version = 0;                     // 5
    std::vector<int32_t> macro_trace;        // 6: options, then the file name counted
    std::vector<int32_t> line;               // 7: read position, then the characters
    int32_t action_flags = 0;                // 8
    bool batch = false;                      // 9
    std::vector<int32_t> batch_tables;
    int32_t module = 0;                      // 11
    int32_t slot = 0;                        // 12
    int32_t device = 0;                      // 13
    int32_t marker = 0;                      // 14
    std::array<int32_t, kCommsClockWords> clock{};  // 15
    std::vector<int32_t> alpha_log;          // 16
    std::vector<int32_t> text_files;         // 17
};

// Why a file was refused: the state routine's error (or the version read)
// and the routine whose text ends the report ("RDSPAR", "RDZEK", "RDTXF").
struct CommsRefusal {
    int32_t error = 0;
    std::string routine;
    bool version = false;  // "Incorrect ZEK version number " rather than "SP error number "
    bool engine = false;   // the engine's section: no number to show
};

// The live state for a switch to target; the text-file slots are saved
// (and closed) here. False with the refusal when a state routine cannot
// save its part.
bool gather_comms_records(int32_t target, CommsRecords& records, CommsRefusal& refusal);
// Closes the alpha log once its name is gathered.
void close_gathered_alpha_log(const CommsRecords& records);

// Records 1 to 17 onto a channel selected for writing.
void write_comms_records(CommsChannel& channel, const CommsRecords& records, int32_t& status);
// Records 1 to 17 from a channel selected for reading; false with the
// refusal at the first record that breaks its form (a count out of range,
// the channel ending early, another version than this engine's).
bool read_comms_records(CommsChannel& channel, CommsRecords& records, CommsRefusal& refusal);
// The area dump at the token's position read into a fresh "Comm File Area"
// and its records taken as read_comms_records does; the area is gone after.
// A damaged dump is refused, never reported through the memory areas' fatal
// handler. Implemented in comms_file.cpp.
bool read_comms_area(int32_t token, CommsRecords& records, CommsRefusal& refusal);
// Puts the records back; false with the refusal of the first state routine
// that refuses its part (the parts before it are back).
bool restore_comms_records(const CommsRecords& records, CommsRefusal& refusal);

}  // namespace krv
