// The routing operations' settings and their walks along a branch: the
// valid neighbours of an element, its arrive and leave data, and the
// elements at which a straight leg begins.
#include <cmath>
#include <memory>

#include "database/dictionary/element_types.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "graphics/managers/pipe_editing/qpr_support.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

// Walks along a branch to find the element or point at which a straight leg begins, and reads the
// directions and point at an element's arrive or leave end. One walk serves both senses: the leave
// side goes back towards the head, the arrive side on towards the tail. Attachments and tubes are
// stepped over, and a walk that runs out falls back to the branch end on its side. The element
// queries hand back new objects that the caller must free; the position queries free theirs and
// copy out a point.
MUVO_QPR_Operations* MUVO_QPR_Operations::m_operations = nullptr;

// The first call fills the pointer and later ones reuse it, so a bend radius factor set by one
// caller is seen by the others.
MUVO_QPR_Operations& MUVO_QPR_Operations::instance() {
    // Never destroyed: callers may reach it while the process ends.
    if (m_operations == nullptr) m_operations = new MUVO_QPR_Operations();
    return *m_operations;
}

// A negative factor leaves the old one in place, and so does NaN, for which the comparison is
// false. Zero is accepted.
void MUVO_QPR_Operations::setBendRadiusFactor(double factor) {
    if (factor >= 0.0) bend_radius_factor_ = factor;
}

// Rounds the magnitude and puts the sign back, so that positive and negative values round alike.
// With one decimal, 2.36 scales to 23.6, splits into 23 and 0.6, goes up to 24 and returns 2.4;
// -2.36 returns -2.4.
double MUVO_QPR_Operations::roundToClosest(double value, int decimals) {
    // Zero or negative decimals mean no rounding at all: 2.7 with 0 decimals stays 2.7.
    if (decimals < 1) return value;
    const double scale = std::pow(10.0, decimals);
    const double sign = value < 0.0 ? -1.0 : 1.0;
    double whole = 0.0;
    const double fraction = std::modf(std::fabs(value) * scale, &whole);
    // Strictly greater, so an exact half goes towards zero: 0.25 with one decimal scales to 2.5
    // and returns 0.2.
    if (fraction > 0.5) whole += 1.0;
    return sign * whole / scale;
}

namespace {

// The members that a walk steps over. A walk must ask again once it has stopped, since its bound
// may run out while it still stands on one.
bool passed_over(const MUVO_Element& element) {
    return is_of_type(element.element(), NOUN_ATTA) || is_tubi_element(element.element());
}

// Steps from the element while the member is an attachment or tube; the
// walk is bounded by the branch in case its navigation comes round.
MUVO_Element* valid_neighbour(const MUVO_Element* element, bool forward) {
    const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(element);
    if (pipe == nullptr) return nullptr;
    BranchWalkBound bound(pipe->getBranchEle(), false);
    // The neighbour comes as a new object that must be owned here. In the loop, reset gets its
    // argument before it frees the old object, which lets the walk step from the object it
    // replaces.
    std::unique_ptr<MUVO_Element> at(forward ? element->nextElement() : element->prevElement());
    for (int step = 0; at != nullptr && passed_over(*at) && bound.allows(step); ++step) {
        at.reset(forward ? at->nextElement() : at->prevElement());
    }
    // The bound can end the walk on an attachment or tube. That counts as no neighbour, so callers
    // do not receive a member that should have been passed over.
    if (at != nullptr && passed_over(*at)) return nullptr;
    return at.release();
}

}  // namespace

// Gives the neighbour towards the head as a new object owned by the caller, or nullptr when there
// is none or the element is not a pipe element.
MUVO_Element* MUVO_QPR_Operations::prevValidPipeElement(const MUVO_Element* element) const {
    return valid_neighbour(element, false);
}

MUVO_Element* MUVO_QPR_Operations::nextValidPipeElement(const MUVO_Element* element) const {
    return valid_neighbour(element, true);
}

bool MUVO_QPR_Operations::getElementLeaveData(const MUVO_PipeElement* element, D3_Vector& arrive,
                                              D3_Vector& leave) const {
    D3_Point point;
    return getElementLeaveData(element, point, arrive, leave);
}

