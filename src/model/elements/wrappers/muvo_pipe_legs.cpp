// Piping components: the run linked end to end with a component, the
// straight leg it lies in, and connecting the current element to its stored
// neighbour.
#include <cmath>
#include <memory>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "geometry/values/router_angles.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "model/elements/wrappers/wrapper_lists.h"
#include "model/elements/wrappers/wrapper_trace.h"
#include "model/modelling/connect/connection_commands.h"

namespace {

// In line within this (radians): straight through, or exactly reversed.
constexpr double kInLine = 1.0e-6;
// A component whose stored ends turn by more than this is a bend the leg
// walk does not pass.
constexpr double kLegTurn = 0.5;

// The angle is in degrees and is compared with the misalignment angles, whereas kInLine and
// kLegTurn are radians for the direction tests. The two must not be mixed.
struct Tolerances {
    double angle = 0.0;     // degrees
    double position = 0.0;  // millimetres
};

Tolerances module_tolerances() {
    Tolerances tolerances;
    krv::qromto_degrees(tolerances.angle, tolerances.position);
    return tolerances;
}

bool in_line(const D3_Vector& a, const D3_Vector& b, double tolerance) {
    return a.isParallel(b, tolerance) || a.isAntiParallel(b, tolerance);
}

// The direction stays in the owner's co-ordinates. That is enough to compare members of one branch
// and spares the transform to world.
D3_Vector stored_direction(const DB_Element& element, const DB_Attribute& attribute) {
    D3_Vector direction;
    if (!element->getAtt(attribute, 0, direction)) return D3_Vector();
    return direction;
}

// Also gives null for a null wrapper, so one test ends a walk both at a missing neighbour and at
// one of another kind.
MUVO_PipeElement* as_pipe(MUVO_Element* wrapper) { return dynamic_cast<MUVO_PipeElement*>(wrapper); }

// A neighbour without length that touches one of the component's ends.
bool touching_weld(const MUVO_PipeElement& neighbour, const MUVO_PipeElement& component, double tolerance) {
    const D3_Point leave = neighbour.getLPOS();
    // Once arrive and leave coincide, the leave point stands for both ends in the test below.
    if (!neighbour.getAPOS().closeTo(leave, tolerance)) return false;
    return leave.closeTo(component.getAPOS(), tolerance) || leave.closeTo(component.getLPOS(), tolerance);
}

// Connects the current element to the stored neighbour, or to its owner
// when there is none.
void connect_current_to(DB_Element target, const DB_Element& element) {
    if (target.isNull()) target = element->mrbOwner();
    if (target.isNull()) return;
    const int32_t* words = target->asPointer();
    bool failed = false;
    // The target is set first, and CONDOR runs just when CONTOE reported no failure.
    krv::CONTOE({words[0], words[1]}, target->type()->hashValue(), failed);
    if (!failed) krv::CONDOR(failed);
}

}  // namespace

// Tubes are refused first. A wrapper that is no pipe component is allowed, and a pipe component
// must be straight and have no branch end meeting it through CREF or CRFA.
bool MUVO_PipeElement::isAllowedConnectionObj(MUVO_Element* object) {
    if (dynamic_cast<MUVO_TubiElement*>(object) != nullptr) return false;
    MUVO_PipeElement* pipe = as_pipe(object);
    if (pipe == nullptr) return true;
    if (!in_line(pipe->getADIR(), pipe->getLDIR(), kInLine)) return false;
    MUVO_ElementList ends;
    pipe->getConnBranchObject(ATT_CREF, ends);
    pipe->getConnBranchObject(ATT_CRFA, ends);
    return ends.empty();
}

// Works in two ways. A component that may itself be linked collects the touching run on both
// sides. One that turns collects just its direct neighbours without length, and a straight one
// that may not be linked adds nothing.
void MUVO_PipeElement::getLinkedObjects(MUVO_ElementList& list) {
    const Tolerances tolerances = module_tolerances();
    const int bound = krv::branch_walk_bound(getBranchEle());
    if (isAllowedConnectionObj(this)) {
        for (const bool forward : {true, false}) {
            const MUVO_PipeElement* previous = this;
            std::unique_ptr<MUVO_Element> candidate(forward ? nextElement() : prevElement());
            for (int step = 0; step <= bound; ++step) {
                MUVO_PipeElement* pipe = as_pipe(candidate.get());
                if (pipe == nullptr) break;
                const D3_Point near = forward ? pipe->getAPOS() : pipe->getLPOS();
                const D3_Point far = forward ? previous->getLPOS() : previous->getAPOS();
                // The run ends at the first gap or at a component that may not be linked. Written
                // as a negated "less than", the test also stops on a distance that is not a
                // number.
                if (!(near.distance(far) < tolerances.position) || !isAllowedConnectionObj(pipe)) break;
                // The next neighbour is fetched before the candidate passes to the list. The list
                // keeps the item alive, which "previous" relies on in the next round.
                std::unique_ptr<MUVO_Element> following(forward ? pipe->nextElement() : pipe->prevElement());
                list.addObjectToList(candidate.release());
                previous = pipe;
                candidate = std::move(following);
            }
        }
        return;
    }
    if (in_line(getADIR(), getLDIR(), kInLine)) return;
    for (const bool forward : {true, false}) {
        std::unique_ptr<MUVO_Element> neighbour(forward ? nextElement() : prevElement());
        const MUVO_PipeElement* pipe = as_pipe(neighbour.get());
        if (pipe != nullptr && touching_weld(*pipe, *this, tolerances.position)) {
            krv::add_if_new(list, neighbour.release());
        }
    }
}

