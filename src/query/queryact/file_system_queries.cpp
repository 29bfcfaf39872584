// QMISC: a file's names, size, date and owner, the system's user, node and
// process texts, an environment variable and the session's slot.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/project/backbone/name_token.h"
#include "database/project/sysdblib/session_queries.h"
#include "module/sp/token_accessors.h"
#include "query/file_query_headings.h"
#include "query/query_actions.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_names.h"
#include "system/files/file_tokens.h"
#include "system/process/system_queries.h"
#include "system/text/environment_text.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// One step takes a file name or a variable name into a static record, and later steps append the
// answers about it, each under its own heading. Step 1 must therefore come before the file steps,
// and step 11 or 12 before step 13. The user, node, unique text and slot steps need nothing from
// the record. Step 17 alone calls QADNL, so several answers can be gathered before the line is
// ended.
constexpr int32_t kMessages = 41;
constexpr int32_t kNotFound = 323;
constexpr int32_t kBadName = 79;
constexpr int32_t kProgramNameHeading = 348;
constexpr int32_t kSortHeading = 328;
constexpr int32_t kDirectoryHeading = 371;
constexpr int32_t kUserHeading = 344;
constexpr int32_t kNodeHeading = 345;
constexpr int32_t kUniqueHeading = 347;
constexpr int32_t kVariableHeading = 346;
constexpr std::size_t kAnswerRoom = 256;
constexpr std::size_t kValueRoom = 1024;
constexpr std::size_t kVariableNameRoom = 120;

struct FileQuery {
    std::string typed;  // as the command gave it; empty when no file is named
    std::string full;   // made full by the file layer
    std::string variable;
};

FileQuery& file_query() {
    static FileQuery record;
    return record;
}

// The result is a view into the caller's array, not a copy, so it must be used or copied while
// that array lives.
template <std::size_t N>
std::string_view field_text(const std::array<char, N>& field) {
    return trim_right(std::string_view(field.data(), field.size()));
}

void name_file() {
    FileQuery& q = file_query();
    q.typed = NameToken().text();
    // Cleared before the call, so a failure can't leave the previous file's full name behind.
    q.full.clear();
    std::array<char, kLocalNameBuffer> full{};
    if (FOINFC(q.typed, "FULLNAME", full)) {
        q.full = std::string(field_text(full));
        return;
    }
    MRSNCH(1, q.typed, static_cast<int32_t>(q.typed.size()));
    // The file layer's status picks the message: FNF gives 323, anything else 79.
    ERROR(kMessages, file_status() == "FNF" ? kNotFound : kBadName, true);
    // An empty typed name is the mark that no file is held, and it makes the later file steps
    // answer nothing. It is cleared last because the message needs the text.
    q.typed.clear();
}

void add_file_key(int32_t heading, std::string_view keyword) {
    const FileQuery& q = file_query();
    QADMSQ(heading, kMessages);
    std::array<char, kAnswerRoom> answer{};
    // The heading has already gone out, so a key that can't be read leaves the heading with no
    // value after it.
    if (FOINFC(q.full, keyword, answer)) QADCHS(field_text(answer));
}

void add_leading_part() {
    const FileQuery& q = file_query();
    QADMSQ(kDirectoryHeading, kMessages);
    std::array<char, kLocalNameBuffer> directory{};
    std::array<char, kLocalNameBuffer> file{};
    // SYSPLC gives both parts of the full name, and only the directory is printed.
    if (SYSPLC(q.full, directory, file)) QADCHS(field_text(directory));
}

void add_file_part(int32_t step) {
    const FileQuery& q = file_query();
    if (q.typed.empty()) return;
    switch (step) {
        case 2:
            QADMSQ(kFileNameHeading, kMessages);
            QADCHS(q.full);
            return;
        // Step 2 prints the full name kept by step 1, while this asks the file layer for it again.
        case 3: return add_file_key(kFileFullNameHeading, "FULLNAME");
        case 4:
            QADMSQ(kProgramNameHeading, kMessages);
            QADCHS(q.typed);
            return;
        case 5: return add_file_key(kFileSizeHeading, "SIZE");
        case 6: return add_file_key(kFileChangedHeading, "DTM");
        case 7: return add_file_key(kFileOwnerHeading, "OWNER");
        case 15: return add_file_key(kSortHeading, "SORT");
        // Of the steps QMISC passes on, only 16 comes here.
        default: return add_leading_part();
    }
}

// The reader is handed a buffer already filled with blanks, so whatever it leaves unwritten is
// trimmed off and no length is needed from it. A new system text needs only a heading and a
// reader.
template <typename Reader>
void add_system_text(int32_t heading, Reader&& read) {
    QADMSQ(heading, kMessages);
    std::array<char, kAnswerRoom> text{};
    text.fill(' ');
    read(std::span<char>(text));
    QADCHS(field_text(text));
}

void take_variable_name(bool word) {
    std::array<char, kVariableNameRoom> text{};
    text.fill(' ');
    const int32_t length = word ? TKWRDT(text) : TKNUMT(text);
    // The length is held between 0 and 120, the size of the buffer: 130 would keep 120 characters,
    // and a negative length gives an empty name.
    file_query().variable =
        std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kVariableNameRoom)));
}

void add_variable() {
    const FileQuery& q = file_query();
    std::array<char, kValueRoom> value{};
    value.fill(' ');
    // Tested before the heading is added, so a 0 from SYGENV prints nothing at all.
    if (SYGENV(q.variable, value) == 0) return;
    QADMSQ(kVariableHeading, kMessages);
    // Only in mode 1 is the value preceded by the variable's name and a colon; otherwise the value
    // follows the heading directly.
    if (query_mode() == 1) {
        QADCHN(q.variable);
        QADCHN(" :");
    }
    QADCHS(field_text(value));
}

}  // namespace

void QMISC(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QMISC");
    switch (step) {
        case 1: return name_file();
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 15:
        case 16: return add_file_part(step);
        case 8: return add_system_text(kUserHeading, [](std::span<char> text) { SYUSER(text); });
        case 9: return add_system_text(kNodeHeading, [](std::span<char> text) { SYINFO("NODENAME", text); });
        case 10: return add_system_text(kUniqueHeading, [](std::span<char> text) { SYUNQT(text); });
        case 11: return take_variable_name(true);
        case 12: return take_variable_name(false);
        case 13: return add_variable();
        case 17: return QADNL();
        case 19: {
            // QADIA takes a list and its count, so the single number is wrapped in an array of
            // one.
            const std::array<int32_t, 1> slot{UQRNUM()};
            return QADIA(slot, 1);
        }
        // Step 14 asks for the toolkit's own text, which this module has
        // nothing of, so it answers nothing.
        default: return;
    }
}

}  // namespace krv
