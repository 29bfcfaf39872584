#pragma once
// Walks over the DB elements that the system database lists: those of every
// team's database list in the team world, and those of every user's extract
// list in the user world. visit is called with each DB element current and
// answers false to stop the walk. Each walk answers whether it ended
// normally (it went through every list, or visit stopped it): false when its
// world cannot be reached or a kernel error ended it. The caller keeps its
// own position.
#include <cstdint>

#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/navigation.h"
#include "system/text/name_codes.h"

namespace krv {

namespace database_scans {

inline constexpr int32_t kTeam = name_code("TEAM");
inline constexpr int32_t kTeamList = name_code("TMDBLS");
inline constexpr int32_t kUser = name_code("USER");
inline constexpr int32_t kExtractList = name_code("EXTLI");
inline constexpr int32_t kDatabase = name_code("DB");

// The DB elements of the first list of that type below each member of that
// type of the current world; the end code of the outer walk.
template <class Visit>
bool walk_lists(int32_t owner_type, int32_t list_type, Visit& visit) {
    bool stopped = false;
    bool failed = false;
    const auto ended = [&](int32_t code) {
        if (code != 0 && code != kNoMoreMembers) failed = true;
    };
    ended(walk_members([&] {
        if (current_type() != owner_type) return true;
        ended(walk_members([&] {
            if (current_type() != list_type) return true;
            ended(walk_members([&] {
                if (current_type() != kDatabase) return true;
                stopped = !visit();
                return !stopped;
            }));
            return false;  // only the first list of its type
        }));
        return !stopped && !failed;
    }));
    return !failed;
}

}  // namespace database_scans

template <class Visit>
bool for_each_team_database(Visit&& visit) {
    GOTMWL();
    if (take_kernel_error() != 0) return false;
    return database_scans::walk_lists(database_scans::kTeam, database_scans::kTeamList, visit);
}

template <class Visit>
bool for_each_user_extract(Visit&& visit) {
    if (!reach_named(kSystemDbno, "/*U")) return false;
    return database_scans::walk_lists(database_scans::kUser, database_scans::kExtractList, visit);
}

}  // namespace krv
