// Piping components: neighbours along the branch and past its ends, the
// branch ends that meet a component, and the branches connected to it.
#include <memory>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "geometry/values/router_angles.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "model/elements/wrappers/wrapper_lists.h"
#include "model/elements/wrappers/wrapper_trace.h"

namespace {

// The factory's end of the branch past its last (first) component: the end
// wrapper itself, or null under a factory that keeps the base rule.
MUVO_Element* end_through_factory(std::unique_ptr<MUVO_Element> end) {
    // The end belongs to the unique_ptr until the factory's answer is known, so with no current
    // factory it is deleted on return and the caller gets null.
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (factory == nullptr) return nullptr;
    MUVO_Element* chosen = factory->getEndOfPipeElement(end.get());
    // The factory was lent the raw pointer. If it hands the same one back, the unique_ptr must let
    // go, or the caller would receive a wrapper deleted on return. Any other answer, null
    // included, is passed on and the unused end is deleted here.
    if (chosen == end.get()) return end.release();
    return chosen;
}

// Both values start at zero and only the angle is kept. Were it left at zero, the strict
// comparisons in getHeadObject and getTailObject would let through negative angles only.
double angle_tolerance() {
    double angle = 0.0;
    double position = 0.0;
    krv::qromto_degrees(angle, position);
    return angle;
}

// The branch's head (tail) is connected into another branch.
bool end_joins_a_branch(const MUVO_PipeElement& pipe, const DB_Attribute& reference) {
    // What counts is the owner of the element the reference leads to, not that element itself. The
    // null test comes first because the owner is asked through the element.
    const DB_Element joined = pipe.getBranchRef(&reference);
    return !joined.isNull() && krv::is_branch_element(joined->owner());
}

// First (last) among the branch's components: a tube piece by the
// navigation, a component by the stored member list, so that the tube
// before the first component does not hide the branch's head from it.
bool first_of_branch(const MUVO_PipeElement& pipe) {
    if (krv::is_tubi_element(pipe.element())) return pipe.isFirstComponent();
    return pipe.element()->mrbPrev().isNull();
}

// The same split at the other end: a component followed by a tube piece can still be last, because
// mrbNext steps through the stored members.
bool last_of_branch(const MUVO_PipeElement& pipe) {
    if (krv::is_tubi_element(pipe.element())) return pipe.isLastComponent();
    return pipe.element()->mrbNext().isNull();
}

// A false result comes with an empty list. With single set, success gives exactly one entry,
// whatever the reference holds, so callers still have to test what kind of element it is.
bool read_references(const DB_Element& element, const DB_Attribute& attribute, bool single,
                     std::vector<DB_Element>& references) {
    references.clear();
    if (single) {
        DB_Element one;
        if (!element->getAtt(attribute, 0, one)) return false;
        references.push_back(one);
        return true;
    }
    if (element->getAtt(attribute, 0, references)) return true;
    // Cleared again because a failed read might leave entries behind.
    references.clear();
    return false;
}

}  // namespace

MUVO_PipeElement::MUVO_PipeElement() = default;
MUVO_PipeElement::MUVO_PipeElement(const DB_Element& element) : MUVO_Element(element) {}
MUVO_PipeElement::MUVO_PipeElement(const MUVO_PipeElement& other) = default;
MUVO_PipeElement& MUVO_PipeElement::operator=(const MUVO_PipeElement& other) = default;
MUVO_PipeElement::~MUVO_PipeElement() = default;

// The caller owns the copy. It is built as a MUVO_PipeElement, so a derived kind has to override
// this to keep its own type.
MUVO_Element* MUVO_PipeElement::objectCopy() const {
    if (element().isNull()) return nullptr;
    return std::make_unique<MUVO_PipeElement>(*this).release();
}

MUVO_Element* MUVO_PipeElement::nextElement() const {
    const DB_Element next = element()->next();
    if (next.isOK()) return krv::factory_wrapper(next);
    // Past the last component the current factory decides: the tail wrapper on the owning branch,
    // another wrapper, or null. Callers must be ready for null.
    return end_through_factory(std::make_unique<MUVO_TposElement>(getBranchEle()));
}

MUVO_Element* MUVO_PipeElement::prevElement() const {
    const DB_Element prev = element()->prev();
    if (prev.isOK()) return krv::factory_wrapper(prev);
    // The same rule before the first component, with the head of the branch offered to the
    // factory.
    return end_through_factory(std::make_unique<MUVO_HposElement>(getBranchEle()));
}

// Asks the navigation, so a component with a tube piece before it is not first here, while
// first_of_branch can still count it as first.
bool MUVO_PipeElement::isFirstComponent() const {
    const WrapperTrace trace("MUVO_PipeElement::isFirstComponent");
    return element()->prev().isNull();
}

bool MUVO_PipeElement::isLastComponent() const {
    const WrapperTrace trace("MUVO_PipeElement::isLastComponent");
    return element()->next().isNull();
}

// Adds to what the list already holds; if BRCON cannot be read, the list stays as it was.
void MUVO_PipeElement::getConnected(MUVO_ElementList& list) {
    std::vector<DB_Element> connected;
    if (!element()->getAtt(*ATT_BRCON, 0, connected)) return;
    for (const DB_Element& each : connected) krv::add_if_new(list, krv::factory_wrapper(each));
}

