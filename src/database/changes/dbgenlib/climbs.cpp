// The climb family: one loop, a test each.
#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kNotOfKind = 17;           // kernel: the values are of another kind
// Leaves 59 usable places, because CANOWN takes a higher count as a list that did not fit.
constexpr int32_t kMemberTypeRoom = 60;
constexpr int32_t kAnyMemberType = -1;
// The implied tube is a type of the dictionary alone, never stored, so it
// owns nothing whatever its definition allows.
constexpr int32_t kOwnsNothingType = kImpliedTubeType;

// Tests the current element and its owners in turn until one passes. The
// saved stack is dropped on success and brought back on failure.
template <typename Test>
void climb(Test passes, int32_t& status) {
    int32_t saved = 0;
    DSAVE(saved);
    // If the stack cannot be saved the climb still runs, but a failure then leaves the current
    // element where the climb ended.
    const bool kept = db_last_error() == 0;
    if (!kept) db_clear_error();
    status = 0;
    // Step 0 tests the element itself, so at most kMaxOwnerSteps owners are tested after it. The
    // limit ends a chain that would otherwise never stop.
    for (int32_t step = 0;; ++step) {
        if (passes()) {
            if (kept) DDEST(saved);
            db_clear_error();
            return;
        }
        if (step == kMaxOwnerSteps) {
            status = kOwnerChainDatabaseError;
            break;
        }
        CRETUR(status);
        if (status != 0) break;
    }
    if (kept) DRESTO(saved);
    db_clear_error();
}

}  // namespace

void CLIMB(int32_t type, int32_t& status) {
    const Trace trace("dbgenlib/CLIMB");
    climb([type] { return current_element_type() == type; }, status);
}

void CLIMBA(int32_t attribute, int32_t& status) {
    const Trace trace("dbgenlib/CLIMBA");
    climb(
        [attribute] {
            int32_t value = 0;
            DGETI(attribute, value);
            const int32_t error = db_last_error();
            db_clear_error();
            // Either answer shows that the attribute holds something: an integer that was read, or
            // a value of another kind.
            return error == 0 || error == kNotOfKind;
        },
        status);
}

void CLIMBS(int32_t type_word, int32_t& status) {
    const Trace trace("dbgenlib/CLIMBS");
    climb(
        [type_word] {
            int32_t word = 0;
            return read_integer(kTypeWordAttribute, word) && word == type_word;
        },
        status);
}

void CLIMBM(std::span<const int32_t> types, int32_t count, int32_t& status) {
    const Trace trace("dbgenlib/CLIMBM");
    const auto listed = types.first(static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(types.size()))));
    climb(
        [listed] {
            const int32_t type = current_element_type();
            // Type 0 does not pass, even when the list contains a 0.
            return type != 0 && std::find(listed.begin(), listed.end(), type) != listed.end();
        },
        status);
}

void CLEVEL(int32_t type, int32_t& status) {
    const Trace trace("dbgenlib/CLEVEL");
    // CANOWN reads the member list of the current element, so the climb stops at the nearest
    // element, the starting one included, that may own the type. On failure one code replaces
    // whatever status climb gave.
    climb([type] { return CANOWN(type); }, status);
    if (status != 0) status = kOwnerChainDatabaseError;
}

void CLIMBC(int32_t& status) {
    const Trace trace("dbgenlib/CLIMBC");
    // Unlike the other climbs it saves no stack, so after a failure the current element stays
    // where the climb ended. The status is then the owner chain error, whatever BRETUR put there.
    status = 0;
    for (int32_t step = 0; step <= kMaxOwnerSteps; ++step) {
        int32_t primary = 0;
        if (db_get_element_info(0, current_element_type(), kDbSettingPrimary, primary) && primary != 0) return;
        db_clear_error();
        if (step == kMaxOwnerSteps || BRETUR(status)) break;
    }
    status = kOwnerChainDatabaseError;
}

bool CANOWN(int32_t type) {
    const Trace trace("dbgenlib/CANOWN");
    // An error pending on entry gives false and is cleared; left alone, it could not be told from
    // an error of the read below.
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    std::array<int32_t, kMemberTypeRoom> members{};
    int32_t count = kMemberTypeRoom;
    DGETRT(0, kDbListMembers, members, count);
    const bool read = db_last_error() == 0;
    db_clear_error();
    // A list that does not fit comes back with its length and an error.
    if (count > kMemberTypeRoom - 1) {
        MSSAGE(41, 4, true);
        return false;
    }
    if (!read) return false;
    // The count -1 stands for any member type, so there is no list to search; the implied tube is
    // the exception.
    if (count == kAnyMemberType) return current_element_type() != kOwnsNothingType;
    if (count <= 0) return false;
    const auto listed = std::span<const int32_t>(members).first(static_cast<std::size_t>(count));
    return std::find(listed.begin(), listed.end(), type) != listed.end();
}

}  // namespace krv
