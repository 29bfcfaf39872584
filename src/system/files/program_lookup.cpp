// Existence tests along search paths and the start of a program found along one.
#include <algorithm>
#include <array>
#include <string>

#include "runtime/console/console.h"
#include "runtime/console/system_commands.h"
#include "system/files/debug_output.h"
#include "system/files/file_names.h"
#include "system/files/file_tokens.h"
#include "system/files/search_paths.h"
#include "system/process/process_exit.h"
#include "system/text/fixed_text.h"
#include "system/text/path_utilities.h"

namespace krv {
namespace {

// What a name comes to along its search path.
struct Lookup {
    bool searched = false;  // the name began with a search path
    bool exists = false;
    std::string name;       // the existing candidate, or the expanded name without a search path
};

std::string expansion(const std::array<char, kExpansionBufferLength>& buffer, int32_t start, int32_t end) {
    const auto from = static_cast<std::size_t>(start - 1);
    return std::string(trim_right(std::string_view(buffer.data() + from, static_cast<std::size_t>(end) - from)));
}

// Tests each candidate directory in turn: the first that holds the file ends
// the search, as does a failure other than "not found". A search path that
// yields no directory at all tests nothing and stands as found, with no name.
Lookup look_up(std::string_view name) {
    std::array<char, kExpansionBufferLength> buffer{};
    int32_t start = 0;
    int32_t end = 0;
    Lookup result;
    if (!FHITER(true, name, buffer, start, end)) {
        result.name = expansion(buffer, start, end);
        result.exists = FHXIST(result.name);
        return result;
    }
    result.searched = true;
    result.exists = true;
    while (FHNPTH(buffer, start)) {
        std::string candidate = expansion(buffer, start, end);
        if (FHXIST(candidate)) {
            result.exists = true;
            result.name = std::move(candidate);
            return result;
        }
        result.exists = false;
        const std::string_view code = file_status().substr(0, 3);
        if (code != "FNF" && code != "DNF") break;
    }
    return result;
}

void debug_line(std::string_view routine, std::string_view first, std::string_view second) {
    if (!mn_debug_selected(routine)) return;
    MNDTXT(first);
    MNDTRM(second);
    MNDLIN();
}

// The program's name as one argument of a command line that is split without
// a shell: blanks, quotes and backslashes in it are taken as they stand.
std::string as_one_argument(std::string_view program) {
    std::string quoted;
    for (char c : program) {
        if (c == ' ' || c == '\t' || c == '"' || c == '\'' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted;
}

}  // namespace

bool FHEXST(std::string_view name) {
    debug_line("FHEXST", "FHEXST Name ", name);
    const bool exists = look_up(name).exists;
    if (exists) {
        debug_line("FHEXST", "FHEXST OK", "");
    } else {
        debug_line("FHEXST", "FHEXST Failed: ", file_status());
    }
    return exists;
}

bool FIQXST(std::span<const int32_t> counted) {
    std::string local;
    if (!counted_local_name(counted, kCountedNameLength, local)) return false;
    return FHEXST(local);
}

bool EXEXST(std::span<const int32_t> counted) {
    std::string local;
    if (!counted_local_name(counted, kCountedNameLength, local)) return false;
    return FHEXST(local + ".exe");
}

bool LFILOK(std::span<const int32_t> counted) {
    std::string local;
    // A name too long to convert is not a badly formed one.
    if (!counted_local_name(counted, kLocalNameBuffer, local)) return true;
    std::array<char, kLocalNameBuffer> full{};
    if (FOFULL(local, " ", full)) return true;
    return file_status().substr(0, 3) != "BFN";
}

void FHOUT(std::string_view command_line) {
    debug_line("FHOUT", "FHOUT Name ", command_line);
    const std::string_view text = trim_right(command_line);
    if (text.size() <= 1) {
        SYEXIT("OK");
        return;
    }
    const std::size_t blank = text.find(' ');
    const std::string_view program = text.substr(0, blank);
    const std::string_view arguments = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);

    const Lookup found = look_up(program);
    if (!found.searched || (found.exists && !found.name.empty())) {
        CONSWT(as_one_argument(found.name) + " " + std::string(arguments));
        return;
    }
    debug_line("FHOUT", "FHOUT Failed: ", file_status());
    CONOUT(" ");
    CONOUT("Executable " + std::string(text) + " - " + std::string(file_status()));
    // No program ran: the process must not end as though the switch succeeded.
    SYEXIT("STATUS 3");
}

}  // namespace krv
