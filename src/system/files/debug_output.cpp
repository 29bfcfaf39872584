// The file layer's debug output.
#include "system/files/debug_output.h"

#include <algorithm>
#include <array>
#include <string>

#include "module/program_arguments.h"
#include "runtime/console/console.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/process/system_queries.h"
#include "system/text/environment_text.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

// The names can run together without separators because mn_debug_selected looks for a routine as a
// substring of the selection.
constexpr std::string_view kEveryFileRoutine = "FHFINDFHITERFHNPTHFHSWITFHLOSEFHCOPYFHDELTFHEXSTFHOUTFHRENA";
constexpr std::string_view kVersionText = "MN3K6";

std::string text_of(std::span<const char> field) { return std::string(trim_right(view_of(field))); }

std::string debug_file_name(const DebugOutputRecord& d) { return text_of(d.file_name); }

// Appends to the debug line; a full line is written and the rest continues on
// a fresh one.
void append(DebugOutputRecord& d, std::string_view text, bool allow_reopen);

// Declared ahead because the calls form a ring: write_line may reopen the file, which writes the
// header through append, which calls write_line again.
void write_line(DebugOutputRecord& d, bool allow_reopen);

std::string current_time() {
    std::array<char, 8> time{};
    SYCLCK(time);
    return text_of(time);
}

// Every call here passes false for allow_reopen. A header line that cannot be written then goes to
// the console instead of opening the file again, which would write another header and could
// recurse without end.
void append_header(DebugOutputRecord& d) {
    std::array<char, 256> program{};
    int32_t program_length = 0;
    PRGARG(0, program, program_length);
    std::array<char, 64> user{}, system{}, node{}, version{}, date{};
    SYUSER(user);
    SYOSNM(system);
    SYINFO("NODENAME", node);
    SYINFO("VERSION", version);
    SYDATE(date);
    append(d, "Mondra Debug file " + debug_file_name(d) + " on token " + std::to_string(d.token), false);
    write_line(d, false);
    const std::string pieces[] = {"Produced by ",   text_of(user),
                                  " using ",        std::string(kVersionText),
                                  " from ",         std::string(program.data(), static_cast<std::size_t>(program_length)),
                                  " on ",           text_of(system),
                                  "(",              text_of(node),
                                  ") running ",     text_of(version),
                                  " at ",           current_time() + " " + text_of(date)};
    // Added piece by piece, so a header longer than 120 characters simply continues on the next
    // line.
    for (const std::string& piece : pieces) append(d, piece, false);
    write_line(d, false);
}

// Opens the file named by MNDEBUGF for the debug lines and writes its header.
// On failure the lines go to the console from now on, and the console says so.
bool open_debug_file(DebugOutputRecord& d, std::string_view failure_heading) {
    // Cleared before the attempt, so a failed open leaves -1 and write_line sends later lines to
    // the console.
    d.token = -1;
    int32_t token = 0;
    if (FHFIND(debug_file_name(d), "UNKNOWN, APPEND, FILE", "ST", token)) {
        d.token = token;
        append_header(d);
        return true;
    }
    CONOUT(failure_heading);
    CONOUT(debug_file_name(d));
    CONOUT("Error:" + std::string(trim_right(FLSTXT())));
    CONOUT("Debug output will appear at the terminal.");
    return false;
}

void write_line(DebugOutputRecord& d, bool allow_reopen) {
    // The text is copied and the count reset before anything is written, because reopening the
    // file builds its header in this same buffer.
    std::string line(d.line.data(), d.used);
    d.used = 0;
    if (d.token > 0) {
        // On a failure other than TNV the token is kept: this line falls through to the console,
        // and the next one tries the file again.
        if (FHWLIN(d.token, line)) return;
        if (allow_reopen && file_status().substr(0, 3) == "TNV") {
            // The token was closed behind the debug output's back. Nothing
            // traced while the file is opened again may reach the debug line.
            bool was_active = d.active;
            d.active = false;
            bool reopened = open_debug_file(d, "Unable to reopen Mondra debug file:");
            d.active = was_active;
            if (reopened) {
                CONOUT("Have reopened Mondra debug file:");
                CONOUT(debug_file_name(d));
                // The line that met the closed token is written again after the new header, so it
                // is not lost.
                if (FHWLIN(d.token, line)) return;
            }
        }
    }
    CONOUT(line);
}

