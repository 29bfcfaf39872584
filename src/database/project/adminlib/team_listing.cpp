// QUTEAM: a team with its users and its databases.
#include <algorithm>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/project/adminlib/administration_listings.h"
#include "database/project/adminlib/listing_support.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kTeamElement = name_code("TEAM");
constexpr int32_t kTeamDatabases = name_code("TMDBLS");
constexpr std::size_t kTeamUserRoom = 1000;

std::vector<std::string> user_names(std::span<const int32_t, 2> team) {
    std::vector<int32_t> words(2 * kTeamUserRoom);
    int32_t count = 0;
    int32_t status = 0;
    GATREF(team, kTeamElement, name_code("USERLS"), 0, 0, 0, words, count, status);
    std::vector<std::string> names;
    if (status != 0) return names;
    for (const ElementWords& user : listing::references_of(words, std::min<int32_t>(count, kTeamUserRoom))) {
        if (std::string name = listing::name_less(user, 1); !name.empty()) names.push_back(std::move(name));
    }
    return names;
}

// The names of the team's databases without their team part: the text after
// the first "/" from the third character on ("/*TEAM/MODEL" gives "MODEL").
std::vector<std::string> database_names() {
    std::vector<std::string> names;
    const KeptPosition kept;
    if (!down_to_first(kTeamDatabases)) return names;
    walk_members([&] {
        const std::string stored = current_name();
        const std::size_t slash = stored.size() > 2 ? stored.find('/', 2) : std::string::npos;
        if (slash != std::string::npos && slash + 1 < stored.size()) names.push_back(stored.substr(slash + 1));
        return true;
    });
    return names;
}

}  // namespace

void QUTEAM(std::span<const int32_t, 2> team, std::string_view option) {
    const RoutineTrace<kActionsFlag> trace("adminlib/QUTEAM");
    const KeptPosition kept;
    if (!reach(team)) return;
    const bool all = listing::option_is(option, "ALL");
    if (all) {
        QADCHS(listing::current_name_less(2));
        QADNL();
        QADMSG(173, 43);
        listing::wrapped_names(user_names(team), 9);
        QADNL();
        QADMSG(175, 43);
        listing::wrapped_names(database_names(), 9);
        QADNL();
    }
    if (all || listing::option_is(option, "DESC")) listing::description_line(all, false);
}

}  // namespace krv