// On false, for a null element or one that is_pipe_element accepts, the three outputs keep their
// values.
bool MUVO_QPR_Operations::getElementLeaveData(const MUVO_PipeElement* element, D3_Point& point, D3_Vector& arrive,
                                              D3_Vector& leave) const {
    if (element == nullptr || is_pipe_element(element->element())) return false;
    // A branch is read at its head here: leave is HDIR and arrive is made its opposite. With HDIR
    // along +x, arrive is -x.
    if (is_branch_element(element->element())) {
        const MUVO_HposElement head(element->element());
        leave = head.getHDIR();
        arrive = -leave;
        point = head.getHPOS();
        return true;
    }
    arrive = element->getADIR();
    leave = element->getLDIR();
    point = element->getLPOS();
    return true;
}

bool MUVO_QPR_Operations::getElementArriveData(const MUVO_PipeElement* element, D3_Vector& arrive,
                                               D3_Vector& leave) const {
    D3_Point point;
    return getElementArriveData(element, point, arrive, leave);
}

// Mirror of getElementLeaveData. For a component the two directions are the same in both, and just
// the point differs: APOS here, LPOS there.
bool MUVO_QPR_Operations::getElementArriveData(const MUVO_PipeElement* element, D3_Point& point, D3_Vector& arrive,
                                               D3_Vector& leave) const {
    if (element == nullptr || is_pipe_element(element->element())) return false;
    // A branch is read at its tail here, so arrive is TDIR and leave its opposite.
    if (is_branch_element(element->element())) {
        const MUVO_TposElement tail(element->element());
        arrive = tail.getTDIR();
        leave = -arrive;
        point = tail.getTPOS();
        return true;
    }
    arrive = element->getADIR();
    leave = element->getLDIR();
    point = element->getAPOS();
    return true;
}

namespace {

// The branch end a walk falls back to when it runs off the branch.
MUVO_Element* branch_end(const MUVO_Element& element, bool head) {
    const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(&element);
    const DB_Element branch = pipe != nullptr ? pipe->getBranchEle() : DB_Element();
    if (branch.isNull()) return nullptr;
    if (head) return new MUVO_HposElement(branch);
    return new MUVO_TposElement(branch);
}

// Tests for the end on one side: a tail is no end to a walk towards the head, and the callers then
// report that nothing was found.
bool is_end(const MUVO_Element* element, bool head) {
    if (head) return dynamic_cast<const MUVO_HposElement*>(element) != nullptr;
    return dynamic_cast<const MUVO_TposElement*>(element) != nullptr;
}

D3_Point end_position(const MUVO_Element& element) {
    if (const auto* head = dynamic_cast<const MUVO_HposElement*>(&element)) return head->getHPOS();
    if (const auto* tail = dynamic_cast<const MUVO_TposElement*>(&element)) return tail->getTPOS();
    return D3_Point();
}

// A type outside the enumerators gives kept. Callers pass their current output there, so that it
// stays as it was.
D3_Point position_of(const MUVO_PipeElement& element, MUVO_QPR_Operations::POSITION_TYPE type, const D3_Point& kept) {
    switch (type) {
        case MUVO_QPR_Operations::COMPONENT_POSITION:
            return element.getPosition();
        case MUVO_QPR_Operations::ARRIVE_POSITION:
            return element.getAPOS();
        case MUVO_QPR_Operations::LEAVE_POSITION:
            return element.getLPOS();
    }
    return kept;
}

}  // namespace

