// The positioning command: its start and its writing steps.
#include "model/modelling/position/posit_command.h"

#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "model/modelling/orient/rigid_moves.h"
#include "model/modelling/position/position_reads.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kPipeType = name_code("PIPE");
constexpr int32_t kGroupType = name_code("GROU");

using position_reads::raise_with_element;

}  // namespace

// Takes the owner's frame because the element's own position is stored in it. Every step that
// converts a value reads frame_element, so this has to run before them.
int32_t CCSYS() {
    PosComRecord& state = poscom();
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    {
        const DB_StackGuard kept;
        ElementRef owner{};
        int32_t owner_type = 0;
        int32_t status = 0;
        DBOWNR(element, type, owner, owner_type, status);
        // An owner that cannot be read leaves the frame of the last command.
        if (status == 0) {
            state.frame_element = owner;
            state.frame_type = owner_type;
        }
    }
    // Done on both outcomes of the owner read, so a different reference frame chosen by an earlier
    // command does not carry over into this one.
    state.reference_element = state.frame_element;
    state.reference_type = state.frame_type;
    return state.frame_type;
}

// Resets just the fields tested by later steps of any command. With end_selector at 0, POSPOS
// writes a tail unless a later step selects the head with 1. valid is set before the frame test so
// that a missing frame can clear it again.
void POSINI(bool& abandon) {
    PosComRecord& state = poscom();
    PosAuxRecord& aux = posaux();
    aux.end_selector = 0;
    aux.reference_point_known = false;
    state.valid = true;
    abandon = false;
    const ElementRef element = current_reference();
    CCSYS();
    if (is_null_reference(state.frame_element)) {
        raise_with_element(73, 5, element);
        state.valid = false;
        abandon = true;
    }
}

// The start step records the element and type that steps 3 and 5 use, so it has to come first.
// Steps 2 and 4 leave the valid test to POSPOS; step 3 makes its own, because it does not go
// through POSPOS.
void POSIT(int32_t& step) {
    PositRecord& own = posit_record();
    PosAuxRecord& aux = posaux();
    bool abandon = false;
    switch (step) {
        case 2: POSPOS(aux.target_position, abandon); return;
        case 3: {
            if (!poscom().valid) {
                LABORT();
                return;
            }
            // Nine rotation terms, here the identity, followed by the translation in 9 to 11. A
            // displacement of (0, 0, 500) gives the unchanged rotation and 500 in shift[11], so
            // the element moves without turning.
            std::array<float, 12> shift{1, 0, 0, 0, 1, 0, 0, 0, 1};
            shift[9] = aux.displacement[0];
            shift[10] = aux.displacement[1];
            shift[11] = aux.displacement[2];
            // A group has no end to choose, so its call takes no end selector; other types pass it
            // on.
            if (own.type == kGroupType) {
                ROTGRO(own.element, own.type, shift, true);
            } else {
                ROTEL(own.element, own.type, aux.end_selector, shift, true);
            }
            return;
        }
        case 4: POSPOS(aux.second_target, abandon); return;
        case 5:
            // Nothing is written in this step: it tests the recorded type and abandons the
            // command, so it has to run before a writing step to be of use.
            if (own.type == kPipeType || own.type == kGroupType) {
                raise_with_element(61, 6, own.element);
                LABORT();
            }
            return;
        default:
            own.element = current_reference();
            own.type = current_element_type();
            POSINI(abandon);
            if (abandon) LABORT();
            return;
    }
}

}  // namespace krv
