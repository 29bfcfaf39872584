// QUUSER and QUWEXT: a user with access, teams, description and working
// extracts, and one working extract with the parts of its database.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/project/adminlib/administration_listings.h"
#include "database/project/adminlib/listing_support.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/relation_lists.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kUserElement = name_code("USER");
constexpr int32_t kUserExtractList = name_code("EXTLI");
constexpr int32_t kUserSecurity = name_code("SECU");
constexpr int32_t kWorkingOwner = name_code("EXTOWN");
constexpr std::size_t kExtractNameSuffix = 7;

bool wanted(std::string_view option, std::string_view word) { return listing::option_is(option, word) || listing::option_begins_all(option); }

void access_part(std::string_view option) {
    if (listing::option_begins_all(option)) listing::pad_to(9);
    const int32_t level = current_integer(kUserSecurity);
    QADMSG(159 + std::clamp(level, 0, 2), 43);
    QADNL();
}

void teams_part(std::span<const int32_t, 2> user) {
    QADMSG(162, 43);
    listing::wrapped_names(listing::related_names(&TEAMLS, user, kUserElement, 2), 10);
    QADNL();
}

// The user's working extracts, the user current.
std::vector<ElementWords> working_extracts(bool& has_list) {
    std::vector<ElementWords> extracts;
    has_list = false;
    const KeptPosition kept;
    if (!down_to_first(kUserExtractList)) return extracts;
    has_list = true;
    walk_members([&] {
        extracts.push_back(current_element());
        return true;
    });
    return extracts;
}

void extracts_part(std::span<const int32_t, 2> user) {
    bool has_list = false;
    const std::vector<ElementWords> extracts = working_extracts(has_list);
    if (!has_list) return;
    QADMSG(192, 43);
    QADNL();
    for (const ElementWords& extract : extracts) {
        QUWEXT("VAR", extract, user);
        QADMSG(223, 1);
        QUWEXT("NAME", extract, user);
        QADNL();
    }
    if (extracts.empty()) QADMSG(169, 43);
    QADNL();
}

}  // namespace

void QUUSER(std::span<const int32_t, 2> user, std::string_view option) {
    const RoutineTrace<kActionsFlag> trace("adminlib/QUUSER");
    const KeptPosition kept;
    if (!reach(user)) return;
    // The password part ("PASS", "ALLPASS") writes nothing, ever.
    if (wanted(option, "NAME")) {
        const std::string stored = current_name();
        QADCHS(stored.size() > 1 ? std::string_view(stored).substr(1, 50) : std::string_view());
    }
    if (wanted(option, "ACCESS")) access_part(option);
    if (wanted(option, "TEAM")) teams_part(user);
    if (wanted(option, "DESC")) listing::description_line(false, true);
    if (wanted(option, "WORKF")) extracts_part(user);
}

void QUWEXT(std::string_view option, std::span<const int32_t, 2> extract, std::span<const int32_t, 2> user) {
    const RoutineTrace<kActionsFlag> trace("adminlib/QUWEXT");
    const bool all = listing::option_is(option, "ALL");
    const auto either = [&](std::string_view word) { return all || listing::option_is(option, word); };
    if (either("NAME")) {
        const std::string stored = listing::stored_name_of(extract);
        if (stored.size() > 2 + kExtractNameSuffix) QADCHS(std::string_view(stored).substr(2, stored.size() - 2 - kExtractNameSuffix));
    }
    if (either("USER")) {
        QADCHL(" for", 4);
        QADAS1(' ');
        QADCHS(listing::name_less(user, 1));
        listing::pad_to(16);
    }
    ElementWords owner{};
    {
        const KeptPosition kept;
        if (reach(extract)) owner = read_reference(kWorkingOwner);
    }
    if (is_null_reference(owner)) owner = {extract[0], extract[1]};
    if (either("TYPE")) QUDB("TYPE", extract);
    if (listing::option_is(option, "FOREIGN")) QUDB("FOREIGN", extract);
    for (const std::string_view word : {"NUMBER", "FILE", "ACCESS", "CLAIM"}) {
        if (either(word)) QUDB(word, extract);
    }
    if (all) QADNL();
    if (either("EXTR")) QUDB("EXTR", extract);
    if (all) QADNL();
    for (const std::string_view word : {"PRIM", "SIZE", "DESC"}) {
        if (either(word)) QUDB(word, extract);
    }
    if (all) QADNL();
    if (either("MDBS")) QUDB("MDBS", owner);
    if (listing::option_is(option, "VAR")) QUDB("VAR", extract);
}

}  // namespace krv
