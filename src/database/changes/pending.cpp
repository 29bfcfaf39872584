// ---- Default test -------------------------------------------------------------
// No attribute is known to hold its default until the defaults are compared.
#include "database/changes/attribute_defaults.h"

namespace krv {

bool LCHDFL(int32_t /*attribute*/) { return false; }

}  // namespace krv

// ---- Deletion and change of type -------------------------------------------
// Until the deletion checks exist, deletion tells the module (which clears
// the structural references of the element and of everything below it) and
// then asks the kernel alone, members first; no element changes its type in
// place.
#include <span>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/change_notifications.h"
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
    SCDEL(current_reference(), current_element_type());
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

// ---- History, connections and piping sums ------------------------------------------
// Modification history, the connection walks and the piping sums are not
// built: the history cannot be told (201), there is no connection, link or
// connection error, and the sums cannot be formed (1).
#include <algorithm>

#include "database/changes/element_history.h"

namespace krv {
namespace {

constexpr int32_t kNoHistory = 201;
constexpr int32_t kNoSum = 1;

}  // namespace

void MODSES(std::span<const int32_t, 2> /*element*/, int32_t /*mode*/, int32_t& session, int32_t& status) {
    session = 0;
    status = kNoHistory;
}

void MODDAT(std::span<const int32_t, 2> /*element*/, std::span<int32_t> /*text*/, int32_t& length,
            int32_t& status) {
    length = 0;
    status = kNoHistory;
}

void MODUSR(std::span<const int32_t, 2> /*element*/, std::span<int32_t> /*text*/, int32_t& length,
            int32_t& status) {
    length = 0;
    status = kNoHistory;
}

void CONNEC(std::span<const int32_t, 2> /*element*/, int32_t /*list*/, int32_t& count, int32_t& status) {
    count = 0;
    status = 0;
}

void LINKS(int32_t /*type*/, std::span<int32_t> /*references*/, int32_t& count, int32_t& status) {
    count = 0;
    status = 0;
}

void CKCONN(std::span<const int32_t, 2> /*element*/, bool /*below*/, bool /*second*/, bool /*corrections*/,
            std::span<const int32_t, 2> /*messages*/, int32_t& errors, int32_t& status) {
    errors = 0;
    status = 0;
}

void BRWGHT(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*attribute*/, float& weight,
            int32_t& status) {
    weight = 0.0F;
    status = kNoSum;
}

void BRCOFG(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*attribute*/,
            std::span<float, 3> position, int32_t& status) {
    std::fill(position.begin(), position.end(), 0.0F);
    status = kNoSum;
}

}  // namespace krv
