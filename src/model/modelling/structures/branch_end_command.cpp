// The head and tail command of branches and hangers: positions and
// directions from the positioning state, joined elements by identification.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/project/command_abort.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/positioning_state.h"
#include "model/modelling/structures/section_ends.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/structure_trace.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"

namespace krv::branch_end {

using section_names::kBranch;
using section_names::kHanger;
using section_names::kHeadDirection;
using section_names::kHeadPosition;
using section_names::kHeadReference;
using section_names::kTailDirection;
using section_names::kTailPosition;

namespace {

constexpr int32_t kBranchEndModule = 61;

// The branch or hanger being edited, taken from the current element by step 1 and read by each
// later step, so step 1 has to run first in a command.
struct BranchEndRecord {
    ElementRef element{};
    int32_t type = 0;
};

BranchEndRecord& record() {
    static BranchEndRecord state;
    return state;
}

// Names the recorded element in the message, reports the error and calls LABORT. Callers still
// return straight afterwards.
void refuse(int32_t number) {
    MRSREF(1, record().element);
    ERROR(kBranchEndModule, number, true);
    LABORT();
}

// A value that was not given leaves ok false, so it is refused with the same error number as a
// store that failed.
void put_end(bool head, int32_t attribute, bool given, std::span<const float, 3> value, int32_t error) {
    bool ok = false;
    if (given) {
        if (head) {
            STHEAD(attribute, value, record().element, record().type, ok);
        } else {
            STTAIL(attribute, value, record().element, record().type, ok);
        }
    }
    if (!ok) refuse(error);
}

// A null reference is passed on like any other; steps 10 and 11 use this to clear an end's
// reference.
void put_joined(int32_t attribute, std::span<const int32_t, 2> joined, int32_t error) {
    bool ok = false;
    BPUTF(attribute, joined, record().element, record().type, ok);
    if (!ok) refuse(error);
}

void join_identified(int32_t attribute, int32_t error) {
    ElementRef joined{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(joined, type, status);
    if (status != 0) {
        MOLMES(status);
        LABORT();
        return;
    }
    // An element cannot be its own head or tail, so this is tested before anything is written.
    if (joined == record().element) return refuse(13);
    put_joined(attribute, joined, error);
}

// Steps 3 and 5 have no case and do nothing. For example, step 1 on a branch followed by step 4
// stores the given position as its tail position, or reports error 10.
void run(int32_t& step) {
    const structures::Trace trace("structures/BRAPP");
    BranchEndRecord& state = record();
    const PosComRecord& given = poscom();
    const PosAuxRecord& aux = posaux();
    switch (step) {
        case 1:
            // Recorded before the type is tested, because refuse reads the element from the record
            // to name it.
            state.element = current_reference();
            state.type = current_element_type();
            if (state.type != kBranch && state.type != kHanger) return refuse(16);
            CCSYS();
            return;
        case 2: return put_end(true, kHeadPosition, given.given_position_set, given.given_position, 9);
        case 4: return put_end(false, kTailPosition, given.given_position_set, given.given_position, 10);
        case 6: return put_end(true, kHeadDirection, aux.given_direction_set, aux.given_direction, 11);
        case 7: return put_end(false, kTailDirection, aux.given_direction_set, aux.given_direction, 12);
        case 8: return join_identified(kHeadReference, 14);
        case 9: return join_identified(section_names::kTailReference, 15);
        // The default ElementRef is the null reference, so this takes the same route as step 8 but
        // identifies nothing and skips the self-reference test.
        case 10: return put_joined(kHeadReference, ElementRef{}, 14);
        // A refused tail reference is the tail's own failure, as for step 9.
        case 11: return put_joined(section_names::kTailReference, ElementRef{}, 15);
        default: return;
    }
}

}  // namespace
}  // namespace krv::branch_end

void krv::BRAPP(int32_t& step) { branch_end::run(step); }
