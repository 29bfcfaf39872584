// The bolting of the joint at one end of a piping component: both flanged
// ends found and recorded, then the bolt list; the last joint's list is
// reused while the same end is asked about.
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "model/catalogue/boltlib/bolt_reads.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = bolt_names;

// Tests the upper bound only and leaves status alone when the index fits. With four entries, index
// 4 passes and index 5 gives the status for 646.
bool beyond_list(int32_t index, int32_t& status) {
    const int32_t count = BLTCOM().entry_count;
    if (index <= count) return false;
    MRSINT(1, index);
    MRSINT(2, count);
    status = bolt_status(646);
    return true;
}

void with_element_and_ppoint(std::span<const int32_t, 2> element, int32_t ppoint) {
    MRSREF(1, element);
    MRSINT(1, ppoint);
}

// Steps 3 to 13 of the set-up, on the element made current.
int32_t set_up(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint) {
    BoltingRecord& record = BLTCOM();
    if (!is_piping_component(type)) {
        MRSREF(1, element);
        return bolt_status(161);
    }
    int32_t status = 0;
    BPPTEM(element, status);
    if (status != 0) return status;
    BoltReference first_spec{};
    BPPSPE(element, first_spec, true, status);
    if (status != 0) return status;
    int32_t connection = 0;
    if (!connection_at(element, type, ppoint, connection, status)) return status;
    const char letter = connection_letter(connection);
    // BPPFST stops at the same two letters, so both ends of a joint are held to one test.
    if (letter != 'L' && letter != 'F') {
        with_element_and_ppoint(element, ppoint);
        return bolt_status(641);
    }
    int32_t side = 0;
    BoltReference connected{};
    BPPEND(ppoint, side, connected);
    if (side == 0) {
        with_element_and_ppoint(element, ppoint);
        return bolt_status(636);
    }
    std::string selection;
    read_text(names::kSelectionText, selection);
    // The copy does not blank what follows it, so only the first selection_length characters
    // belong to this joint.
    record.selection_length = static_cast<int32_t>(selection.size());
    std::copy(selection.begin(), selection.end(), record.selection.begin());
    BoltReference first_set{};
    BPPBSF(element, ppoint, first_set, status);
    if (status != 0) return status;
    int32_t direction = kDbDirectionForward;
    // The record is kept in branch order, whichever end was asked about. Side 1 is the far end of
    // the joint, so the element goes in as the second end and the walk runs backward to the first.
    // Side 2 is the mirror case.
    if (side == 1) {
        BLTST2(element, first_set, first_spec);
        record.side_flag = false;
        direction = kDbDirectionBackward;
        debug_reference("Joint End ", element);
    } else {
        BLTST1(element, first_set, first_spec);
        record.side_flag = true;
        debug_reference("Joint Start /", element);
    }
    BoltReference terminal{};
    int32_t terminal_ppoint = 0;
    // A null connection makes the walk start from the current element; otherwise it starts inside
    // the connected branch.
    BPPFST(connected, direction, terminal, terminal_ppoint, status);
    if (status != 0) {
        with_element_and_ppoint(element, ppoint);
        return bolt_status(638);
    }
    debug_reference("Joint Terminated ", terminal);
    std::string other_selection;
    {
        const CatalogueStack stack;
        if (go_to(terminal)) read_text(names::kSelectionText, other_selection);
    }
    // The two texts must match exactly, since one list of bolts serves both ends.
    if (other_selection != selection) {
        MRSREF(1, element);
        MRSREF(2, terminal);
        return bolt_status(651);
    }
    BoltReference second_set{};
    BPPBSF(terminal, terminal_ppoint, second_set, status);
    if (status != 0) return status;
    BoltReference second_spec{};
    BPPSPE(terminal, second_spec, true, status);
    if (status != 0) return status;
    // The terminal fills the place that the element left free: for side 1 the element went to
    // BLTST2, so the terminal goes to BLTST1.
    if (side == 1) {
        BLTST1(terminal, second_set, second_spec);
    } else {
        BLTST2(terminal, second_set, second_spec);
    }
    // Comes last because both ends have to be recorded before the list is made.
    BPPBLT(status);
    return status;
}

}  // namespace

void BLTSET(std::span<const int32_t, 2> element, int32_t type, int32_t ppoint, int32_t index, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BLTSET");
    BoltingRecord& record = BLTCOM();
    status = 0;
    // The list is reused only if it has an entry, so an empty one is set up again. An index beyond
    // the list does not discard it: index 9 of 4 fails, and index 4 then still uses the same list.
    if (same_reference(element, record.cached_element) && ppoint == record.cached_ppoint &&
        record.entry_count >= 1) {
        beyond_list(index, status);
        return;
    }
    BLTDSE();
    BLPDSE();
    BPPINI(0);
    // The key is stored before the outcome is known and stays after a failure. It is the entry
    // count in the test above that prevents a failed joint from being reused.
    record.cached_element = {element[0], element[1]};
    record.cached_ppoint = ppoint;
    {
        const CatalogueStack stack;
        status = go_to(element) ? set_up(element, type, ppoint) : bolt_status(161);
        db_clear_error();
    }
    // A joint that failed half-way keeps no bolts, so that the next question
    // sets it up again rather than read a part of its list.
    if (status != 0) {
        BLTDSE();
        BLPDSE();
        return;
    }
    beyond_list(index, status);
}

}  // namespace krv