void MUVO_PipeElement::getHeadObject(MUVO_ElementList& list) const {
    const WrapperTrace trace("MUVO_PipeElement::getHeadObject");
    // The head is offered only to the first component, and only while HREF does not lead into
    // another branch; a joined head is left out.
    if (!first_of_branch(*this) || end_joins_a_branch(*this, *ATT_HREF)) return;
    // The comparison is strict: with a tolerance of 0.5, an arrive angle of 0.2 adds the head and
    // one of 0.5 does not.
    if (getArriveAngle() < angle_tolerance()) {
        krv::add_if_new(list, std::make_unique<MUVO_HposElement>(getBranchEle()).release());
    }
}

void MUVO_PipeElement::getTailObject(MUVO_ElementList& list) const {
    const WrapperTrace trace("MUVO_PipeElement::getTailObject");
    // Mirrors getHeadObject with TREF and the leave angle. A component that is alone in its branch
    // can pass both tests and so contribute both ends.
    if (!last_of_branch(*this) || end_joins_a_branch(*this, *ATT_TREF)) return;
    if (getLeaveAngle() < angle_tolerance()) {
        krv::add_if_new(list, std::make_unique<MUVO_TposElement>(getBranchEle()).release());
    }
}

// The order of the calls is the order of the entries: the ends of the component's own branch, then
// the ends of branches reached through CREF and CRFA. The result is true even when nothing was
// added.
bool MUVO_PipeElement::getAssociatedObjects(MUVO_ElementList& list) {
    const WrapperTrace trace("MUVO_PipeElement::getAssociatedObjects");
    getHeadObject(list);
    getTailObject(list);
    getConnBranchObject(ATT_CREF, list);
    getConnBranchObject(ATT_CRFA, list);
    return true;
}

bool MUVO_PipeElement::getAssociatedBranches(MUVO_ElementList& list) {
    const WrapperTrace trace("MUVO_PipeElement::getAssociatedBranches");
    getConnBranch(ATT_CREF, list);
    getConnBranch(ATT_CRFA, list);
    return true;
}

// Answers only if the branch's HREF points back at this element. The result is then the first
// member of that branch, not this element; getConnBranchObject uses it just as a yes or no.
DB_Element MUVO_PipeElement::getHeadEle(DB_Element& branch) {
    const WrapperTrace trace("MUVO_PipeElement::getHeadEle");
    DB_Element head;
    if (!branch->getAtt(*ATT_HREF, 0, head) || head != element()) return DB_Element();
    return branch->mrbFirstMember();
}

DB_Element MUVO_PipeElement::getTailEle(DB_Element& branch) {
    const WrapperTrace trace("MUVO_PipeElement::getTailEle");
    DB_Element tail;
    if (!branch->getAtt(*ATT_TREF, 0, tail) || tail != element()) return DB_Element();
    return branch->mrbLastMember();
}

bool MUVO_PipeElement::isBranchWritable(const DB_Element& branch) {
    const WrapperTrace trace("MUVO_PipeElement::isBranchWritable");
    // Both TPOS and TDIR must be modifiable. The attribute asked about is passed to MODATT as its
    // hash value.
    return branch->getBool(*ATT_MODATT, ATT_TPOS->hashValue()) && branch->getBool(*ATT_MODATT, ATT_TDIR->hashValue());
}

void MUVO_PipeElement::getConnBranchObject(const DB_Attribute* attribute, MUVO_ElementList& list) {
    const WrapperTrace trace("MUVO_PipeElement::getConnBranchObject");
    if (attribute == nullptr) return;
    std::vector<DB_Element> references;
    // An attribute of size one is read as a single reference, a larger one as a list.
    if (!read_references(element(), *attribute, attribute->size() == 1, references)) return;
    for (DB_Element& branch : references) {
        if (!krv::is_branch_element(branch)) continue;
        // The tail is tested first and the head only if that fails, so a branch with both ends on
        // this component contributes its tail alone.
        if (getTailEle(branch).isOK()) {
            krv::add_if_new(list, std::make_unique<MUVO_TposElement>(branch).release());
        } else if (getHeadEle(branch).isOK()) {
            krv::add_if_new(list, std::make_unique<MUVO_HposElement>(branch).release());
        }
    }
}

void MUVO_PipeElement::getConnBranch(const DB_Attribute* attribute, MUVO_ElementList& list) {
    const WrapperTrace trace("MUVO_PipeElement::getConnBranch");
    if (attribute == nullptr) return;
    std::vector<DB_Element> references;
    // A single reference read as a list is that one reference.
    if (!read_references(element(), *attribute, false, references) &&
        !(attribute->size() == 1 && read_references(element(), *attribute, true, references))) {
        return;
    }
    // Here the branch itself is wrapped, whichever of its ends meets this component; references to
    // other kinds of element are passed over.
    for (const DB_Element& branch : references) {
        if (krv::is_branch_element(branch)) krv::add_if_new(list, krv::factory_wrapper(branch));
    }
}