void append(DebugOutputRecord& d, std::string_view text, bool allow_reopen) {
    for (;;) {
        // Takes what still fits: with 100 characters in use, a text of 50 gives 20 to this line
        // and 30 to the next. A line filled exactly to 120 stays pending until more text or a line
        // end comes, so no empty line follows it.
        std::size_t n = std::min(text.size(), d.line.size() - d.used);
        std::copy_n(text.begin(), n, d.line.begin() + static_cast<std::ptrdiff_t>(d.used));
        d.used += n;
        text.remove_prefix(n);
        if (text.empty()) return;
        write_line(d, allow_reopen);
    }
}

}  // namespace

DebugOutputRecord& debug_output() {
    static DebugOutputRecord record;
    return record;
}

void MNDSET(std::string_view selection) {
    DebugOutputRecord& d = debug_output();
    // The old output is ended while its file name and token are still in the record, since both
    // are replaced below.
    if (d.active) MNDEND();
    selection = trim_right(trim_left(selection));
    if (selection.empty()) return;

    put_padded(d.selection, selection == "FH" || selection == "ALL" ? kEveryFileRoutine : selection);
    d.used = 0;
    d.token = -1;
    if (SYGENV("MNDEBUGF", d.file_name) == 0 || trim_right(view_of(d.file_name)).empty()) {
        put_padded(d.file_name, "");
    } else {
        // The result is not needed: after a failure the token is -1 and the output still becomes
        // active, on the console. Opening before active is set keeps traces of the open itself out
        // of the header.
        open_debug_file(d, "Unable to open Mondra debug file:");
    }
    d.active = true;
}

void MNDEND() {
    DebugOutputRecord& d = debug_output();
    if (!d.active) return;
    // Writes out a partly built line first, so the closing text starts on its own line; with
    // nothing pending, no blank line appears.
    if (d.used > 0) write_line(d, true);
    append(d, "Mondra debug ended at " + current_time(), true);
    write_line(d, true);
    append(d, std::string(48, '*'), true);
    write_line(d, true);
    // Inactive before the close, so that the close itself is not traced.
    d.active = false;
    // Read only now, because the closing lines above may have reopened the file under a new token.
    if (d.token > 0) {
        int32_t token = d.token;
        FHLOSE(token, "KEEP");
    }
    d.token = -1;
}

void MNDTXT(std::string_view text) {
    DebugOutputRecord& d = debug_output();
    if (d.active) append(d, text, true);
}

void MNDTRM(std::string_view text) { MNDTXT(trim_right(text)); }

void MNDINT(int32_t value) {
    // Twelve characters hold any 32-bit value; the longest, -2147483648, takes 11.
    std::array<char, 12> digits{};
    int32_t n = FLITOA(value, "M", digits);
    MNDTXT(std::string_view(digits.data(), static_cast<std::size_t>(n)));
}

void MNDLIN() {
    DebugOutputRecord& d = debug_output();
    // With nothing pending this writes an empty line.
    if (d.active) write_line(d, true);
}

bool mn_debug_selected(std::string_view routine) {
    const DebugOutputRecord& d = debug_output();
    routine = trim_right(routine);
    // The empty name is refused explicitly because find would report it in any selection. Part of
    // a name matches too: with FHFIND selected, FHFI also counts as selected.
    return d.active && !routine.empty() &&
           trim_right(view_of(d.selection)).find(routine) != std::string_view::npos;
}

int32_t mn_debug_token() {
    const DebugOutputRecord& d = debug_output();
    // During the close in MNDEND, active is already false, so this gives -1 although the record
    // still holds the token.
    return d.active && d.token > 0 ? d.token : -1;
}

}  // namespace krv
