#include "database/dictionary/nounlib/noun_classes.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_memo.h"
#include "database/dictionary/nounlib/noun_lists.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kWorld = name_code("WORL");
constexpr int32_t kTemplate = name_code("TMPL");
constexpr int32_t kPointFlag = name_code("POPF");
constexpr int32_t kPrimitiveFlag = name_code("PRMF");
constexpr int32_t kTopLevelFlag = name_code("TOPF");

int32_t class_number(int32_t type, int32_t property) {
    int32_t value = 0;
    int32_t status = 0;
    ATNINT(type, property, value, status);
    return status == 0 ? value : 0;
}

bool flag_of(int32_t type, int32_t property) {
    bool value = false;
    int32_t status = 0;
    ATNLOG(type, property, value, status);
    return status == 0 && value;
}

// The hard types of owners read since the databases last changed: the
// members of one owner ask for it again and again while a list is drawn or
// updated.
struct OwnerTypeMemo {
    bool on = true;
    uint64_t changes = 0;
    std::unordered_map<uint64_t, int32_t> types;
};

OwnerTypeMemo& owner_type_memo() {
    static OwnerTypeMemo memo;
    return memo;
}

uint64_t owner_key(std::span<const int32_t, 2> owner) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(owner[0])) << 32) | static_cast<uint32_t>(owner[1]);
}

// The memo when it may be read, emptied first when the databases moved since
// it was filled; null while a trace shows every read.
OwnerTypeMemo* usable_owner_type_memo() {
    OwnerTypeMemo& memo = owner_type_memo();
    if (!memo.on || db_memos_hidden_by_trace()) return nullptr;
    const uint64_t changes = db_change_total();
    if (changes != memo.changes) {
        memo.types.clear();
        memo.changes = changes;
    }
    return &memo;
}

int32_t hard_type_of(std::span<const int32_t, 2> owner) {
    const DB_StackGuard guard;
    int32_t type = 0;
    DGOTO(owner);
    if (db_last_error() == 0) DGETI(kDbSettingHardType, type);
    if (db_last_error() != 0) {
        db_clear_error();
        type = 0;
    }
    return type;
}

// The type of the element that the current element's owner attribute names;
// 0 when the owner is null or cannot be reached. The kernel's current element
// stays where it was and no kernel error is left pending.
int32_t owner_type(bool null_counts_as_none) {
    std::array<int32_t, 2> owner{};
    DGETF(kDbOwnerAttribute, owner);
    if (db_last_error() != 0) {
        db_clear_error();
        return 0;
    }
    if (null_counts_as_none && owner[0] == 0 && owner[1] == 0) return 0;
    const std::optional<int32_t> kept = kept_hard_type_of(owner);
    return kept ? *kept : hard_type_of(owner);
}

bool one_of(int32_t type, std::initializer_list<int32_t> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Drawings, planes and volumes head their lists when a site or zone holds
// them.
bool is_sheet_type(int32_t type) { return one_of(type, {name_code("DRAW"), name_code("RPLA"), name_code("PVOL")}); }

}  // namespace

