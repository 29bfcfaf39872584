// Claims of a child extract: whether an element is claimed to it and changed
// in it, which claims of a hierarchy may be dropped or released, and the
// primary elements of a hierarchy by claim state.
#include <array>

#include "database/changes/claim/claim_database.h"
#include "database/changes/claim/claim_walks.h"
#include "database/changes/claims.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/history_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/element_layer_bridges.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/reference_lists.h"
#include "system/memory/scratch_area.h"

namespace krv {
namespace {

using Element = std::span<const int32_t, 2>;

// Claim states CLMQEX and CLMQUS are asked for.
constexpr int32_t kClaimedOnly = 1;
constexpr int32_t kUnclaimedOnly = 2;

// A reference list for the caller, made in the scratch area when it has none.
bool ensure_list(int32_t& list) {
    if (list != 0) return true;
    PCRTAR();
    PCRTEL(0, 0, list);
    return list != 0;
}

// Reads the current database in the newest session of its extract's file,
// whose claim table holds the extract's claims; back on destruction.
class HeaderSession {
public:
    HeaderSession() : dbno_(current_database()) {
        const int32_t extract = database_property(kDbExtractProperty);
        int32_t session = 0;
        DGETHI(dbno_, extract, kDbNewestSessionItem, session);
        if (db_last_error() == 0) DSWOLD(dbno_, extract, session);
        switched_ = db_last_error() == 0;
        db_clear_error();
    }
    ~HeaderSession() {
        if (!switched_) return;
        DSWBCK(dbno_);
        db_clear_error();
    }
    HeaderSession(const HeaderSession&) = delete;
    HeaderSession& operator=(const HeaderSession&) = delete;
    bool switched() const { return switched_; }

private:
    int32_t dbno_;
    bool switched_ = false;
};

// Applies the test to the primary elements of the current element's
// hierarchy, the current one first, each current while tested.
template <typename Test>
void scan_primary_hierarchy(Test test) {
    DDEST(-1);
    DBEFOR();
    db_clear_error();
    if (primary_type(current_element_type())) test();
    for (;;) {
        int32_t type = 0;
        int32_t status = 0;
        XTREEG(type, status);
        db_clear_error();
        if (status == 1) return;
        if (primary_type(type)) test();
    }
}

// Changed since the extract's base: the element, or one of its members that
// are not primary (theirs too).
bool members_modified(bool claimable, int32_t& status) {
    return !each_member([&] {
        return primary_type(current_element_type()) ||
               (!EXMOD(claimable, current_reference(), status) && !members_modified(claimable, status));
    });
}

// A primary element claimed to the extract whose claim nothing changed in
// it stands in the way of (its claimable attributes, or anything).
bool extract_claim_free(Element element, bool claimable, int32_t& status) {
    status = 0;
    const DB_StackGuard guard;
    if (!go_to_reference(element)) return false;
    if (!primary_type(current_element_type())) {
        status = kClaimNotPrimary;
        return false;
    }
    return !EXPMOD(claimable, element, status) && EXCLTF(element, false);
}

void collect(Element element, bool (*passes)(Element, int32_t&), int32_t& list, int32_t& count, int32_t& status) {
    status = 0;
    const DB_StackGuard guard;
    if (!go_to_reference(element)) return;
    if (!primary_type(current_element_type())) {
        status = kClaimNotPrimary;
        return;
    }
    if (!ensure_list(list)) return;
    scan_primary_hierarchy([&] {
        const ElementRef here = current_reference();
        int32_t own = 0;
        if (passes(here, own)) REFAD3(list, count, here, current_element_type());
    });
}

// The primary elements of the current element's hierarchy whose claim
// entries (or their absence) suit the state.
void collect_by_state(int32_t state, bool named_only, int32_t& list, int32_t& count) {
    if (!ensure_list(list)) return;
    scan_primary_hierarchy([&] {
        const ElementRef here = current_reference();
        if (named_only) {
            int32_t named = 0;
            DGETL(kNamedClaimAttribute, named);
            const bool failed = db_last_error() != 0;
            db_clear_error();
            if (failed || (named & 1) == 0) return;
        }
        int32_t holder = 0;
        const bool claimed = claim_table_entry(here, holder);
        if ((claimed && state != kUnclaimedOnly) || (!claimed && state != kClaimedOnly)) {
            REFAD2(list, count, here, current_element_type());
        }
    });
}

}  // namespace

bool EXCLTF(Element element, bool flag) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/EXCLTF");
    const DB_StackGuard guard;
    if (!go_to_reference(element) || !database_needs_claims()) return false;
    if (database_property(kDbIsExtractProperty) != 1 && !flag) return false;
    if (database_property(kDbVariantProperty) == 1 && !flag) return false;
    if (!database_writable() || !primary_type(current_element_type())) return false;
    const HeaderSession session;
    if (!session.switched() || !go_to_reference(element)) return !flag;
    int32_t holder = 0;
    if (!claim_table_entry(element, holder)) return false;
    return !flag || holder != 0;
}

bool EXMOD(bool flag, Element element, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/EXMOD");
    status = 0;
    const int32_t dbno = current_database();
    const int32_t extract = database_property(kDbExtractProperty);
    bool found = false;
    const int32_t base_extract = extract_property(dbno, extract, kDbBaseExtractProperty, found);
    const int32_t base_session = extract_property(dbno, extract, kDbBaseSessionProperty, found);
    if (!found || base_extract <= 0) return false;
    if (!flag) return ELECHG(element, base_extract, base_session, status);
    const bool changed = DQCACH(element, base_extract, base_session, 0, 0);
    if (db_last_error() == 0) return changed;
    status = db_last_error();
    db_clear_error();
    return false;
}

bool EXPMOD(bool flag, Element element, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/EXPMOD");
    if (EXMOD(flag, element, status)) return true;
    const DB_StackGuard guard;
    return go_to_reference(element) && members_modified(flag, status);
}

bool OKDROP(Element element, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/OKDROP");
    return extract_claim_free(element, true, status);
}

bool OKRLEX(Element element, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/OKRLEX");
    return extract_claim_free(element, false, status);
}

void OKDRPH(Element element, int32_t& list, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/OKDRPH");
    collect(element, OKDROP, list, count, status);
}

void OKRLEH(Element element, int32_t& list, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/OKRLEH");
    collect(element, OKRLEX, list, count, status);
}

namespace {

// The claim lists exist only on a writable database that keeps claims.
bool claim_lists_open(int32_t& status) {
    status = 0;
    if (!database_writable()) {
        status = kClaimNotWritable;
    } else if (!database_needs_claims()) {
        status = kClaimsNotUsed;
    }
    return status == 0;
}

}  // namespace

void CLMQEX(int32_t state, int32_t& list, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/CLMQEX");
    if (!claim_lists_open(status)) return;
    if (database_property(kDbIsExtractProperty) != 1 || database_property(kDbVariantProperty) == 1) return;
    const DB_StackGuard guard;
    const ElementRef start = current_reference();
    const HeaderSession session;
    if (!session.switched() || !go_to_reference(start)) return;
    collect_by_state(state, false, list, count);
}

void CLMQUS(int32_t state, int32_t& list, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/CLMQUS");
    if (!claim_lists_open(status)) return;
    const DB_StackGuard guard;
    collect_by_state(state, database_property(kDbAccessProperty) != 1, list, count);
}

}  // namespace krv
