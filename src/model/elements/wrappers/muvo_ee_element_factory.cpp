// The equipment-editor factory: the direct members of the equipment being
// edited are the significant elements.
#include <memory>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_plant_elements.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "model/elements/wrappers/owner_walk.h"
#include "model/elements/wrappers/wrapper_lists.h"
#include "model/elements/wrappers/wrapper_trace.h"

// Turns database elements and picks into wrappers for equipment editing. A pick or wrapper is
// resolved by walking up its owners to the last element before a stop type or before the top-level
// element, and the element found goes through asMUVOElement, which picks the wrapper class. The
// overloads without a stop rely on the top-level element kept by the base class, so
// setTopLevelElement has to come first; until then they answer null. Wrappers come back as raw
// pointers that the caller must delete.
MUVO_EE_ElementFactory::MUVO_EE_ElementFactory() = default;
MUVO_EE_ElementFactory::MUVO_EE_ElementFactory(const MUVO_EE_ElementFactory& other) = default;
MUVO_EE_ElementFactory& MUVO_EE_ElementFactory::operator=(const MUVO_EE_ElementFactory& other) = default;
MUVO_EE_ElementFactory::~MUVO_EE_ElementFactory() = default;

MUVO_Element* MUVO_EE_ElementFactory::asMUVOElement(const DB_Element& element) {
    const WrapperTrace trace("MUVO_EE_ElementFactory::asMUVOElement(DB_Element)");
    if (element.isNull()) return nullptr;
    // The first test that holds decides the class, so the order matters for an element that would
    // satisfy two of them. An element that satisfies none still gets a plain wrapper, so null here
    // means a null element.
    if (krv::is_tubi_element(element)) return krv::new_wrapper<MUVO_TubiElement>(element);
    if (krv::is_piping_element(element)) return krv::new_wrapper<MUVO_PipeElement>(element);
    if (krv::is_equip_element(element)) return krv::new_wrapper<MUVO_EquiElement>(element);
    if (krv::is_struct_element(element)) return krv::new_wrapper<MUVO_StruElement>(element);
    if (krv::is_hang_element(element)) return krv::new_wrapper<MUVO_HangElement>(element);
    return krv::new_wrapper<MUVO_Element>(element);
}

MUVO_Element* MUVO_EE_ElementFactory::asMUVOElement(const int32_t* reference) {
    const WrapperTrace trace("MUVO_EE_ElementFactory::asMUVOElement(int)");
    return asMUVOElement(krv::referenced_element(reference));
}

MUVO_Element* MUVO_EE_ElementFactory::asMUVOElement(const DB_Element& element, const DB_Attribute* attribute) {
    const WrapperTrace trace("MUVO_EE_ElementFactory::asMUVOElement(DB_Element, DB_Attribute)");
    // Head and tail wrappers stand on a host, so an element that fails this test gives null even
    // for ATT_HPOS or ATT_TPOS.
    if (element.isNull() || !krv::is_attr_element(element)) return nullptr;
    if (attribute == ATT_HPOS) return krv::new_wrapper<MUVO_HposElement>(element);
    if (attribute == ATT_TPOS) return krv::new_wrapper<MUVO_TposElement>(element);
    return nullptr;
}

MUVO_Element* MUVO_EE_ElementFactory::asMUVOElement(const MUVO_Element* wrapper, const DB_Attribute* attribute) {
    if (wrapper == nullptr) return nullptr;
    // The host is rebuilt from its two reference words instead of taking the wrapper's own handle.
    return asMUVOElement(DB_Element(DB_Ref(wrapper->getRef()[0], wrapper->getRef()[1])), attribute);
}

// Remembers each element passed on the way up, so that the last one below the stop is the result.
// With a box in a subequipment in an equipment and the equipment's type as stop, the walk passes
// the box, then the subequipment, and finds the subequipment. A start that is itself of the stop
// type has passed nothing and gives false. On false, found keeps its old value.
bool MUVO_EE_ElementFactory::getPickedElement(const DB_Element& element, const DB_Noun* stop, DB_Element& found) const {
    const WrapperTrace trace("MUVO_EE_ElementFactory::getPickedElement");
    DB_Element passed;
    bool at_world = false;
    const bool ended = krv::walk_owners(element, [&](const DB_Element& e) {
        // The stop test comes before the world test, so that NOUN_WORL can serve as the stop; the
        // other way round such a walk would count as failed.
        if (e->type() == stop) return false;
        if (krv::is_of_type(e, NOUN_WORL)) {
            at_world = true;
            return false;
        }
        passed = e;
        return true;
    });
    if (!ended || at_world || passed.isNull()) return false;
    found = passed;
    return true;
}