// Chooses the element to start from, adds it, then walks each way that is still open. Where the
// component is first or last in the branch, the head or tail is added instead of a walk.
void MUVO_PipeElement::getLegItems(MUVO_ElementList& list) {
    const WrapperTrace trace("MUVO_PipeElement::getLegItems");
    bool backward = !isFirstComponent();
    bool forward = !isLastComponent();
    DB_Element start = element();
    if (dynamic_cast<const MUVO_TubiElement*>(this) != nullptr) {
        if (!backward) getHeadObject(list);
        if (!forward) getTailObject(list);
        if (!backward && !forward) return;
        // A tube's leg is measured from a neighbouring component, the previous one if there is one
        // and otherwise the next.
        start = backward ? element()->prev() : element()->next();
        if (start.isNull()) return;
        // A neighbour that turns by more than 0.5 radians bounds the leg. For a tube behind a 90
        // degree bend the bend is the start, and the walk backward past it is dropped.
        if (!in_line(stored_direction(start, *ATT_ADIR), stored_direction(start, *ATT_LDIR), kLegTurn)) {
            if (backward) {
                backward = false;
            } else {
                forward = false;
            }
        }
    } else {
        if (!backward) getHeadObject(list);
        if (!forward) getTailObject(list);
    }
    // The start is added here because getFollowingLegItems() begins with the element beside it.
    krv::add_if_new(list, krv::factory_wrapper(start));
    if (forward) getFollowingLegItems(true, list, start);
    if (backward) getFollowingLegItems(false, list, start);
}

void MUVO_PipeElement::getFollowingLegItems(bool forward, MUVO_ElementList& list, DB_Element start) {
    const WrapperTrace trace("MUVO_PipeElement::getForwardLegItems");
    if (start.isNull()) return;
    // Uses the end of the start that faces the walk. Forward from a bend, this is the direction in
    // which the bend leaves, so the leg is followed away from it.
    const D3_Vector reference = stored_direction(start, forward ? *ATT_LDIR : *ATT_ADIR);
    const double angle_tolerance = module_tolerances().angle;
    const int bound = krv::branch_walk_bound(start->owner());
    DB_Element candidate = forward ? start->next() : start->prev();
    // The step bound ends the walk even if the neighbours never run out.
    for (int step = 0; candidate.isOK() && step <= bound; ++step) {
        std::unique_ptr<MUVO_Element> wrapper(krv::factory_wrapper(candidate));
        const DB_Element following = forward ? candidate->next() : candidate->prev();
        if (wrapper == nullptr) {
            candidate = following;
            continue;
        }
        // The candidate is first (last) when nothing follows it that way.
        const bool at_end = following.isNull();
        if (auto* tube = dynamic_cast<MUVO_TubiElement*>(wrapper.get())) {
            // A tube that is not orthogonal ends the leg and is not added; its wrapper is freed on
            // return.
            if (!tube->isOrthogonal()) return;
            if (at_end) {
                if (forward) {
                    tube->getTailObject(list);
                } else {
                    tube->getHeadObject(list);
                }
            }
            list.addObjectToList(wrapper.release());
            if (at_end) return;
            candidate = following;
            continue;
        }
        // Read on the side facing away from the start. Walking forward with reference (1, 0, 0), a
        // component leaving along (1, 0, 0) lets the walk go on, and a bend leaving along (0, 1,
        // 0) ends it.
        const D3_Vector direction = stored_direction(candidate, forward ? *ATT_LDIR : *ATT_ADIR);
        MUVO_PipeElement* pipe = as_pipe(wrapper.get());
        // The list keeps every item of the walk, so that the item stays
        // there for the tests below.
        list.addObjectToList(wrapper.release());
        if (pipe == nullptr) return;
        if (at_end) {
            if (forward) {
                pipe->getTailObject(list);
            } else {
                pipe->getHeadObject(list);
            }
            return;
        }
        // Tested after the component has been added, so the bend or misaligned component that ends
        // the leg is still in the list as its boundary.
        if (std::abs(pipe->getArriveAngle()) > angle_tolerance || std::abs(pipe->getLeaveAngle()) > angle_tolerance ||
            !in_line(direction, reference, kInLine)) {
            return;
        }
        candidate = following;
    }
}

void MUVO_PipeElement::connectPrev() { connect_current_to(element()->mrbPrev(), element()); }

void MUVO_PipeElement::connectNext() { connect_current_to(element()->mrbNext(), element()); }
