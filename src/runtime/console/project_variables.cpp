/*
 * Collects the environment's six-character names ending in 000 into one shared record and hands
 * them out from the last found to the first. PRJENV must run first; PRJNXT then counts top down,
 * and PRJRST sets top back to mark, so the names can be read again without another scan.
 */
#include "runtime/console/project_variables.h"

#include "platform/os/environment.h"
#include "system/text/fixed_text.h"

#include <algorithm>

namespace krv {
namespace {

// A name of the form ABC000: six characters of the name itself, the last three "000".
bool is_project_variable(std::string_view entry) {
    if (entry.size() < 6) return false;
    std::string_view name = entry.substr(0, 6);
    // AB=000 also has 000 in its last three places, so the search for '=' is what turns it away.
    return name.find('=') == std::string_view::npos && name.substr(3) == "000";
}

}  // namespace

ProjectVariableRecord& project_variables() {
    static ProjectVariableRecord record;
    return record;
}

void PRJENV() {
    ProjectVariableRecord& record = project_variables();
    record.top = -1;
    for (const std::string& entry : os::environment_entries()) {
        if (!is_project_variable(entry)) continue;
        if (record.top + 1 >= kProjectVariableRoom) break;
        ++record.top;
        std::copy_n(entry.begin(), 6, record.names[static_cast<std::size_t>(record.top)].begin());
    }
    record.mark = record.top;
}

void PRJNXT(std::span<char> name, int32_t& length) {
    ProjectVariableRecord& record = project_variables();
    // After two names were found, top runs 1, 0, -1, and every later call answers blank until
    // PRJRST or PRJENV.
    if (record.top < 0) {
        put_padded(name, " ");
        length = 0;
        return;
    }
    const auto& found = record.names[static_cast<std::size_t>(record.top)];
    put_padded(name, std::string_view(found.data(), found.size()));
    length = 6;
    --record.top;
}

void PRJRST() {
    ProjectVariableRecord& record = project_variables();
    record.top = record.mark;
}

}  // namespace krv
