#pragma once
// The shared records of the command input processor and the graph
// interpreter: the line buffer with the reader's settings, the limits, the
// token array, the type-ahead queue, the input stack of command files and the
// interpreter state. One instance each for the whole process, reached through
// the function of the record's name; the scanner, the token accessors and the
// directives read and write them as well.
// Implemented in input_records.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "module/sp/command_tables.h"
#include "module/sp/scanner_values.h"

namespace krv {

// ---- Characters and token classes -------------------------------------------

inline constexpr int32_t kNewlineCode = 10;
inline constexpr int32_t kEscapeCode = 36;  // "$"
// A marked character is a code plus the mark offset: "$" followed by that
// character. The start-up offset; the full initialisation sets 128.
inline constexpr int32_t kStartupMarkOffset = 67'108'864;
// What the reader returns after an error: no character of any line.
inline constexpr int32_t kEndOfLineSentinel = 2 * kStartupMarkOffset - 1;

// Classes of the next-token step beyond the scanner's own.
inline constexpr int32_t kClassFailed = 10'001;     // an error was raised
inline constexpr int32_t kClassEmptyLine = 10'002;  // the line yields no tokens
inline constexpr int32_t kClassSentinel = 10'003;   // the reader gave the sentinel
inline constexpr int32_t kClassListingPath = 8'000;     // $H
inline constexpr int32_t kClassListingRange = 10'000;   // $Q
// Class of a line continued by a final escape, and of an open $( comment.
inline constexpr int32_t kClassContinued = -10;
inline constexpr int32_t kClassComment = -40;

// Each token in the token array: class, start column, 0, length in
// characters, value length n, then n value words.
inline constexpr int32_t kTokenHeaderWords = 5;
// Words the token array holds behind its limit, for one file name as long as
// the file layer takes (packed, with its length word).
inline constexpr int32_t kFileNameReserveWords = kPackedFileNameWords;

// The largest sizes the start-up gives the records.
inline constexpr int32_t kLineBufferWords = 4'000;
inline constexpr int32_t kMaxGraphDepth = 200;
inline constexpr int32_t kMaxInputLevels = 16;
inline constexpr int32_t kMaxLevelArguments = 9;
inline constexpr int32_t kMaxStarText = 120;
inline constexpr int32_t kMaxListingPath = 10;

// ---- Limits -----------------------------------------------------------------

struct CiLimits {
    int32_t token_words = 200;       // CISTKA
    int32_t auxiliary_words = 20;    // CISTKA
    int32_t synonym_words = 200;     // CISTSY
    int32_t graph_depth = 15;        // CISTGD
    int32_t usable_length = 398;     // CISTLB
    int32_t input_width = 398;       // CISTLB, $W
    int32_t queue_words = 400;       // CISTQU
    int32_t save_words = 400;        // CISTSV
    int32_t input_levels = 16;       // CISTIS, CISTIL
    int32_t level_arguments = 9;     // CISTIS
    int32_t argument_text = 100;     // CISTIS
    int32_t trace_flags = 10;        // CISTTF
    int32_t mark_offset = 128;       // CISTMB
    int32_t listing_column = 15;     // CISTLW, $QF
    int32_t listing_width = 79;      // CISTLW, $QF
};
CiLimits& ci_limits();

// ---- Line buffer and reader settings ----------------------------------------

struct CiLineBuffer {
    // chars[1 .. length]: the line, one character per word, ended by the
    // newline the reader appends; chars[0] is not used.
    std::array<int32_t, kLineBufferWords + 2> chars{};
    int32_t length = 0;
    int32_t read_position = 1;   // next character to read
    int32_t keep_length = 0;     // offered to the line source with the next read
    int32_t current_char = 0;    // the character read last (the scanner starts on it)
    bool preceded_by_blank = false;
    // Class of the token in progress: 0 none; negative while a directive,
    // a continued line or a comment leaves the rest of the line to be read.
    // The scanner leaves its class here.
    int32_t current_class = 0;
    int32_t last_class = 1;      // class of the previous token; 1 so an empty first line shows
    int32_t token_start = 0;     // start column of the token being read (from 0)
    bool escape_seen = false;
    bool offset_128 = false;     // $X+
    int32_t origin = 1;          // input-origin word; 1 at the terminal level
    int32_t escape = kEscapeCode;
    // 0 fine, 1 overflow, 2 lexical or directive error, 3 synonym loop.
    int32_t status = 0;
    bool between_parses = false;
    bool synonyms_on = true;
    bool substituted = false;    // CISUBM: the line had a $-substitution
    std::string star_text = "*";  // CISTAR; what "*" stands for in element names
};
CiLineBuffer& ci_line_buffer();

// ---- Token array ---------------------------------------------------------------

struct CiTokenArray {
    // words[1 .. used]: the tokens of the line, 1-based as positions are
    // recorded in the output lists; sized by the token-array limit.
    std::vector<int32_t> words = std::vector<int32_t>(201 + kFileNameReserveWords, 0);
    int32_t used = 0;
    int32_t current = 0;  // position of the token being stored (0: none)
};
CiTokenArray& ci_token_array();

// ---- Type-ahead queue ----------------------------------------------------------

struct CiQueue {
    // words[begin .. end - 1] are queued, read first; filled from the top down.
    std::vector<int32_t> words = std::vector<int32_t>(400, 0);
    int32_t begin = 400;
    int32_t end = 400;
    bool overflow = false;
};
CiQueue& ci_queue();

// ---- Input stack of command files ($M) -----------------------------------------

// A level's file token after a module switch: the token was the process
// before's, and no file of this one is open under it (tokens run from 1 to
// 512), so nothing reads another file through it.
inline constexpr int32_t kSwitchedLevelFile = 777;

struct CiInputLevel {
    std::string file_name;      // at most 132 characters
    int32_t file_token = 0;
    int32_t file_kind = 0;
    int32_t number = 0;         // 1,001 .. 1,016 at start-up (CISTIL)
    std::array<int32_t, kMaxLevelArguments> argument_start{};  // into the argument text
    int32_t argument_count = 0;
    int32_t argument_end = 0;
    int32_t line_counter = -1;  // negative: not counted
    int32_t saved_origin = 1;
    int32_t save_start = 0;     // the interrupted line's remainder in the save area
    int32_t save_length = 0;
};

struct CiInputStack {
    std::array<CiInputLevel, kMaxInputLevels + 1> levels{};  // [1 .. depth]
    int32_t depth = 0;
    std::vector<int32_t> argument_text = std::vector<int32_t>(100, 0);
    std::vector<int32_t> save_area = std::vector<int32_t>(400, 0);
    int32_t save_used = 0;
};
CiInputStack& ci_input_stack();

// ---- Directive state ---------------------------------------------------------

struct CiDirectiveState {
    int32_t trace_options = 0;    // $R: 0 off; bits as CITRAC reads them
    std::string trace_file;       // $R's file name, as typed
    // CIGFXC: the graphics layer's routine for trace flag 40.
    void (*graphics_token)(int32_t value) = nullptr;
};
CiDirectiveState& ci_directive_state();

// ---- Graph interpreter state ---------------------------------------------------

struct CiGraphFrame {
    int32_t return_node = 0;
    int32_t pending_step = 0;  // the caller's entry step not yet recorded
    int32_t graph = 0;         // the caller's graph number
};

struct CiListingState {
    int32_t depth = 0;            // listing depth
    int32_t counter = 0;          // alternatives met (range form) or numbered (path form)
    std::array<int32_t, kMaxListingPath> path{};
    int32_t path_length = 0;
    int32_t from = 0;             // range form
    int32_t to = 0;
    bool terminated = false;      // interrupted: nothing more is printed
    int32_t column = 0;           // output column of the listing line
    bool range = false;           // $Q rather than $H
};

// A module's syntax entry: called without arguments, it runs CIGRAF over the
// module's own table.
using CiSyntaxEntry = void (*)();

struct CiInterpreter {
    const CommandTables* tables = nullptr;  // of the module whose syntax entry runs
    int32_t graph = 0;               // G; 0: the next line starts at the root
    int32_t pending_step = 0;        // S
    int32_t node = 0;                // N
    int32_t depth = 0;               // D, -1 .. the graph-depth limit
    int32_t committed = 0;           // C
    std::array<CiGraphFrame, kMaxGraphDepth + 1> stack{};     // [1 .. depth]
    std::array<CiGraphFrame, kMaxGraphDepth + 1> snapshot{};  // at the start of the line
    int32_t snapshot_node = 0;
    int32_t snapshot_graph = 0;
    int32_t snapshot_step = 0;
    int32_t snapshot_depth = 0;
    int32_t root_start = 0;
    int32_t token = 0;               // P: position of the current token
    bool line_complete = false;
    bool listing = false;
    CiListingState listing_state;
    // Output lists in the memory area "Hanoi Area": the list-of-lists element
    // (word i the handle of level i's list) and the list being written.
    int32_t area = 0;
    int32_t list_of_lists = 0;
    int32_t level_counter = 1;
    int32_t current_list = 0;
    CiSyntaxEntry syntax_entry = nullptr;
};
CiInterpreter& ci_interpreter();

}  // namespace krv
