// The tube state between components (the implied tube being written and the
// next one), the reversal of the walk direction, the tube specification of a
// bore and the bore list of a reducing joint in an equipment trim.
#include <algorithm>
#include <functional>
#include <string>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/catalogue_lookups.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/pipe_records.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "model/catalogue/specification_search.h"
#include "module/logical_words.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kTypeAnswer = name_code("TYPE");
constexpr int32_t kBoreAnswer = name_code("PBOR");
constexpr int32_t kTubeAnswer = name_code("TUBE");

// "LSTU_a/b" or "HSTU_a/b" of the current element, blank-filled to 40.
std::string walk_tube_label(bool head) {
    const IsoReference own = walk_own_reference();
    std::string label = std::string(head ? "HSTU_" : "LSTU_") + std::to_string(own[0]) + "/" + std::to_string(own[1]);
    // The resize pads a short label and would also cut a longer one, so labels have one fixed
    // length.
    label.resize(kTubeLabelChars, ' ');
    return label;
}

// As default-constructed it stands for no tube: a null specification, code 0 and an empty label.
struct IsoTube {
    IsoReference specification{};
    int32_t mto = 0;
    std::string label;
};

// The tube after the current element: its leave tube, or for a branch its
// head tube.
IsoTube walk_tube_after_current(bool head) {
    using namespace walk_names;
    IsoTube tube;
    tube.specification = walk_reference(head ? kHeadTube : kLeaveTube);
    GETMTO(head ? kHeadTubeMto : kLeaveTubeMto, tube.mto);
    // An error left by these reads is dropped here, so that it is not taken for a failure of a
    // later database call.
    db_clear_error();
    tube.label = walk_tube_label(head);
    return tube;
}

}  // namespace

// Moves the "next" tube into the current fields, then reads a new next tube. The move has to come
// first, because the read overwrites the fields it takes from. It relies on the current element
// being the component just reached, and on the direction set by REVERS.
void NEWTUB() {
    IsoWalkWords& walk = iso_walk();
    const bool at_end = is_true_word(walk.endOfBranch);
    if (!walking_backward()) {
        walk.endTubeSpec = walk.headTubeSpec;
        walk.tubeLabel = walk.nextTubeLabel;
        // At the end of the branch no further tube is read and the next fields keep their values.
        if (at_end) {
            walk.tubeMtoCode = walk.nextTubeMtoCode;
            return;
        }
        const IsoTube next = walk_tube_after_current(false);
        walk.nextTubeLabel = next.label;
        walk.headTubeSpec = next.specification;
        walk.tubeMtoCode = walk.nextTubeMtoCode;
        walk.nextTubeMtoCode = next.mto;
        return;
    }
    walk.tubeMtoCode = walk.nextTubeMtoCode;
    walk.endTubeSpec = walk.headTubeSpec;
    walk.tubeLabel = walk.nextTubeLabel;
    // At the branch start the values just moved are replaced by those read from the current
    // element: the head tube when the branch end is flagged too, else the leave tube.
    if (is_true_word(walk.branchStart)) {
        const IsoTube current = walk_tube_after_current(at_end);
        walk.endTubeSpec = current.specification;
        walk.tubeMtoCode = current.mto;
        walk.tubeLabel = current.label;
    }
    if (at_end) return;
    // Backward, the tube after the component is the leave tube of the member
    // before it in list order, or the branch's head tube at the first member.
    const DB_StackGuard keep;
    // Stays empty when neither the step nor the move to the owner succeeds, so the next fields are
    // then cleared rather than left with old values.
    IsoTube next;
    if (walk_step(walk.stepCode)) {
        next = walk_tube_after_current(false);
    } else {
        // A failed step is expected at the first member, so its error is cleared before going to
        // the owner.
        const IsoReference owner = current_owner();
        db_clear_error();
        if (walk_go_to(owner)) next = walk_tube_after_current(true);
    }
    walk.headTubeSpec = next.specification;
    walk.nextTubeMtoCode = next.mto;
    walk.nextTubeLabel = next.label;
}