#define KRV_CLASS_TEST(NAME, PROPERTY)                              \
    int32_t NAME(int32_t type) {                                    \
        const RoutineTrace<kDatabaseAccessFlag> trace("nounlib/" #NAME); \
        return class_number(type, name_code(PROPERTY));             \
    }
KRV_CLASS_TEST(IPCOMP, "PIPC")
KRV_CLASS_TEST(IHCOMP, "HNGC")
KRV_CLASS_TEST(IECOMP, "EQUC")
KRV_CLASS_TEST(INCOMP, "HOLC")
KRV_CLASS_TEST(IFCOMP, "FRMC")
KRV_CLASS_TEST(IPFCOM, "PFRC")
KRV_CLASS_TEST(ICCOMP, "CATC")
KRV_CLASS_TEST(IGMCOM, "GMSC")
KRV_CLASS_TEST(INGCOM, "NGMC")
KRV_CLASS_TEST(IPLCOM, "PLNC")
KRV_CLASS_TEST(IG2COM, "GMTC")
KRV_CLASS_TEST(IFICOM, "FITC")
KRV_CLASS_TEST(IJOCOM, "JOIC")
KRV_CLASS_TEST(IPRCOM, "PRFC")
KRV_CLASS_TEST(ICOCOM, "COMC")
KRV_CLASS_TEST(IPTCOM, "PTSC")
KRV_CLASS_TEST(IPSKEY, "PSKC")
#undef KRV_CLASS_TEST

void set_owner_type_memos(bool on) {
    owner_type_memo().on = on;
    owner_type_memo().types.clear();
}

std::optional<int32_t> kept_hard_type_of(std::span<const int32_t, 2> element) {
    OwnerTypeMemo* memo = usable_owner_type_memo();
    if (memo == nullptr) return std::nullopt;
    const uint64_t key = owner_key(element);
    const auto kept = memo->types.find(key);
    if (kept != memo->types.end()) return kept->second;
    const int32_t type = hard_type_of(element);
    memo->types.emplace(key, type);
    return type;
}

bool owner_types_kept() { return usable_owner_type_memo() != nullptr; }

void note_owner_type(std::span<const int32_t, 2> owner, int32_t hard_type) {
    OwnerTypeMemo* memo = usable_owner_type_memo();
    if (memo != nullptr) memo->types.emplace(owner_key(owner), hard_type);
}

bool LPOINT(int32_t type) {
    const RoutineTrace<kDatabaseAccessFlag> trace("nounlib/LPOINT");
    return flag_of(type, kPointFlag);
}

bool LPRMTV(int32_t type) {
    const RoutineTrace<kDatabaseAccessFlag> trace("nounlib/LPRMTV");
    if (flag_of(type, kPrimitiveFlag)) return true;
    if (type == kWorld) return false;
    // The data sets, ports and links of a template are its structure, not
    // its shape.
    return owner_type(true) == kTemplate &&
           !one_of(type, {name_code("DDSE"), name_code("DPSE"), name_code("PORS"), name_code("LNKS")});
}

bool LISTOP(int32_t type) {
    const RoutineTrace<kDatabaseAccessFlag> trace("nounlib/LISTOP");
    const bool top = flag_of(type, kTopLevelFlag);
    if (!top) {
        if (!is_sheet_type(type) || !flag_of(type, kPrimitiveFlag)) return false;
        const int32_t owner = owner_type(false);
        return owner == name_code("SITE") || owner == name_code("ZONE");
    }
    if (type == kWorld) return true;
    std::array<int32_t, 2> owner{};
    DGETF(kDbOwnerAttribute, owner);
    const bool read = db_last_error() == 0;
    if (!read) db_clear_error();
    if (!read || (owner[0] == 0 && owner[1] == 0)) return true;
    return owner_type(false) != kTemplate;
}

bool may_hold_list_tops(int32_t type) {
    struct Kept {
        uint64_t changes = 0;
        uint32_t generation = 0;
        // By database and type: the member lists are read from the current
        // database's definitions.
        std::unordered_map<uint64_t, bool> answers;
    };
    static Kept kept;
    // Asked for every member walked: the current database is read straight
    // from the current-element layer, as no trace is on here to show a call.
    const int32_t dbno = db4_get_current_dbno();
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(dbno)) << 32) | static_cast<uint32_t>(type);
    const uint64_t changes = db_change_total();
    const uint32_t generation = attlib_memo_view().generation;
    if (changes != kept.changes || generation != kept.generation) {
        kept.answers.clear();
        kept.changes = changes;
        kept.generation = generation;
    }
    if (const auto found = kept.answers.find(key); found != kept.answers.end()) return found->second;
    // Only a primitive is answered by its lists: a type the dictionary does
    // not know gives empty lists.
    if (!flag_of(type, kPrimitiveFlag)) {
        kept.answers.emplace(key, true);
        return true;
    }
    constexpr int32_t kBelowRoom = 400;
    std::array<int32_t, kBelowRoom> below{};
    int32_t count = kBelowRoom;
    int32_t status = 0;
    const std::array<int32_t, 1> given{type};
    GTHLIS(kDbListMembers, given, 1, true, below, count, status);
    db_clear_error();
    bool may = status != 0;
    for (int32_t i = 0; i < count && !may; ++i) {
        const int32_t member = below[static_cast<std::size_t>(i)];
        // LISTOP's two ways to head a list, without the owner it also asks.
        may = flag_of(member, kTopLevelFlag) || (is_sheet_type(member) && flag_of(member, kPrimitiveFlag));
    }
    kept.answers.emplace(key, may);
    return may;
}

std::optional<bool> list_top_of_type(int32_t type, std::span<const int32_t> owner_types) {
    const auto may_own = [&owner_types](int32_t owner) {
        return std::find(owner_types.begin(), owner_types.end(), owner) != owner_types.end();
    };
    if (!flag_of(type, kTopLevelFlag)) {
        if (!is_sheet_type(type) || !flag_of(type, kPrimitiveFlag)) return false;
        if (may_own(name_code("SITE")) || may_own(name_code("ZONE"))) return std::nullopt;
        return false;
    }
    if (type == kWorld) return true;
    // A missing or unreadable owner heads the list as well.
    if (may_own(kTemplate)) return std::nullopt;
    return true;
}

void CONHOL(int32_t& type) {
    const RoutineTrace<kDatabaseAccessFlag> trace("nounlib/CONHOL");
    static constexpr std::array<std::pair<int32_t, int32_t>, 12> kPositive = {{
        {name_code("NCYL"), name_code("CYLI")},
        {name_code("NDIS"), name_code("DISH")},
        {name_code("NCON"), name_code("CONE")},
        {name_code("NSNO"), name_code("SNOU")},
        {name_code("NBOX"), name_code("BOX")},
        {name_code("NPYR"), name_code("PYRA")},
        {name_code("NCTO"), name_code("CTOR")},
        {name_code("NRTO"), name_code("RTOR")},
        {name_code("NSLC"), name_code("SLCY")},
        {name_code("NXTR"), name_code("EXTR")},
        {name_code("NRUL"), name_code("RULS")},
        {name_code("NREV"), name_code("REVO")},
    }};
    if (INCOMP(type) == 0) return;
    const auto* pair = std::find_if(kPositive.begin(), kPositive.end(), [&](const auto& p) { return p.first == type; });
    if (pair != kPositive.end()) type = pair->second;
}

void NLVERS(std::span<char> text, int32_t& length) {
    constexpr std::string_view kVersion = "zedav1a";
    std::fill(text.begin(), text.end(), ' ');
    std::copy_n(kVersion.begin(), std::min(kVersion.size(), text.size()), text.begin());
    length = static_cast<int32_t>(kVersion.size());
}

}  // namespace krv