// First decides whether the element can start a leg along direction; if not, the answer is a copy
// of the element itself. Otherwise it takes the next valid neighbour, or with whole_leg follows
// the straight members until one is not straight or is out of line. The leave side compares LDIR
// and walks to the head, the other side compares ADIR and walks to the tail.
MUVO_Element* MUVO_QPR_Operations::significantLegElement(const MUVO_Element* element, const D3_Vector& direction,
                                                         bool whole_leg, bool leave_side) const {
    if (element == nullptr) return nullptr;
    const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(element);
    if (pipe == nullptr) return is_end(element, leave_side) ? element->objectCopy() : nullptr;
    const D3_Vector own = leave_side ? pipe->getLDIR() : pipe->getADIR();
    // A BLOB may lie either way round along direction and does not need whole_leg. Another member
    // must be straight and parallel, and the whole leg must be wanted; an opposed one is returned
    // as it is.
    const bool starts = pipe->isBLOB() ? (is_parallel(own, direction) || is_opposed(own, direction))
                                       : (whole_leg && is_straight(*pipe) && is_parallel(own, direction));
    if (!starts) return pipe->objectCopy();
    const auto step = [&](const MUVO_Element* at) {
        return leave_side ? prevValidPipeElement(at) : nextValidPipeElement(at);
    };
    std::unique_ptr<MUVO_Element> current(pipe->objectCopy());
    std::unique_ptr<MUVO_Element> candidate(step(pipe));
    std::unique_ptr<MUVO_Element> result;
    if (!whole_leg) {
        result = std::move(candidate);
    } else {
        BranchWalkBound bound(pipe->getBranchEle(), false);
        for (int count = 0; candidate != nullptr && bound.allows(count); ++count) {
            const auto* next = dynamic_cast<const MUVO_PipeElement*>(candidate.get());
            // The first member that is not straight closes the leg and is the answer, as is a
            // branch end met on the way, which is not a pipe element. From straight B back over
            // straight A to an elbow, all in line, the elbow is returned.
            if (next == nullptr || !is_straight(*next)) {
                result = std::move(candidate);
                break;
            }
            // The cast holds because current starts as a copy of a pipe element and is later
            // replaced by candidates that passed the test above.
            const auto* at = static_cast<const MUVO_PipeElement*>(current.get());
            // Directions point out of a member, so two members in line meet with opposed ones: in
            // a run along +x, this member's ADIR is -x and the previous member's LDIR is +x.
            bool in_line =
                leave_side ? is_opposed(at->getADIR(), next->getLDIR()) : is_opposed(at->getLDIR(), next->getADIR());
            // With the flow the candidate must also lie in line in place:
            // the gap between the two runs along it.
            if (in_line && !leave_side)
                in_line = is_parallel((next->getAPOS() - at->getLPOS()).unit(), next->getLDIR());
            // The line breaks before the candidate, so the last member still in line is returned;
            // that is a copy of the starting one when the first step already breaks it.
            if (!in_line) {
                result = std::move(current);
                break;
            }
            current = std::move(candidate);
            candidate.reset(step(current.get()));
        }
    }
    // Reached when there was no neighbour, the walk left the branch or its bound ran out.
    if (result == nullptr) return branch_end(*pipe, leave_side);
    return result.release();
}

MUVO_Element* MUVO_QPR_Operations::getSignificantLegElement_FromLDIR(const MUVO_Element* element,
                                                                     const D3_Vector& direction, bool whole_leg) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::getSignificantLegElement_FromLDIR");
    return significantLegElement(element, direction, whole_leg, true);
}

// The name tells which direction is compared, not the sense of the walk: from ADIR the leg is
// followed onwards to the tail.
MUVO_Element* MUVO_QPR_Operations::getSignificantLegElement_FromADIR(const MUVO_Element* element,
                                                                     const D3_Vector& direction, bool whole_leg) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::getSignificantLegElement_FromADIR");
    return significantLegElement(element, direction, whole_leg, false);
}

namespace {

// Passes over straight BLOB members and compares no directions, unlike the leg walk. head and step
// must agree, head with prevValidPipeElement and tail with nextValidPipeElement, or the fallback
// would be the branch end at the wrong side.
MUVO_Element* previous_significant(const MUVO_QPR_Operations& operations, const MUVO_Element* element, bool head,
                                   MUVO_Element* (MUVO_QPR_Operations::*step)(const MUVO_Element*) const) {
    const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(element);
    if (pipe == nullptr) return is_end(element, head) ? element->objectCopy() : nullptr;
    BranchWalkBound bound(pipe->getBranchEle(), false);
    std::unique_ptr<MUVO_Element> at((operations.*step)(pipe));
    for (int count = 0; at != nullptr && bound.allows(count); ++count) {
        const auto* member = dynamic_cast<const MUVO_PipeElement*>(at.get());
        // A branch end fails the cast and is returned here, so the step below always starts from a
        // pipe element.
        if (member == nullptr || !member->isBLOB() || !is_straight(*member)) return at.release();
        at.reset((operations.*step)(at.get()));
    }
    return branch_end(*pipe, head);
}

}  // namespace