MUVO_Element* MUVO_EE_ElementFactory::asSignificantElement(const int32_t* reference, const DB_Noun* stop) {
    const WrapperTrace trace("MUVO_EE_ElementFactory::asSignificantElement(int)");
    // A picked tube is its own result: it is wrapped at once, without a walk and without regard to
    // the stop type.
    if (krv::is_tubi_reference(reference)) return krv::new_wrapper<MUVO_TubiElement>(krv::picked_tube(reference));
    DB_Element found;
    const DB_Element start = krv::picked_start(reference);
    if (start.isNull() || !getPickedElement(start, stop, found)) return nullptr;
    return asMUVOElement(found);
}

MUVO_Element* MUVO_EE_ElementFactory::asSignificantElement(const MUVO_Element* wrapper, const DB_Noun* stop) {
    const WrapperTrace trace("MUVO_EE_ElementFactory::asSignificantElement(MUVO_Element)");
    if (wrapper == nullptr) return nullptr;
    DB_Element found;
    if (!getPickedElement(wrapper->element(), stop, found)) return nullptr;
    return asMUVOElement(found);
}

MUVO_Element* MUVO_EE_ElementFactory::asSignificantElement(const MUVO_Element* wrapper) {
    if (topLevelElement() == nullptr) return nullptr;
    // The qualified call goes straight to the base walk, but that walk wraps its result through
    // the virtual asMUVOElement, so the class still follows the rules above. A wrapper of the top
    // element itself gives the top element.
    return MUVO_ElementFactory::asSignificantElement(wrapper, topLevelElement());
}

MUVO_Element* MUVO_EE_ElementFactory::asSignificantElement(const int32_t* reference) {
    if (topLevelElement() == nullptr) return nullptr;
    // Unlike the overload for wrappers, this one gives null when the walk starts at the top
    // element, because no member has been passed by then.
    return MUVO_ElementFactory::asSignificantElement(reference, topLevelElement());
}

bool MUVO_EE_ElementFactory::isSignificantElement(const MUVO_Element* wrapper) {
    if (wrapper == nullptr) return false;
    // A wrapper is significant when the walk up from it comes back to the same element: a direct
    // member of the top element finds itself, a deeper one finds the member above it and fails.
    // The found wrapper is only needed for the comparison and is deleted on return.
    const std::unique_ptr<MUVO_Element> member(asSignificantElement(wrapper));
    return member != nullptr && *member == *wrapper;
}

bool MUVO_EE_ElementFactory::isSignificantElement(const DB_Element& element) {
    // Judges by type alone and ignores the top-level element, so this can differ from the answer
    // for a wrapper of the same element.
    return krv::is_significant_type(element);
}

bool MUVO_EE_ElementFactory::isSignificantElement(const int32_t* reference) {
    // Both words must be positive; a zero or negative one is answered before an element is built
    // from them.
    if (reference[0] <= 0 || reference[1] <= 0) return false;
    return isSignificantElement(DB_Element(DB_Ref(reference[0], reference[1])));
}

void MUVO_EE_ElementFactory::asSignificantElements(const MUVO_Element* wrapper, MUVO_ElementList& list) {
    list.clear();
    // The cast is there only because the helper takes a non-const wrapper.
    krv::add_leg_items_of_straight_tube(const_cast<MUVO_Element*>(wrapper), list);
}

MUVO_Element* MUVO_EE_ElementFactory::asSignificantElements(const int32_t* reference, const DB_Noun* stop,
                                                            MUVO_ElementList& list) {
    // Emptied before the lookup, so entries of an earlier pick do not survive when this one finds
    // nothing.
    list.clear();
    MUVO_Element* result = asSignificantElement(reference, stop);
    krv::add_leg_items_of_straight_tube(result, list);
    return result;
}
