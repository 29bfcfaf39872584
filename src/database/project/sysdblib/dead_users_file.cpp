// GTDEAD: the sessions that ended abnormally, as the error exit recorded them
// in the project's dead-users file. A record reads
//     "15 Mar 10:30:07 user:1a2b-host 1234/5678 3 program exit text"
// and only what follows the first colon at or after character 17 is taken.
#include <array>
#include <charconv>
#include <string>

#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_layout.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/files/project_id.h"

namespace krv {
namespace {

constexpr std::size_t kFirstColonColumn = 16;  // character 17, counted from 0
constexpr std::size_t kLineCapacity = 256;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view skip_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    return text;
}

// A whole number at the start of text (after blanks); text moves past it.
bool take_integer(std::string_view& text, int32_t& value) {
    text = skip_blanks(text);
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

std::string dead_users_file_name() {
    std::array<int32_t, 3> project{};
    UQPROJ(project);
    std::string name = "%";
    for (int32_t letter : project) name += static_cast<char>(letter & 0xFF);
    return name + "MAC%/dead_users";
}

}  // namespace

bool read_dead_user_line(std::string_view line, DeadSession& entry, bool& entry_read) {
    entry_read = false;
    if (line.size() <= kFirstColonColumn) return false;
    const std::size_t colon = line.find(':', kFirstColonColumn);
    if (colon == std::string_view::npos) return false;

    std::string_view rest = line.substr(colon + 1);
    const std::size_t blank = rest.find_first_of(" \t");
    const std::string_view identifier = rest.substr(0, blank);
    // A unique text is never longer than its slot field; a longer one cannot
    // name a slot, and a cut one could name the wrong one.
    if (identifier.empty() || identifier.size() > kSlotTextLength) return true;
    rest.remove_prefix(identifier.size());

    int32_t first = 0;
    int32_t second = 0;
    int32_t slot = 0;
    if (!take_integer(rest, first)) return true;
    if (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
    } else if (rest.empty() || !is_blank(rest.front())) {
        return true;
    }
    if (!take_integer(rest, second) || rest.empty() || !is_blank(rest.front())) return true;
    if (!take_integer(rest, slot) || slot <= 0) return true;
    if (!rest.empty() && !is_blank(rest.front())) return true;

    entry.identifier = std::string(identifier);
    entry.reference = {first, second};
    entry.slot = slot;
    entry_read = true;
    return true;
}

int32_t GTDEAD(std::vector<DeadSession>& entries) {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/GTDEAD");
    entries.clear();
    int32_t token = 0;
    if (!FHFIND(dead_users_file_name(), "OLD, READ", "ST, VAR 256", token)) return -1;

    std::array<char, kLineCapacity> line{};
    while (entries.size() < kDeadUsersFromFile) {
        int32_t length = 0;
        if (!FHRLIN(token, line, length)) {
            // A line too long for a record is dropped like any bad line.
            if (file_status() == "RSE") continue;
            break;
        }
        DeadSession entry;
        bool entry_read = false;
        if (!read_dead_user_line(std::string_view(line.data(), static_cast<std::size_t>(length)), entry, entry_read)) {
            break;
        }
        if (entry_read) entries.push_back(std::move(entry));
    }
    if (!FHLOSE(token, "DELETE")) {
        entries.clear();
        return 0;
    }
    return -1;
}

}  // namespace krv
