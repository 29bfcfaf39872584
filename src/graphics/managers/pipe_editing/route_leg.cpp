// The ends of a straight leg, found through the element wrappers and the
// interaction manager's element factory, which wraps the branch's head and
// tail positions as items of their own.
#include <memory>
#include <ostream>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_route_leg.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

namespace krv {
namespace {

// Prefers the interaction manager's factory and falls back to the current one when there is no
// manager, or when the manager has no factory. The result can still be null, so the callers test
// it before use.
MUVO_ElementFactory* leg_factory() {
    const GFX_InteractionManager* manager = GFX_InteractionManager::existing();
    if (manager != nullptr && manager->getElementFactory() != nullptr) return manager->getElementFactory();
    return MUVO_Element::currentFactory();
}

// Attachments and tubes lie along a leg without ending it, so the neighbour search passes over
// them.
bool stepped_over(const MUVO_Element& element) {
    return is_of_type(element.element(), NOUN_ATTA) || is_tubi_element(element.element());
}

// The neighbour past tubes and attachments; those stepped over are freed.
std::unique_ptr<MUVO_Element> neighbour(const MUVO_Element& element, bool forward) {
    const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(&element);
    // The bound keeps a damaged chain of elements from looping forever. An element that is no
    // component, such as a branch end, has no branch to count, so it gets 2. As the step starts at
    // 0 and may equal the bound, that allows three moves.
    const int bound = pipe != nullptr ? branch_walk_bound(pipe->getBranchEle()) : 2;
    std::unique_ptr<MUVO_Element> at(forward ? element.nextElement() : element.prevElement());
    for (int step = 0; at != nullptr && stepped_over(*at) && step <= bound; ++step) {
        // The next element is asked for before reset frees the one it is asked from, so the order
        // within this line matters.
        at.reset(forward ? at->nextElement() : at->prevElement());
    }
    // The loop may also stop because the bound ran out while still on a tube or attachment. Null
    // is returned then, the same answer as for running off the end, so a caller never receives an
    // element that should have been passed over.
    if (at != nullptr && stepped_over(*at)) return nullptr;
    return at;
}

// Null stays null; otherwise the copy is a separate object with its own owner.
std::unique_ptr<MUVO_Element> copy_of(const std::unique_ptr<MUVO_Element>& element) {
    return element == nullptr ? nullptr : std::unique_ptr<MUVO_Element>(element->objectCopy());
}

// The branch's end element (ATT_HPOS or ATT_TPOS) through the factory.
std::unique_ptr<MUVO_Element> leg_branch_end(const DB_Element& branch, bool head) {
    // Wraps in two steps: the branch itself first, then its head or tail position from that
    // wrapper. The branch wrapper is freed on return and the caller owns the end. A null branch, a
    // missing factory or a failed wrap gives null.
    MUVO_ElementFactory* factory = leg_factory();
    if (factory == nullptr || branch.isNull()) return nullptr;
    const std::unique_ptr<MUVO_Element> wrapper(factory->asMUVOElement(branch));
    if (wrapper == nullptr) return nullptr;
    return std::unique_ptr<MUVO_Element>(factory->asMUVOElement(wrapper.get(), head ? ATT_HPOS : ATT_TPOS));
}

// The same sum that end_values takes for a component, so a leg's diameters compare whether it ends
// at a component or at the branch.
double branch_diameter(const MUVO_PipeElement& branch) { return branch.getLOD() + branch.getInsulationThickness(); }

// A leg's end at the element: a component's leave (head end) or arrive
// side, or a branch end with the branch's diameter; the branch end of the
// other side only when asked. False, with nothing set, for anything else.
bool end_values(const MUVO_Element& element, bool head_end, bool other_end_too, D3_Point& position,
                D3_Vector& direction, double& diameter) {
    // A component can serve either end of a leg, so other_end_too plays no part here.
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(&element)) {
        position = head_end ? pipe->getLPOS() : pipe->getAPOS();
        direction = head_end ? pipe->getLDIR() : pipe->getADIR();
        diameter = pipe->getLOD() + pipe->getInsulationThickness();
        return true;
    }
    const auto* head = dynamic_cast<const MUVO_HposElement*>(&element);
    const auto* tail = dynamic_cast<const MUVO_TposElement*>(&element);
    // With head_end true and other_end_too false only a branch head passes; a branch tail falls
    // through to the final false. With other_end_too true either one passes, and the values then
    // come from the end it really is, not from the side asked for.
    if ((head != nullptr && (head_end || other_end_too)) || (tail != nullptr && (!head_end || other_end_too))) {
        const std::unique_ptr<MUVO_PipeElement> branch(head != nullptr ? head->getBranch() : tail->getBranch());
        // Tested before the first output is written, so a failure leaves the caller's values as
        // they were.
        if (branch == nullptr) return false;
        position = head != nullptr ? head->getHPOS() : tail->getTPOS();
        direction = head != nullptr ? head->getHDIR() : tail->getTDIR();
        diameter = branch_diameter(*branch);
        return true;
    }
    return false;
}

}  // namespace

