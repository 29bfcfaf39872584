/*
 * Looks up the drawing module's program and symbol file by moving the current element through the
 * system database. Both lookups go to the module element by its number, then to a suitable member,
 * then read a text attribute and test that the file exists. Failures raise a message and come back
 * as status 1. The database error state is cleared along the way, so an entry that is merely
 * absent leaves no error behind.
 */
#include "drawings/isometric/extraction/drawing_module.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/sysdblib/session_slots.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/iso_util/iso_texts.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_names.h"
#include "system/files/search_paths.h"
#include "system/text/name_codes.h"
#include "system/text/path_utilities.h"

namespace krv {
namespace {

constexpr int32_t kProgramEntry = name_code("RPROG");
constexpr int32_t kProgramPath = name_code("PRGPTH");
constexpr int32_t kFileEntry = name_code("RFILE");
constexpr int32_t kFileName = name_code("FILNM");
constexpr int32_t kFileKind = name_code("FILKND");
constexpr int32_t kSymbolFileKind = 65;
constexpr int32_t kNoProgramFile = 692;
constexpr int32_t kNoProgramEntry = 693;
constexpr int32_t kNoModuleEntry = 694;
constexpr int32_t kNoSymbolFile = 695;
constexpr int32_t kNoSymbolEntry = 696;
constexpr std::size_t kPathChars = 121;

// Reads from the current element, so the caller must have moved to the entry first. A failed read
// gives empty text, which both callers then report as a missing file.
std::string text_attribute(int32_t attribute) {
    std::array<char, kPathChars> text{};
    text.fill(' ');
    int32_t characters = 0;
    DGETS(attribute, text, characters);
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    return trimmed_text(std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, kPathChars))));
}

// Makes the module element of the number current; raises the message and
// answers false when there is none.
bool go_to_module(int32_t number, int32_t no_module_message) {
    int32_t error = 0;
    const auto module = module_from_status_world(number, error);
    // The lookup's outcome is already in the local error value, so the database error can be
    // cleared before the test.
    db_clear_error();
    if (error != 0 || is_null_reference(module) || !go_to_reference(module)) {
        MRSINT(1, number);
        ERRFTL(no_module_message);
        return false;
    }
    return true;
}

// Makes the first member of the type that the test accepts current.
template <typename Accept>
bool go_to_member(int32_t type, Accept&& accept) {
    // Tries the members by position. On success the accepted member stays current for the caller
    // to read from; otherwise DRETUR steps back to the module before the next position is tried.
    for (int32_t n = 1; n <= kMaxOwnerSteps; ++n) {
        DFIND(kDbDirectionFromStart, n);
        if (db_last_error() != 0) break;
        if (current_element_type() == type && accept()) return true;
        DRETUR();
        if (db_last_error() != 0) break;
    }
    // Running past the last member ends the loop through a database error, which is the normal way
    // for the search to fail.
    db_clear_error();
    return false;
}

// Text longer than the target is cut. The length counts what was kept without its trailing blanks,
// while the rest of the target is blank.
void put_text(std::span<char> target, std::string_view text, int32_t& length) {
    std::fill(target.begin(), target.end(), ' ');
    const std::size_t kept = std::min(text.size(), target.size());
    std::copy_n(text.begin(), kept, target.begin());
    length = static_cast<int32_t>(trimmed_text(text.substr(0, kept)).size());
}

}  // namespace

void ISOMOD(int32_t module, int32_t no_program_message, int32_t no_module_message, std::span<char> command,
            int32_t& length, int32_t& status) {
    status = 0;
    length = 0;
    std::fill(command.begin(), command.end(), ' ');
    // Set up before the first move, so that the caller's current element comes back on every
    // return.
    const DB_StackGuard keep;
    if (!go_to_module(module, no_module_message)) {
        status = 1;
        return;
    }
    if (!go_to_member(kProgramEntry, [] { return true; })) {
        ERRFTL(no_program_message);
        status = 1;
        return;
    }
    const std::string path = text_attribute(kProgramPath);
    std::string program = expanded_file_name(path);
    // A bare name such as "draw" is searched for; "/bin/draw" or "bin/draw" is taken as it stands.
    // If the search finds nothing the bare name stays, and the existence test below decides.
    if (program.find('/') == std::string::npos && !program.empty()) {
        std::array<char, kLocalNameBuffer> found{};
        if (FHSRCH(program, found)) {
            const std::string full = trimmed_text(std::string(found.data(), found.size()));
            if (!full.empty()) program = full;
        }
    }
    if (program.empty() || !FHEXST(program)) {
        // The message shows the path as stored in the database, before expansion and search, since
        // that is what a user can correct.
        MRSNCH(1, path, -1);
        ERRFTL(kNoProgramFile);
        status = 1;
    }
    // Filled even when the file was not found, so callers must go by the status and not by the
    // length.
    put_text(command, program, length);
}

void TQVMOD(std::span<char> command, int32_t& length, int32_t& status) {
    ISOMOD(kDrawingModuleNumber, kNoProgramEntry, kNoModuleEntry, command, length, status);
}

void TQVSYF(std::span<int32_t> name, int32_t& status) {
    status = 0;
    // A count of zero makes the counted text empty, so the early returns do not leave an old name
    // behind.
    if (!name.empty()) name[0] = 0;
    const DB_StackGuard keep;
    if (!go_to_module(kDrawingModuleNumber, kNoModuleEntry)) {
        status = 1;
        return;
    }
    // File entries of other kinds are passed over. An unreadable kind counts as no match, and its
    // error is cleared because go_to_member tests the error state after stepping back and could
    // end the search early.
    const bool found = go_to_member(kFileEntry, [] {
        int32_t kind = 0;
        DGETI(kFileKind, kind);
        const bool failed = db_last_error() != 0;
        if (failed) db_clear_error();
        return !failed && kind == kSymbolFileKind;
    });
    if (!found) {
        ERRFTL(kNoSymbolEntry);
        status = 1;
        return;
    }
    const std::string file = text_attribute(kFileName);
    // The stored name is tested as it stands, with neither the expansion nor the path search that
    // ISOMOD applies.
    if (file.empty() || !FHEXST(file)) {
        MRSNCH(1, file, -1);
        ERRFTL(kNoSymbolFile);
        status = 1;
        return;
    }
    text_to_counted(file, name);
}

}  // namespace krv
