// The ends of a selected run of components and the tests a selection must
// pass to be moved along its branch as one run.
#include <cmath>
#include <memory>
#include <vector>

#include "database/dictionary/element_types.h"
#include "geometry/planar/d3_line.h"
#include "geometry/values/router_angles.h"
#include "graphics/managers/pipe_editing/muvo_pipe_route.h"
#include "graphics/managers/pipe_editing/route_selection.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

namespace krv {

// Only the end data is wanted here, but set hands over two elements it allocated, so they are
// deleted at once. Either may be null, which delete accepts.
MUVO_SelectionEnds::MUVO_SelectionEnds(const MUVO_ElementList& selection) {
    MUVO_PipeElement* first = nullptr;
    MUVO_PipeElement* last = nullptr;
    set(selection, first, last);
    delete first;
    delete last;
}

// Walks the owner's members instead of the selection, so the ends come out in member order
// whatever the order of picking: with the third member picked before the first, first is still the
// first member. The results are both null or both set, and are separate objects even for a single
// component. The caller owns them.
void MUVO_SelectionEnds::findFirstAndLast(const MUVO_ElementList& selection, MUVO_PipeElement*& first,
                                          MUVO_PipeElement*& last) {
    first = nullptr;
    last = nullptr;
    const auto* entry = dynamic_cast<const MUVO_PipeElement*>(selection.getFirst());
    if (entry == nullptr) return;
    const std::unique_ptr<MUVO_Element> owner(entry->owner());
    if (owner == nullptr) return;
    // The owner's members in member order: the components of a branch are
    // not of the types picked as a whole, so its sub-selectable objects
    // would not list them.
    std::unique_ptr<MUVO_PipeElement> found_first;
    std::unique_ptr<MUVO_PipeElement> found_last;
    // The count stops a broken member chain from being followed without end.
    const int bound = stored_member_count(owner->element());
    int step = 0;
    for (DB_Element m = owner->element()->mrbFirstMember(); m.isOK() && step <= bound; m = m->mrbNext(), ++step) {
        const MUVO_PipeElement member(m);
        // The test reads the list through getFirst and getNext, so this call must not sit inside
        // another walk of the same selection.
        if (!is_in_route_selection(selection, member)) continue;
        if (found_first == nullptr) found_first = std::make_unique<MUVO_PipeElement>(member);
        // Replaced on each match, so after the loop it holds the last selected member.
        found_last = std::make_unique<MUVO_PipeElement>(member);
    }
    first = found_first.release();
    last = found_last.release();
}

void MUVO_SelectionEnds::getEndData(const MUVO_PipeElement& component, D3_Point& arrive_position,
                                    D3_Vector& arrive_direction, D3_Point& leave_position, D3_Vector& leave_direction) {
    arrive_position = component.getAPOS();
    arrive_direction = component.getADIR();
    leave_position = component.getLPOS();
    leave_direction = component.getLDIR();
}

// Starts from a default object, so nothing from an earlier selection survives. The two pointers
// are overwritten without being freed: pass none that still own an element, and delete what comes
// back.
void MUVO_SelectionEnds::set(const MUVO_ElementList& selection, MUVO_PipeElement*& first, MUVO_PipeElement*& last) {
    *this = MUVO_SelectionEnds();
    findFirstAndLast(selection, first, last);
    if (first != nullptr) setFirstEnd(first->getAPOS(), first->getADIR());
    if (last != nullptr) setLastEnd(last->getLPOS(), last->getLDIR());
    // Without both ends there is no line to measure from, so the offset and length keep their
    // default values.
    if (first == nullptr || last == nullptr) return;
    // Splits the way from the first arrive point to the last leave point into a part along the
    // arrive direction and a part across it. From (0,0,0) along x to (300,40,0) the foot is
    // (300,0,0), giving an axial length of 300 and a lateral offset of 40. Both are distances, so
    // neither carries a sign.
    const D3_Line line(first_arrive_position_, first_arrive_direction_, D3_Line::infinite);
    const D3_Point foot = line.project(last_leave_position_);
    lateral_offset_ = last_leave_position_.distance(foot);
    axial_length_ = first_arrive_position_.distance(foot);
}

void MUVO_SelectionEnds::setFirstEnd(const D3_Point& position, const D3_Vector& direction) {
    first_arrive_position_ = position;
    first_arrive_direction_ = direction;
}

void MUVO_SelectionEnds::setLastEnd(const D3_Point& position, const D3_Vector& direction) {
    last_leave_position_ = position;
    last_leave_direction_ = direction;
}

// Walks from the first selected member to the last and fails at the first one between them that is
// not selected. With members A, B, C and only A and C selected, B ends the walk with false.
bool MUVO_SelectionEnds::isContiguous(const MUVO_ElementList& selection) {
    // Needed as its own case: the walk below starts after the first component, so with one
    // component it could never meet the last.
    if (selection.size() == 1) return true;
    MUVO_PipeElement* first_found = nullptr;
    MUVO_PipeElement* last_found = nullptr;
    findFirstAndLast(selection, first_found, last_found);
    // Takes ownership at once, so each return below frees both ends.
    const std::unique_ptr<MUVO_PipeElement> first(first_found);
    const std::unique_ptr<MUVO_PipeElement> last(last_found);
    if (first == nullptr || last == nullptr) return false;
    const int bound = branch_walk_bound(first->getBranchEle());
    std::unique_ptr<MUVO_Element> at(first->nextElement());
    for (int step = 0; at != nullptr && step <= bound; ++step) {
        // Implied tubes lie between members; they are no members of their own.
        if (!is_tubi_element(at->element())) {
            // Only tubes are passed over. An attachment that is not selected therefore breaks the
            // run.
            if (!selection.isObjectInList(at.get())) return false;
            if (*at == *last) return true;
        }
        at.reset(at->nextElement());
    }
    return false;
}

// One associated branch on any component is enough to fail. Entries that are no components are
// passed over, so a selection without components passes.
bool MUVO_SelectionEnds::hasNoAssociatedBranches(const MUVO_ElementList& selection) {
    for (const MUVO_Element* entry = selection.getFirst(); entry != nullptr; entry = selection.getNext()) {
        const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(entry);
        if (pipe == nullptr) continue;
        // The list's entry is const, so the question is put to a copy.
        MUVO_PipeElement component(*pipe);
        MUVO_ElementList branches;
        component.getAssociatedBranches(branches);
        if (!branches.empty()) return false;
    }
    return true;
}

// Measures each component against the arrive direction of the first entry, the first entry itself
// included. Unlike the other tests that walk the list, an entry that is no component fails the
// selection here.
bool MUVO_SelectionEnds::isStraightOnOneBranch(const MUVO_ElementList& selection) {
    const auto* first = dynamic_cast<const MUVO_PipeElement*>(selection.getFirst());
    if (first == nullptr) return false;
    const D3_Vector d = first->getADIR();
    const std::unique_ptr<MUVO_PipeElement> branch(first->getParentBranch());
    for (const MUVO_Element* entry = selection.getFirst(); entry != nullptr; entry = selection.getNext()) {
        const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(entry);
        if (pipe == nullptr || !pipe->isParallel(d)) return false;
        const std::unique_ptr<MUVO_PipeElement> own(pipe->getParentBranch());
        // Each call to getParentBranch gives its own wrapper, so the elements behind the wrappers
        // are compared and not the pointers.
        if (own == nullptr || branch == nullptr || own->element() != branch->element()) return false;
    }
    return true;
}

// Checks the size of both angles of each component, so the sign does not matter and an angle equal
// to the limit passes. With a limit of 1, an angle of -1 passes and 1.2 fails.
bool MUVO_SelectionEnds::anglesWithinTolerance(const MUVO_ElementList& selection) {
    double straight = 0.0;
    double unused = 0.0;
    // The call fills two limits, and only the first is used here.
    qromto_degrees(straight, unused);
    for (const MUVO_Element* entry = selection.getFirst(); entry != nullptr; entry = selection.getNext()) {
        const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(entry);
        if (pipe == nullptr) continue;
        if (std::abs(pipe->getArriveAngle()) > straight || std::abs(pipe->getLeaveAngle()) > straight) return false;
    }
    return true;
}

}  // namespace krv