// Writes straight into the leg's head members. On false they keep what they held, so the result
// must be checked before the leg is marked valid.
bool GFX_QP_RouteLeg::headValues(const MUVO_Element& element, bool tails_too) {
    return end_values(element, true, tails_too, headPosition, headDirection, headDiameter);
}

// The mirror of headValues: a component gives its arrive side, and a branch head is accepted only
// with heads_too.
bool GFX_QP_RouteLeg::tailValues(const MUVO_Element& element, bool heads_too) {
    return end_values(element, false, heads_too, tailPosition, tailDirection, tailDiameter);
}

// Builds the leg between two given elements, either of which may be null. With one null, the leg
// can still become valid, but the values of the absent end are never filled in. Each early return
// leaves before valid is set.
GFX_QP_RouteLeg::GFX_QP_RouteLeg(const MUVO_Element* previous, const MUVO_Element* next) {
    if (previous == nullptr && next == nullptr) return;
    // Only a pair can be checked for order. Two elements with another component between them make
    // no leg.
    if (previous != nullptr && next != nullptr && !isConsecutive(previous, next)) return;
    if (previous != nullptr && (dynamic_cast<const MUVO_PipeElement*>(previous) != nullptr ||
                                dynamic_cast<const MUVO_HposElement*>(previous) != nullptr)) {
        // The leg keeps its own copy, so the caller's element may go away afterwards.
        previousElement.reset(previous->objectCopy());
        // A component always gives its values. A branch head fails when its branch cannot be had,
        // and then the leg already holds the copied element without being valid.
        if (!headValues(*previous, false)) return;
    }
    if (next != nullptr && (dynamic_cast<const MUVO_PipeElement*>(next) != nullptr ||
                            dynamic_cast<const MUVO_TposElement*>(next) != nullptr)) {
        nextElement.reset(next->objectCopy());
        if (!tailValues(*next, false)) return;
    }
    valid = true;
}

// Builds the leg that spans the given component: from the leave side of what precedes it to the
// arrive side of what follows. In a run A, B, C, passing B gives a leg from A to C. Where a
// neighbour is missing, the branch's own head or tail takes its place.
GFX_QP_RouteLeg::GFX_QP_RouteLeg(const MUVO_PipeElement* element) {
    if (element == nullptr || !element->exists()) return;
    previousElement = neighbour(*element, false);
    nextElement = neighbour(*element, true);
    DB_Element branch;
    // The branch is needed only to supply a missing end, so it is looked up just then, and a
    // failed lookup matters only in that case.
    if (previousElement == nullptr || nextElement == nullptr) {
        MUVO_ElementFactory* factory = leg_factory();
        if (factory == nullptr) return;
        const std::unique_ptr<MUVO_Element> wrapper(factory->asMUVOElement(element->getBranchEle()));
        if (wrapper == nullptr) return;
        branch = wrapper->element();
    }
    if (previousElement == nullptr) previousElement = leg_branch_end(branch, true);
    // Passing true accepts a branch end of either kind as this end. The head is settled before the
    // tail, so a failure here returns with the tail values unset.
    if (previousElement == nullptr || !headValues(*previousElement, true)) return;
    if (nextElement == nullptr) nextElement = leg_branch_end(branch, false);
    if (nextElement == nullptr || !tailValues(*nextElement, true)) return;
    valid = true;
}

// The two elements are held by unique_ptr, so they must be copied as objects; each leg then frees
// its own pair.
GFX_QP_RouteLeg::GFX_QP_RouteLeg(const GFX_QP_RouteLeg& other)
    : valid(other.valid),
      headPosition(other.headPosition),
      tailPosition(other.tailPosition),
      headDirection(other.headDirection),
      tailDirection(other.tailDirection),
      headDiameter(other.headDiameter),
      tailDiameter(other.tailDiameter),
      previousElement(copy_of(other.previousElement)),
      nextElement(copy_of(other.nextElement)) {}

