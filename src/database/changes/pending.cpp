// ---- Default test -------------------------------------------------------------
// No attribute is known to hold its default until the defaults are compared.
#include "database/changes/attribute_defaults.h"

namespace krv {

bool LCHDFL(int32_t /*attribute*/) { return false; }

}  // namespace krv

// ---- Deletion and change of type -------------------------------------------
// Until the deletion checks and plugs exist, deletion asks the kernel alone,
// members first; no element changes its type in place.
#include <span>

#include "database/changes/element_changes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"

namespace krv {
namespace {

constexpr int32_t kNotAvailable = 152;  // any other refusal

// Deletes the current element after its members, deepest first; the owner
// is current afterwards.
bool delete_with_members() {
    while (db_move_down(kDbDirectionFromStart, 1) != 0) {
        if (!delete_with_members()) return false;
    }
    db_clear_error();
    return db_delete_element() != 0;
}

}  // namespace

void ELDEL(int32_t /*type*/, int32_t& status) {
    status = delete_with_members() ? 0 : kNotAvailable;
    db_clear_error();
}

void COPCHG(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*new_type*/, int32_t& status) {
    status = kNotAvailable;
}

void LXPURE() {}

}  // namespace krv

// ---- Line identifiers ------------------------------------------------------------------
// No section carries line identifiers yet: a line name is never found.
#include "database/changes/line_identifiers.h"

namespace krv {

void GTLNID(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, std::span<const int32_t> /*name*/,
            int32_t /*length*/, bool /*second*/, std::span<int32_t, 2> reference, int32_t& status) {
    reference[0] = 0;
    reference[1] = 0;
    status = 109;
}

}  // namespace krv

// ---- References with their name-text companions -----------------------------------
// Until the companion texts are kept, the reference alone is written.
#include "database/changes/companion_writes.h"
#include "database/kernel/interface/attribute_calls.h"

namespace krv {

void DPUTTF(int32_t attribute, std::span<const int32_t, 2> reference) { DPUTF(attribute, reference); }

}  // namespace krv

// ---- Last modification and connections ----------------------------------------------
// Until the session history of elements can be walked, the last modification
// cannot be told (status 1); no element lists connections and a connection
// check finds nothing to report.
#include "database/changes/element_connections.h"
#include "database/changes/model_sessions.h"

namespace krv {

void MODSES(std::span<const int32_t, 2> /*element*/, int32_t /*mode*/, int32_t& session, int32_t& status) {
    session = 0;
    status = 1;
}

void MODDAT(std::span<const int32_t, 2> /*element*/, std::span<int32_t> /*text*/, int32_t& length,
            int32_t& status) {
    length = 0;
    status = 1;
}

void MODUSR(std::span<const int32_t, 2> /*element*/, std::span<int32_t> /*text*/, int32_t& length,
            int32_t& status) {
    length = 0;
    status = 1;
}

void CONNEC(std::span<const int32_t, 2> /*element*/, int32_t /*list*/, int32_t& count, int32_t& status) {
    count = 0;
    status = 0;
}

void CKCONN(std::span<const int32_t, 2> /*element*/, bool /*members_below*/, bool /*corrections*/,
            int32_t /*messages*/, int32_t& count, int32_t& status) {
    count = 0;
    status = 0;
}

}  // namespace krv
