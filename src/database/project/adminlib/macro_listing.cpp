// QUMAC: an inter-database macro's file, sending database and receiving team.
#include <algorithm>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/adminlib/administration_listings.h"
#include "database/project/adminlib/listing_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/session_queries.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_names.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kMacroElement = name_code("IDMAC");
constexpr int32_t kListedMacroNumber = name_code("MACNUM");
constexpr int32_t kListedMacroTeam = name_code("MACTEM");
constexpr int32_t kSendingDatabase = name_code("MACFDB");
constexpr std::string_view kListedMacroWorld = "/*X";

void name_or_unknown(std::span<const int32_t, 2> element) {
    listing::pad_to(9);
    const std::string name = listing::name_less(element, 1);
    if (name.empty()) QADCHL(" unknown", 8);
    else QADCHS(name);
}

}  // namespace

std::string listing::macro_file_name(int32_t macro) {
    std::vector<int32_t> counted(64);
    FIMACN(counted, 0, macro);
    std::string text;
    for (int32_t i = 1; i <= std::clamp<int32_t>(counted[0], 0, 63); ++i) text.push_back(static_cast<char>(counted[static_cast<std::size_t>(i)]));
    return text;
}

void QUMAC(int32_t macro, std::string_view option, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("adminlib/QUMAC");
    status = 0;
    if (listing::option_in(option, {"TO", "ALL", "FROM"}) && !UQSETU()) {
        status = kMacroListingNeedsUser;
        return;
    }
    const KeptPosition kept;
    if (!DBMODE(kMacroDatabase, "READ", "QUMAC - check for macros")) MDBERR();
    ElementWords team{};
    ElementWords sender{};
    bool found = false;
    if (reach_named(kMacroDatabase, kListedMacroWorld)) {
        walk_members([&] {
            if (current_type() != kMacroElement || current_integer(kListedMacroNumber) != macro) return true;
            sender = read_reference(kSendingDatabase);
            team = read_reference(kListedMacroTeam);
            found = !is_null_reference(sender);
            return false;
        });
    }
    if (found) {
        const bool all = listing::option_is(option, "ALL");
        if (all || listing::option_is(option, "FILE")) QADCHS(listing::macro_file_name(macro));
        if (all || listing::option_is(option, "FROM")) name_or_unknown(sender);
        if (all || listing::option_is(option, "TO")) name_or_unknown(team);
        QADNL();
    }
    if (!DBMODE(kMacroDatabase, "CLOSED", "QUMAC")) MDBERR();
}

}  // namespace krv
