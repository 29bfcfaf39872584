// The TEAM, USER and LOCATION constructors, and the methods of TEAM and
// USER: a team's databases and users, a user's teams and working databases,
// and a user's password, which no method ever gives out.
#include <algorithm>
#include <string>
#include <vector>

#include "database/changes/dbscroutines/element_references.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/system_codes.h"
#include "language/macro/command_engine.h"
#include "language/objects/administration_objects.h"
#include "language/objects/pxlib/administration_lookup.h"
#include "language/objects/pxlib/pxlib_trace.h"
#include "language/objects/pxutil/object_fields.h"
#include "language/objects/system_objects.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kWorkingList = name_code("EXTLI");
constexpr int32_t kMostUsers = 1000;

// The element the object's NAME names where the methods look; found (null
// for an unset NAME) or the ERROR to answer.
int32_t find_team(int32_t object, AdminElement& team) {
    return px_find_object_element(object, kTeamKind, AdminKind::Lookup::starred_of_project, team);
}

int32_t find_user(int32_t object, AdminElement& user) {
    return px_find_object_element(object, kUserKind, AdminKind::Lookup::system_only, user);
}

// The references the members of the current element hold, each read with
// read (the member current); the walk ends at the first kernel error.
template <class Read>
std::vector<AdminElement> member_references(Read&& read) {
    std::vector<AdminElement> found;
    walk_members([&] {
        const AdminElement reference = read();
        if (!is_null_reference(reference)) found.push_back(reference);
        return true;
    });
    take_kernel_error();
    return found;
}

// The teams a user element belongs to.
std::vector<AdminElement> teams_of(std::span<const int32_t, 2> user) {
    const KeptPosition kept;
    if (!reach(user) || !down_to_first(kUserTeamList)) return {};
    return member_references([] { return read_reference(kTeamReference); });
}

}  // namespace

int32_t PXCTM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return px_construct(tokens, kTeamKind, "pxutil/PXCTM");
}

int32_t PXCUS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return px_construct(tokens, kUserKind, "pxutil/PXCUS");
}

int32_t PXCLOC(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    return px_construct(tokens, kLocationKind, "pxutil/PXCLOC");
}

int32_t PXTMD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXTMD");
    PxArray result;
    AdminElement team{};
    if (tokens.empty()) return result.token;
    if (const int32_t error = find_team(tokens[0], team); error != 0) return error;
    if (is_null_reference(team)) return result.token;
    std::vector<AdminElement> databases;
    {
        const KeptPosition kept;
        if (reach(team) && down_to_first(kTeamDatabaseList)) {
            databases = member_references([] { return read_reference(kOwnReference); });
        }
    }
    for (const AdminElement& database : databases) result.append("DB", PXGDB, database);
    return result.token;
}

int32_t PXTMU(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXTMU");
    PxArray result;
    AdminElement team{};
    if (tokens.empty()) return result.token;
    if (const int32_t error = find_team(tokens[0], team); error != 0) return error;
    if (is_null_reference(team)) return result.token;
    // The users' team lists say who belongs to a team.
    std::vector<AdminElement> users;
    {
        const KeptPosition kept;
        if (reach_named(kSystemDbno, "/*U")) {
            users = member_references([] { return read_reference(kOwnReference); });
        }
    }
    for (const AdminElement& user : users) {
        if (result.count >= kMostUsers) break;
        const std::vector<AdminElement> teams = teams_of(user);
        if (std::any_of(teams.begin(), teams.end(), [&](const AdminElement& t) { return EQREF(t, team); })) {
            result.append("USER", PXGUS, user);
        }
    }
    return result.token;
}

int32_t PXUST(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXUST");
    PxArray result;
    AdminElement user{};
    if (tokens.empty()) return result.token;
    if (const int32_t error = find_user(tokens[0], user); error != 0) return error;
    if (is_null_reference(user)) return result.token;
    for (const AdminElement& team : teams_of(user)) result.append("TEAM", PXGTM, team);
    return result.token;
}

int32_t PXUSD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXUSD");
    PxArray result;
    AdminElement user{};
    if (tokens.empty()) return result.token;
    if (const int32_t error = find_user(tokens[0], user); error != 0) return error;
    if (is_null_reference(user)) return result.token;
    std::vector<AdminElement> databases;
    {
        const KeptPosition kept;
        if (reach(user)) {
            // Every working list of the user, its databases in order.
            walk_members([&] {
                if (current_type() != kWorkingList) return true;
                const std::vector<AdminElement> listed =
                    member_references([] { return read_reference(kOwnReference); });
                databases.insert(databases.end(), listed.begin(), listed.end());
                return true;
            });
        }
        take_kernel_error();
    }
    for (const AdminElement& database : databases) result.append("DB", PXGDB, database);
    return result.token;
}

int32_t PXUSP(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXUSP");
    int32_t level = 0;
    {
        const KeptPosition kept;
        GOUSER();
        DGETI(kSecurity, level);
        if (take_kernel_error() != 0) level = 0;
    }
    if (level != kFreeUser) {
        MRSHSH(1, kSecurity);
        return ZEKCEO(2, 12, true);
    }
    // The stored form is never read: the answer is always unset.
    const int32_t result = px_new_object("STRING", false);
    if (tokens.empty()) return result;
    AdminElement user{};
    if (const int32_t error = find_user(tokens[0], user); error != 0) return error;
    return result;
}

}  // namespace krv
