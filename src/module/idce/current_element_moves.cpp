// Bringing the kernel back to the current element, and the moves of the
// current element that the identification actions and other commands ask for.
#include <array>

#include "database/changes/dbscroutines/veto_tests.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "language/values/element_identifiers.h"
#include "module/current_element.h"
#include "module/logical_words.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Moves the kernel's position and keeps it in step with the current element record. IDGOCE and
// IDREST bring the kernel to the recorded element, IDSAME and IDMOVE change the element and end in
// NEWCE2, and SETPRE changes only the recorded previous element. Kernel calls report through one
// error word, so a failure is cleared once dealt with; left standing, it could be taken for the
// failure of a later call.
constexpr int32_t kNoMember = 6;  // kernel: no member at the position

bool is_null(std::span<const int32_t, 2> reference) { return reference[0] == 0 && reference[1] == 0; }

}  // namespace

void IDGOCE() {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/IDGOCE");
    const CurrentElementRecord& record = current_element_record();
    if (is_null(record.current)) {
        GEWORL();
        if (db_last_error() != 0) db_clear_error();
        NEWCE();
        return;
    }
    // When this succeeds the record is left alone; calling NEWCE as well would copy the current
    // element over the previous one.
    DGOTO(record.current);
    if (db_last_error() == 0) return;
    db_clear_error();
    GOWORL();
    if (db_last_error() != 0) db_clear_error();
    NEWCE();
}

void IDREST() {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/IDREST");
    const CurrentElementRecord& record = current_element_record();
    DGOTO(record.current);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    // The state and position were recorded by NEWCE2. In a state other than these two, the list
    // stays as DGOTO left it.
    if (record.list_state == kListAfterLast) {
        DAFTER();
    } else if (record.list_state == kListAtMember) {
        DFIND(kDbDirectionFromStart, record.list_position);
        if (db_last_error() != 0) {
            // The list has become shorter since.
            db_clear_error();
            DAFTER();
        } else {
            DRETUR();
        }
    }
    if (db_last_error() != 0) db_clear_error();
}

void SETPRE() {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/SETPRE");
    CurrentElementRecord& record = current_element_record();
    int32_t saved = 0;
    DSAVE(saved);
    const bool kept = db_last_error() == 0;
    if (!kept) db_clear_error();
    DFIND(kDbDirectionForward, 0);
    // Only error 6 leads to a try in the other direction; another failure goes straight on to the
    // null neighbour.
    if (db_last_error() == kNoMember) {
        db_clear_error();
        DFIND(kDbDirectionBackward, 1);
    }
    std::array<int32_t, 2> neighbour{};
    if (db_last_error() == 0) DGETF(kOwnReferenceAttribute, neighbour);
    if (db_last_error() != 0) {
        // 5 and 6 say there is no neighbour; any other failure leaves none known either.
        db_clear_error();
        neighbour = {};
    }
    record.previous = neighbour;
    // Needed whether or not a neighbour was found: otherwise the kernel could stay on the
    // neighbour while the record names another element.
    if (kept) DRESTO(saved);
    if (db_last_error() != 0) db_clear_error();
}

int32_t IDSAME() {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/IDSAME");
    const CurrentElementRecord& record = current_element_record();
    const std::array<int32_t, 2> previous = record.previous;
    const int32_t previous_type = record.previous_type;
    DGOTO(previous);
    int32_t reached = kRoutineTrue;
    if (db_last_error() != 0) {
        db_clear_error();
        reached = 0;
    }
    // This runs even after a failed DGOTO, and the return value alone tells the caller. With
    // current A and previous B the record becomes current B and previous A, so a second call leads
    // back to A.
    NEWCE2(previous, previous_type);
    return reached;
}

void IDMOVE(std::span<const int32_t> list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/IDMOVE");
    status = 0;
    int32_t saved = 0;
    DSAVE(saved);
    const bool kept = db_last_error() == 0;
    if (!kept) db_clear_error();
    // A position that DSAVE kept is used up once on each path, by DRESTO here or by DDEST after a
    // move.
    auto give_back = [&] {
        if (kept) DRESTO(saved);
        if (db_last_error() != 0) db_clear_error();
    };
    std::array<int32_t, 2> found{};
    int32_t type = 0;
    IDEVSF(list, (CETUBI() & 1) != 0, found, type, status);
    if (status != 0) return give_back();
    int32_t translated = 0;
    DGETEL(type, kElementTypeAttribute, translated);
    if (db_last_error() != 0) {
        db_clear_error();
    } else {
        type = translated;
    }
    // A refusal by LGMOVE leaves status at 0, so the caller sees no error although the element has
    // not changed.
    if (!LGMOVE(found, type)) return give_back();
    if (kept) DDEST(saved);
    if (db_last_error() != 0) db_clear_error();
    // Comes last because NEWCE2 reads the list position from the kernel, which must already stand
    // on the new element.
    NEWCE2(found, type);
}

}  // namespace krv
