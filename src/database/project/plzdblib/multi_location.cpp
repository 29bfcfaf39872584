/*
 * Decides whether a project is multi-location by testing for its marker file. ISPLZN keeps the
 * answer for the current project in the record that the location routines share, while ISPLZP
 * tests again on each call.
 */
#include "database/project/plzdblib/multi_location.h"

#include <string>

#include "runtime/trace/routine_trace.h"
#include "system/files/file_names.h"
#include "system/files/project_id.h"
#include "system/text/database_file_names.h"

namespace krv {

namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

bool marker_file_exists(std::span<const int32_t, 3> project) {
    if (project[0] == 0) return false;
    std::string code;
    for (const int32_t letter : project) code += static_cast<char>(letter);
    std::array<int32_t, 18> counted{};
    int32_t count = 0;
    DBFNAM(std::span(counted).subspan(1), count, 0, kMultiLocationDbno, code);
    // The first word carries the length and the characters follow, so a name of 12 characters is
    // passed as 13 words.
    counted[0] = count;
    return FIQXST(std::span<const int32_t>(counted).first(static_cast<std::size_t>(count) + 1));
}

}  // namespace

MultiLocationRecord& multi_location() {
    static MultiLocationRecord record;
    return record;
}

bool ISPLZN() {
    const Trace trace("plzdblib/ISPLZN");
    MultiLocationRecord& state = multi_location();
    std::array<int32_t, 3> project{};
    UQPROJ(project);
    // A changed project code drops only the decision; the stored current location stays until
    // RINLOC. While the code is unchanged, a marker file that appears or disappears goes
    // unnoticed.
    if (project != state.project) {
        state.project = project;
        state.decision = -1;
    }
    if (state.decision < 0) state.decision = marker_file_exists(project) ? 1 : 0;
    return state.decision == 1;
}

bool ISPLZP(std::span<const int32_t, 3> project) {
    const Trace trace("plzdblib/ISPLZP");
    return marker_file_exists(project);
}

}  // namespace krv
