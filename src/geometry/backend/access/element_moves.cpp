/*
 * Wraps the kernel's navigation calls so that a move answers whether it worked. The moves share
 * the kernel's current element and its one error word, so they clear an error they cause before
 * they return, and the next call does not mistake it for its own. A failed step or search leaves
 * the caller's output reference as it was.
 */
#include <array>

#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_queries.h"
#include "geometry/backend/access/access_values.h"
#include "geometry/backend/access/element_access.h"
#include "model/catalogue/catalogue_parameters.h"

namespace krv::element_access {

namespace {

inline constexpr int32_t kFirstMember = 11547609;
inline constexpr int32_t kNextMember = 942746;
inline constexpr int32_t kLastMember = 938991;
inline constexpr int32_t kPreviousMember = 968614;

// The element the last move reached, when the move worked.
bool reached(DB_Ref& out) {
    if (pending_error()) return false;
    out = own_reference();
    return true;
}

}  // namespace

// Testing consumes the error: a second call straight after a true answer gives false, so act on
// the first answer. global_error_code looks at the error without clearing it.
bool pending_error() {
    if (db_last_error() == 0) return false;
    db_clear_error();
    return true;
}

int32_t global_error_code() { return db_last_error(); }

int32_t save_stack() {
    int32_t number = 0;
    DSAVE(number);
    pending_error();
    return number;
}

void restore_stack(int32_t number) {
    DRESTO(number);
    pending_error();
}

bool go_to(const DB_Ref& reference) {
    DGOTO(words_of(reference));
    return !pending_error();
}

void go_up() {
    DRETUR();
    pending_error();
}

bool step(DB_Ref& out, bool first) {
    DFIND(first ? kFirstMember : kNextMember, 1);
    return reached(out);
}

// Both flags together start from the last member, for a walk in reverse order; with neither flag
// it moves on to the next member.
bool step(DB_Ref& out, bool first, bool backwards) {
    int32_t code = kNextMember;
    if (first && backwards) {
        code = kLastMember;
    } else if (first) {
        code = kFirstMember;
    } else if (backwards) {
        code = kPreviousMember;
    }
    DFIND(code, 1);
    return reached(out);
}

bool find_by_type(DB_Ref& out, int32_t type) {
    DFINDI(kFirstMember, kElementTypeCode, type, type);
    return reached(out);
}

int32_t database_type_of(const DB_Ref& reference) {
    const int32_t type = MDBTYP(words_of(reference));
    pending_error();
    return type;
}

bool is_negative_type(int32_t type) { return INCOMP(type) > 0; }

void switch_request(int32_t /*value*/) {
    // The insulation switch has nothing to switch in this module: while the
    // catalogue's access state is off the request is taken and has no effect.
    int32_t state = 0;
    QATINS(state);
}

}  // namespace krv::element_access