// Turns the walk round. The flow flag and the swapped pairs return to their old values on a second
// call, while the flags and step codes are set outright from the new direction.
void REVERS() {
    using namespace walk_names;
    IsoWalkWords& walk = iso_walk();
    IsoSharedRecord& shared = iso_shared();
    walk.flowAgainst = logical_word(!is_true_word(walk.flowAgainst));
    std::swap(walk.endTubeSpec, walk.headTubeSpec);
    // Taken before the two walk flags are rewritten, since it depends on the direction still in
    // force.
    const bool to_backward = !walking_backward();
    shared.walkForward = logical_word(!to_backward);
    shared.walkBackward = logical_word(to_backward);
    walk.moveCode = to_backward ? kPreviousMember : kNextMember;
    // NEWTUB steps with this code; going backward it leads to the member before the current one in
    // list order.
    walk.stepCode = walk.moveCode;
    walk.backStepCode = to_backward ? kNextMember : kPreviousMember;
    walk.farRefAttr = to_backward ? kHeadReference : kTailReference;
    std::swap(walk.arriveAttr, walk.leaveAttr);
}

void GETSPE(const IsoReference& specification, int32_t answer_code, float bore, IsoReference& component,
            int32_t& error) {
    component = {};
    error = 0;
    SPINI();
    std::array<int32_t, 8> letters{};
    int32_t length = 0;
    HSHTXT(answer_code, letters, static_cast<int32_t>(letters.size()), length);
    int32_t status = 0;
    // At most the first four characters of the answer code's text go into the type question.
    SPATX(kTypeAnswer, letters, std::min(length, int32_t{4}), 0, status);
    float value = bore;
    SPATT(kBoreAnswer, value, 0, status);
    {
        const DB_StackGuard keep;
        SPSEAR(specification, true, 0, component, status);
    }
    db_clear_error();
    if (status != 0) {
        // A failed search leaves a null reference together with error 1, so a caller may test
        // either.
        component = {};
        error = 1;
    }
}

void TUBSEL(const IsoReference& tube_specification, float bore, IsoReference& selected, int32_t& index_word) {
    selected = tube_specification;
    // A tube specification given on the element is taken as it is; only a null one starts a search
    // of the walk's current specification for a tube of this bore.
    if (is_null_reference(selected)) {
        int32_t error = 0;
        GETSPE(iso_walk().currentSpec, kTubeAnswer, bore, selected, error);
        if (error != 0) selected = {};
    }
    // Asked for a null selection too, so the index word is set on every path.
    index_word = ISPCSH(selected, INFO14(0, 0));
}

void BORTRM(float bore, int32_t ppoint, float third_bore, float fourth_bore) {
    IsoVector position{};
    IsoVector direction{};
    float second = 0.0F;
    int32_t connection = 0;
    int32_t status = 0;
    PPOINT(ppoint, position, direction, second, connection, 0, status);
    db_clear_error();
    std::array<float, 4> bores{bore, second, third_bore, fourth_bore};
    // Largest first, so equal bores become neighbours and the unused ones, marked -1, gather
    // behind the real sizes, where the count below stops.
    std::sort(bores.begin(), bores.end(), std::greater<>());
    std::size_t n = 0;
    while (n < bores.size() && bores[n] != -1.0F) ++n;
    // One duplicate is closed up by moving the smaller bores forward: 100, 100, 80, 50 becomes
    // 100, 80, 50, 50, and 100, 80, 80, 50 gives the same. The comparisons are exact.
    if (n == 4) {
        if (bores[1] == bores[0]) {
            bores[1] = bores[2];
            bores[2] = bores[3];
        } else if (bores[2] == bores[1]) {
            bores[2] = bores[3];
        }
    } else if (n == 3) {
        // With one bore unused, 100, 100, 50, -1 becomes 100, 50, 0, -1.
        if (bores[1] == bores[0]) bores[1] = bores[2];
        bores[2] = 0.0F;
    } else {
        bores[2] = 0.0F;
    }
    iso_walk().trimBores = bores;
}

}  // namespace krv
