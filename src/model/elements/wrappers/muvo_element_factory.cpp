// The factory base: significant elements below a stop type or a top element,
// and the top-level element it owns.
#include "model/elements/wrappers/muvo_element_factory.h"

#include "database/dictionary/element_types.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/owner_walk.h"
#include "model/elements/wrappers/wrapper_lists.h"
#include "model/elements/wrappers/wrapper_trace.h"

namespace {

// The copy a factory keeps of a top-level element: the current factory's
// wrapper of it, as setTopLevelElement makes one.
std::unique_ptr<MUVO_Element> kept_copy(const MUVO_Element* wrapper) {
    // MUVO_Element::objectCopy gives null while no factory is current, and the factory then keeps
    // no top-level element. A factory should therefore be installed before a top-level element is
    // set or a factory that holds one is copied.
    return std::unique_ptr<MUVO_Element>(wrapper == nullptr ? nullptr : wrapper->objectCopy());
}

}  // namespace

MUVO_ElementFactory::MUVO_ElementFactory() = default;

MUVO_ElementFactory::MUVO_ElementFactory(const MUVO_ElementFactory& other)
    : top_level_(kept_copy(other.top_level_.get())) {}

MUVO_ElementFactory& MUVO_ElementFactory::operator=(const MUVO_ElementFactory& other) {
    // Each factory owns its own wrapper, so the other's is copied and never shared; sharing it
    // would delete it twice.
    if (this != &other) top_level_ = kept_copy(other.top_level_.get());
    return *this;
}

MUVO_ElementFactory::~MUVO_ElementFactory() = default;

// The copy is made before the old wrapper is deleted, so the argument may be the one that
// topLevelElement() returned. Pointers obtained from topLevelElement() earlier are dangling
// afterwards.
void MUVO_ElementFactory::setTopLevelElement(const MUVO_Element* wrapper) { top_level_ = kept_copy(wrapper); }

MUVO_Element* MUVO_ElementFactory::asSignificantElement(const MUVO_Element* wrapper) {
    // With the world as stop, the choice is left to the overload for nouns, which each derived
    // factory must supply.
    return asSignificantElement(wrapper, NOUN_WORL);
}

MUVO_Element* MUVO_ElementFactory::asSignificantElement(const int32_t* reference) {
    return asSignificantElement(reference, NOUN_WORL);
}

// Walks up until top's element is met and gives the element passed just before it. With a zone as
// top and a box in an equipment of that zone, the candidates are the box and then the equipment;
// the zone stops the walk and the equipment is found. On false, found is left unchanged.
bool MUVO_ElementFactory::getPickedElement(const DB_Element& element, const MUVO_Element* top,
                                           DB_Element& found) const {
    const WrapperTrace trace("MUVO_ElementFactory::getPickedElement");
    if (top == nullptr) return false;
    DB_Element candidate;
    DB_Element reached;
    bool at_world = false;
    const bool ended = krv::walk_owners(element, [&](const DB_Element& e) {
        reached = e;
        // Comparing with top before testing for a world lets a world be the top; a world that is
        // not the top fails the walk.
        if (!(*top != e)) return false;
        if (krv::is_of_type(e, NOUN_WORL)) {
            at_world = true;
            return false;
        }
        candidate = e;
        // Reset at every step, so that reached is set after the walk only if the walk stopped on
        // an element. Running out of owners leaves it null, which the test below turns into false.
        reached = DB_Element();
        return true;
    });
    // The candidate is null when the walk started at top itself, which is not its own member.
    if (!ended || at_world || reached.isNull() || candidate.isNull()) return false;
    found = candidate;
    return true;
}

MUVO_Element* MUVO_ElementFactory::asSignificantElement(const MUVO_Element* wrapper, const MUVO_Element* top) {
    const WrapperTrace trace("MUVO_ElementFactory::asSignificantElement(top)");
    if (wrapper == nullptr || top == nullptr) return nullptr;
    const DB_Element start = wrapper->element();
    // Here the top element counts as its own result, where the overload for reference words gives
    // null for it.
    if (*top == start) return asMUVOElement(start);
    DB_Element member;
    bool at_world = false;
    const bool ended = krv::walk_owners(start, [&](const DB_Element& e) {
        if (!(*top != e)) return false;
        if (krv::is_of_type(e, NOUN_WORL)) {
            at_world = true;
            return false;
        }
        member = e;
        return true;
    });
    if (!ended || at_world || member.isNull()) return nullptr;
    return asMUVOElement(member);
}

MUVO_Element* MUVO_ElementFactory::asSignificantElement(const int32_t* reference, const MUVO_Element* top) {
    DB_Element found;
    const DB_Element start = krv::picked_start(reference);
    if (start.isNull() || !getPickedElement(start, top, found)) return nullptr;
    return asMUVOElement(found);
}

MUVO_Element* MUVO_ElementFactory::asSignificantElements(const int32_t* reference, const MUVO_Element* top,
                                                         MUVO_ElementList& list) {
    list.clear();
    MUVO_Element* result = asSignificantElement(reference, top);
    // The helper gets the result even when it is null; the list was emptied before, so it holds
    // nothing from an earlier pick.
    krv::add_leg_items_of_straight_tube(result, list);
    return result;
}

MUVO_Element* MUVO_ElementFactory::asMUVOElement(const MUVO_Element* /*wrapper*/, const DB_Attribute* /*attribute*/) {
    // The base knows no wrappers for attributes; a factory that hands out branch heads and tails
    // overrides this.
    return nullptr;
}

bool MUVO_ElementFactory::isSignificantElement(const MUVO_Element* wrapper) {
    if (wrapper == nullptr) return false;
    // Goes through the reference words to the derived factory's test for elements, so the
    // wrapper's own class has no say in the answer.
    return isSignificantElement(DB_Element(DB_Ref(wrapper->getRef()[0], wrapper->getRef()[1])));
}

// No new wrapper is made, so the caller must not delete both the argument and the result.
MUVO_Element* MUVO_ElementFactory::findTopSignificantElement(MUVO_Element* wrapper) { return wrapper; }

// Null here means that this factory does not look for pipe ends; MUVO_Auto_ElementFactory
// overrides it.
MUVO_Element* MUVO_ElementFactory::getEndOfPipeElement(MUVO_Element* /*wrapper*/) { return nullptr; }
