// QUMDB: an MDB with its current databases, in order, and its deferred ones.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/project/adminlib/administration_listings.h"
#include "database/project/adminlib/listing_support.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/relation_lists.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kMdbElement = name_code("MDB");
constexpr int32_t kMdbCurrent = name_code("CURD");
constexpr std::size_t kMdbCurrentRoom = 300;
constexpr std::size_t kMdbMemberRoom = 1001;
constexpr int32_t kMultiwriteAccess = 1;
constexpr int32_t kImplicitClaim = 2;

void number_column(int32_t number, bool digits) {
    if (!digits) return QADCHL("   ", 3);
    if (number >= 1000) return QADCHL("***", 3);
    listing::right_in_three(number);
}

// The type, access, claim and origin of the database, current.
void database_modes() {
    QADCHL("  ", 2);
    QADCHS(listing::database_type_word(current_integer(name_code("ISTYP"))));
    static constexpr std::array<std::string_view, 4> kAccess = {" Update", " Multiwrite", " Overwrite", " Controlled"};
    const int32_t access = current_integer(name_code("DBACC"));
    if (access >= 0 && access < 4) QADCHS(kAccess[static_cast<std::size_t>(access)]);
    if (access == kMultiwriteAccess) {
        const int32_t claim = current_integer(name_code("CLAI"));
        if (claim == 0) QADCHS(" Explicit");
        else if (claim == kImplicitClaim) QADCHS(" Implicit");
    }
    std::array<int32_t, 4> project{};
    int32_t count = static_cast<int32_t>(project.size());
    DGETIA(name_code("PROJ"), project, count);
    if (take_kernel_error() == 0 && count == 3) QADCHS(" Foreign");
}

std::vector<ElementWords> current_list() {
    std::vector<int32_t> words(2 * kMdbCurrentRoom);
    int32_t count = static_cast<int32_t>(kMdbCurrentRoom);
    DGETFA(kMdbCurrent, words, count);
    if (take_kernel_error() != 0) return {};
    return listing::references_of(words, std::min<int32_t>(count, static_cast<int32_t>(kMdbCurrentRoom)));
}

}  // namespace

void QUMDB(std::string_view option, std::span<const int32_t, 2> mdb) {
    const RoutineTrace<kActionsFlag> trace("adminlib/QUMDB");
    const KeptPosition kept;
    if (!reach(mdb)) {
        QADMSQ(153, 39);
        QADMSG(106, 24);
        QADNL();
        return;
    }
    const bool all = listing::option_is(option, "ALL");
    if (all) {
        QADMSQ(153, 39);
        QADCHS(current_name());
        QADNL();
        QADMSG(170, 43);
        QADNL();
    }
    const std::vector<ElementWords> current = current_list();
    int32_t number = 0;
    if (all || listing::option_in(option, {"CUR", "CURRENT"})) {
        int32_t listed = 0;
        for (const ElementWords& database : current) {
            const KeptPosition at_mdb;
            if (!reach(database)) continue;
            const std::string name = listing::current_name_less(2);
            if (name.empty()) continue;
            number_column(++number, all);
            QADCHL("  ", 2);
            QADCHS(name);
            listing::pad_to(40);
            if (all) database_modes();
            QADNL();
            ++listed;
        }
        if (listed == 0) {
            QADMSG(169, 43);
            QADNL();
        }
    }
    if (all) {
        QADMSG(171, 43);
        QADNL();
    }
    if (all || listing::option_in(option, {"DEF", "DEFERRED"})) {
        std::vector<int32_t> words(2 * kMdbMemberRoom);
        int32_t count = 0;
        int32_t error = 0;
        DBLS(mdb, kMdbElement, words, count, error);
        int32_t listed = 0;
        for (const ElementWords& member : listing::references_of(words, count)) {
            if (std::find(current.begin(), current.end(), member) != current.end()) continue;
            const std::string name = listing::name_less(member, 2);
            if (name.empty()) continue;
            QADCHL("  ", 2);
            number_column(++number, all);
            QADCHL("  ", 2);
            QADCHS(name);
            QADNL();
            ++listed;
        }
        if (listed == 0) {
            QADMSG(169, 43);
            QADNL();
        }
    }
    if (all || listing::option_in(option, {"DESC"})) listing::description_line(all, false);
}

}  // namespace krv