// Assigning the two elements frees the ones held before. A leg assigned to itself returns at once,
// which saves copying its own elements.
GFX_QP_RouteLeg& GFX_QP_RouteLeg::operator=(const GFX_QP_RouteLeg& other) {
    if (this == &other) return *this;
    valid = other.valid;
    headPosition = other.headPosition;
    tailPosition = other.tailPosition;
    headDirection = other.headDirection;
    tailDirection = other.tailDirection;
    headDiameter = other.headDiameter;
    tailDiameter = other.tailDiameter;
    previousElement = copy_of(other.previousElement);
    nextElement = copy_of(other.nextElement);
    return *this;
}

GFX_QP_RouteLeg::~GFX_QP_RouteLeg() = default;

// The values are handed out whether or not the leg is valid. The returned element is a new copy
// that the caller must delete, or null when the leg has no previous element.
MUVO_Element* GFX_QP_RouteLeg::getHead(D3_Point& position, D3_Vector& direction, double& diameter) const {
    position = headPosition;
    direction = headDirection;
    diameter = headDiameter;
    return copy_of(previousElement).release();
}

MUVO_Element* GFX_QP_RouteLeg::getTail(D3_Point& position, D3_Vector& direction, double& diameter) const {
    position = tailPosition;
    direction = tailDirection;
    diameter = tailDiameter;
    return copy_of(nextElement).release();
}

// A tube is named after the element it follows, with the first word of the reference negated: an
// owner {7, 12} gives {-7, 12}. Without a previous element the branch is the owner, reached
// through whichever kind of next element the leg has. The caller owns the result.
MUVO_Element* GFX_QP_RouteLeg::getLegElement() const {
    DB_Element owner;
    if (previousElement != nullptr) {
        owner = previousElement->element();
    } else if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(nextElement.get())) {
        owner = pipe->getBranchEle();
    } else if (const auto* tail = dynamic_cast<const MUVO_TposElement*>(nextElement.get())) {
        const std::unique_ptr<MUVO_PipeElement> branch(tail->getBranch());
        if (branch != nullptr) owner = branch->element();
    }
    MUVO_ElementFactory* factory = leg_factory();
    // Must come before the words are read, since a null owner has no reference to negate.
    if (owner.isNull() || factory == nullptr) return nullptr;
    const int32_t* words = owner->asPointer();
    const int32_t tube[2] = {-words[0], words[1]};
    return factory->asMUVOElement(tube);
}

// Looks only forward from previous, so the order of the arguments matters: swapped neighbours are
// not consecutive.
bool GFX_QP_RouteLeg::isConsecutive(const MUVO_Element* previous, const MUVO_Element* next) {
    if (previous == nullptr || next == nullptr) return false;
    const std::unique_ptr<MUVO_Element> following = neighbour(*previous, true);
    if (following != nullptr) {
        const bool ends_leg = dynamic_cast<const MUVO_PipeElement*>(following.get()) != nullptr ||
                              dynamic_cast<const MUVO_TposElement*>(following.get()) != nullptr;
        // Something was found ahead, so it alone decides. Only a component or the branch's tail
        // can end a leg; anything else gives false even if it equals next.
        return ends_leg && *following == *next;
    }
    // Nothing follows previous, so the one match left is the tail of its branch. If previous is
    // neither a component nor a branch head, branch stays null, leg_branch_end returns null and
    // the answer is false.
    DB_Element branch;
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(previous)) {
        MUVO_ElementFactory* factory = leg_factory();
        if (factory == nullptr) return false;
        const std::unique_ptr<MUVO_Element> wrapper(factory->asMUVOElement(pipe->getBranchEle()));
        if (wrapper != nullptr) branch = wrapper->element();
    } else if (const auto* head = dynamic_cast<const MUVO_HposElement*>(previous)) {
        const std::unique_ptr<MUVO_PipeElement> owner(head->getBranch());
        if (owner != nullptr) branch = owner->element();
    }
    const std::unique_ptr<MUVO_Element> tail = leg_branch_end(branch, false);
    return tail != nullptr && *tail == *next;
}

void GFX_QP_RouteLeg::print(std::ostream& os) const {
    os << "HPOS : " << headPosition << '\n';
    os << "TPOS : " << tailPosition << '\n';
    os << "HDIR : " << headDirection << '\n';
    os << "TDIR : " << tailDirection << '\n';
    os << "PREV : " << (previousElement != nullptr ? previousElement->getDBName() : "NULL") << '\n';
    os << "NEXT : " << (nextElement != nullptr ? nextElement->getDBName() : "NULL") << '\n';
}

std::ostream& operator<<(std::ostream& os, const GFX_QP_RouteLeg& leg) {
    leg.print(os);
    return os;
}

}  // namespace krv