MUVO_Element* MUVO_QPR_Operations::getPreviousSignificantElement_FromLDIR(const MUVO_Element* element) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::getPreviousSignificantElement_FromLDIR");
    return previous_significant(*this, element, true, &MUVO_QPR_Operations::prevValidPipeElement);
}

// Looks ahead in spite of its name: it steps by nextValidPipeElement and falls back to the tail.
MUVO_Element* MUVO_QPR_Operations::getPreviousSignificantElement_FromADIR(const MUVO_Element* element) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::getPreviousSignificantElement_FromADIR");
    return previous_significant(*this, element, false, &MUVO_QPR_Operations::nextValidPipeElement);
}

namespace {

// type matters for a pipe element alone; a branch end gives its one position. On false, position
// is untouched.
bool significant_position(const MUVO_Element* found, bool head, MUVO_QPR_Operations::POSITION_TYPE type,
                          D3_Point& position) {
    if (found == nullptr) return false;
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(found)) {
        position = position_of(*pipe, type, position);
        return true;
    }
    if (!is_end(found, head)) return false;
    position = end_position(*found);
    return true;
}

}  // namespace

bool MUVO_QPR_Operations::getSignificantLegElementPosition_FromLDIR(const MUVO_Element* element,
                                                                    const D3_Vector& direction, POSITION_TYPE type,
                                                                    D3_Point& position, bool whole_leg) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::getSignificantLegElementPosition_FromLDIR");
    if (element == nullptr) return false;
    // The walk returns a new object that is needed just for its point, so it is freed on return.
    const std::unique_ptr<MUVO_Element> found(getSignificantLegElement_FromLDIR(element, direction, whole_leg));
    return significant_position(found.get(), true, type, position);
}

bool MUVO_QPR_Operations::getSignificantLegElementPosition_FromADIR(const MUVO_Element* element,
                                                                    const D3_Vector& direction, POSITION_TYPE type,
                                                                    D3_Point& position, bool whole_leg) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::getSignificantLegElementPosition_FromADIR");
    if (element == nullptr) return false;
    const std::unique_ptr<MUVO_Element> found(getSignificantLegElement_FromADIR(element, direction, whole_leg));
    return significant_position(found.get(), false, type, position);
}

namespace {

// The next component behind (ahead of) the element, past attachments and
// tubes, gives its point; the branch end where there is none.
bool fitting_position(const MUVO_Element* element, bool head, MUVO_QPR_Operations::POSITION_TYPE type,
                      D3_Point& position) {
    if (element == nullptr) return false;
    const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(element);
    if (pipe == nullptr) {
        if (!is_end(element, head)) return false;
        position = end_position(*element);
        return true;
    }
    const DB_Element branch = pipe->getBranchEle();
    BranchWalkBound bound(branch, false);
    std::unique_ptr<MUVO_Element> at(head ? pipe->prevElement() : pipe->nextElement());
    // Stops at the first member that is not an attachment or tube, straight BLOBs included, which
    // is where this differs from previous_significant.
    for (int step = 0; at != nullptr && passed_over(*at) && bound.allows(step); ++step) {
        at.reset(head ? at->prevElement() : at->nextElement());
    }
    // With no member left, a branch end object, or a bound that ran out on an attachment or tube,
    // this test fails and the branch end below gives the point.
    if (const auto* member = dynamic_cast<const MUVO_PipeElement*>(at.get());
        member != nullptr && !passed_over(*member)) {
        position = position_of(*member, type, position);
        return true;
    }
    if (head) {
        position = MUVO_HposElement(branch).getHPOS();
    } else {
        position = MUVO_TposElement(branch).getTPOS();
    }
    return true;
}

}  // namespace

bool MUVO_QPR_Operations::getPreviousSignificantElementPosition_FromLDIR(const MUVO_Element* element,
                                                                         POSITION_TYPE type, D3_Point& position) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::getPreviousSignificantElementPosition_FromLDIR");
    return fitting_position(element, true, type, position);
}

bool MUVO_QPR_Operations::getPreviousSignificantElementPosition_FromADIR(const MUVO_Element* element,
                                                                         POSITION_TYPE type, D3_Point& position) const {
    const MTR_Entry trace(kGfxTraceChannel, "MUVO_QPR_Operations::getPreviousSignificantElementPosition_FromADIR");
    return fitting_position(element, false, type, position);
}

}  // namespace krv
