#pragma once
// The log file named by MUVOLOG with its categories in MUVOLOGOPT, the
// project's dead-users file, and the exit state that the error exit reads.
// Both files are opened, appended and closed for every line, so several
// processes can share them.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

inline constexpr std::size_t kLogLineLength = 256;
inline constexpr std::size_t kLogOptionLength = 120;

// Answers the number of database restores the session made; context is the
// value given when the routine was registered.
using RestoreCountRoutine = int32_t (*)(intptr_t context);

// The log and exit state of the process (a shared record).
struct LogRecord {
    int32_t log_state = -1;  // -1 until the first SYLOGW, then 0
    bool logging = false;
    bool refusal_asked = false;  // log_file_refusal has answered once
    std::string prefix;      // from column 21 on, built at the first SYLOGW
    std::string program;     // what follows the prefix, before the text

    int32_t option_state = -1;  // -1 unread; 0 off; -2 every category; else the option length
    std::array<char, kLogOptionLength> options{};

    RestoreCountRoutine restore_count = nullptr;
    intptr_t restore_context = 0;
    bool restore_registered = false;

    bool abort = false;    // the coming exit is an abort
    int32_t severity = 0;  // 1 comment, 2 warning, 3 error, else none
    int32_t exit_handler = 0;  // the registered exit handler's number, 0 for none

    // The session's element reference in the communications database and its
    // slot: a dead-users record needs all three.
    std::array<int32_t, 2> session{};
    int32_t slot = 0;
};
LogRecord& log_record();

// Whether the category is logged: every one with MUVOLOGOPT "ALL", else those
// that occur in the option text; none unless MUVOLOG and MUVOLOGOPT are both set.
bool SYLOGQ(std::string_view category);

// One line in the log file: date, time, user, process and program, then the
// text (at most 256 characters in all; a long program path is cut from its
// front, behind "...", before the text is). A text that begins with "Exiting" is
// followed by the restore count and the banner. Nothing is written, and
// nothing reported, when MUVOLOG is unset or its file cannot be opened.
void SYLOGW(std::string_view text);

// Why the file MUVOLOG names cannot be opened for appending (the file
// layer's status), for the one warning of the module's start; empty when
// MUVOLOG is unset, the file opens, or the question was answered before.
std::string log_file_refusal();

// Registers the routine that SYLOGW asks for the restore count.
void SYLOGC(RestoreCountRoutine routine, intptr_t context);

// Appends a dead-users record with the exit text to "%xxxMAC%/dead_users",
// xxx the project code; only once the session and its slot are known and a
// project is set.
void SYDEAD(std::string_view exit_text);

// Argument 0 of the module's argument list without trailing blanks: the
// program that the console line, the log and the dead-users record name.
std::string program_name();

// Sets the session's reference and slot (a slot of 0 when the session ends).
void SYDEAI(std::span<const int32_t, 2> reference, int32_t slot);

}  // namespace krv
