// The automatic factory: the wrapper class by element type, picked references
// by their signs, and the topmost significant element below a stop type.
#include <memory>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_plant_elements.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "model/elements/wrappers/owner_walk.h"
#include "model/elements/wrappers/wrapper_lists.h"
#include "model/elements/wrappers/wrapper_trace.h"

MUVO_Auto_ElementFactory::MUVO_Auto_ElementFactory() = default;
MUVO_Auto_ElementFactory::MUVO_Auto_ElementFactory(const MUVO_Auto_ElementFactory& other) = default;
MUVO_Auto_ElementFactory& MUVO_Auto_ElementFactory::operator=(const MUVO_Auto_ElementFactory& other) = default;
MUVO_Auto_ElementFactory::~MUVO_Auto_ElementFactory() = default;

// The first test that holds picks the class. The structure test comes last because it looks at
// owners alone and would claim whatever lies below a structure; an element that passes no test
// gets the plain wrapper.
MUVO_Element* MUVO_Auto_ElementFactory::asMUVOElement(const DB_Element& element) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::asMUVOElement(DB_Element)");
    if (element.isNull()) return nullptr;
    // In this order, so that equipment below a structure is equipment and a
    // hanger component below one a hanger.
    if (krv::is_tubi_element(element)) return krv::new_wrapper<MUVO_TubiElement>(element);
    if (krv::is_equip_element(element)) return krv::new_wrapper<MUVO_EquiElement>(element);
    if (krv::is_piping_element(element)) return krv::new_wrapper<MUVO_PipeElement>(element);
    if (krv::is_hang_element(element)) return krv::new_wrapper<MUVO_HangElement>(element);
    if (krv::is_struct_element(element)) return krv::new_wrapper<MUVO_StruElement>(element);
    return krv::new_wrapper<MUVO_Element>(element);
}

// referenced_element settles the signs and the existence check; where it gives the null element,
// the overload above returns null.
MUVO_Element* MUVO_Auto_ElementFactory::asMUVOElement(const int32_t* reference) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::asMUVOElement(int)");
    return asMUVOElement(krv::referenced_element(reference));
}

// Attributes are compared by address. Any attribute other than the two end positions gives null,
// as does a host that is neither branch nor hanger.
MUVO_Element* MUVO_Auto_ElementFactory::asMUVOElement(const DB_Element& element, const DB_Attribute* attribute) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::asMUVOElement(DB_Element, DB_Attribute)");
    if (element.isNull() || !krv::is_attr_element(element)) return nullptr;
    if (attribute == ATT_HPOS) return krv::new_wrapper<MUVO_HposElement>(element);
    if (attribute == ATT_TPOS) return krv::new_wrapper<MUVO_TposElement>(element);
    return nullptr;
}

// The handle is rebuilt from the wrapper's two words, so the class of the wrapper passed in has no
// influence on the result.
MUVO_Element* MUVO_Auto_ElementFactory::asMUVOElement(const MUVO_Element* wrapper, const DB_Attribute* attribute) {
    if (wrapper == nullptr) return nullptr;
    return asMUVOElement(DB_Element(DB_Ref(wrapper->getRef()[0], wrapper->getRef()[1])), attribute);
}

bool MUVO_Auto_ElementFactory::isSignificantElement(const DB_Element& element) {
    return krv::is_significant_type(element);
}

// The words go into the handle with their signs as given; no magnitude is taken here.
bool MUVO_Auto_ElementFactory::isSignificantElement(const int32_t* reference) {
    return isSignificantElement(DB_Element(DB_Ref(reference[0], reference[1])));
}

// Walks up from the element and overwrites the candidate at each significant one, so the topmost
// wins. With A owned by B, B owned by C, all three significant and C of the stop type, the result
// is B. The output argument is written just on success; a caller must check the return value
// before using it.
bool MUVO_Auto_ElementFactory::getPickedElement(const DB_Element& element, const DB_Noun* stop,
                                                DB_Element& found) const {
    DB_Element significant;
    bool template_world = false;
    const bool ended = krv::walk_owners(element, [&](const DB_Element& e) {
        // Tested before significance, so an element of the stop type is not picked even when its
        // own type is significant. If the starting element is of that type, nothing is found.
        if (e->type() == stop) return false;
        if (krv::is_significant_type(e)) significant = e;
        // Reaching a template world voids the whole pick, including a significant element already
        // met on the way up.
        if (krv::is_of_type(e, NOUN_TMWL)) {
            template_world = true;
            return false;
        }
        return true;
    });
    if (!ended || template_world || significant.isNull()) return false;
    found = significant;
    return true;
}

// Handles references whose second word is negative. For a component 12/34, (12, -34) gives the
// component's wrapper and (-12, -34) the wrapper of its tube. For a branch, (12, -34) means the
// tail, which has no insulation, so the result is null.
MUVO_Element* MUVO_Auto_ElementFactory::isElementWithInsulation(const int32_t* reference) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::isElementWithInsulation");
    if (reference[1] >= 0) return nullptr;
    const DB_Element element = krv::picked_element(reference);
    if (element.isNull()) return nullptr;
    if (krv::is_branch_element(element)) {
        return reference[0] < 0 ? krv::new_wrapper<MUVO_TubiElement>(krv::picked_tube(reference)) : nullptr;
    }
    if (krv::is_piping_element(element)) {
        if (reference[0] < 0) return krv::new_wrapper<MUVO_TubiElement>(krv::picked_tube(reference));
        return krv::new_wrapper<MUVO_PipeElement>(element);
    }
    return nullptr;
}

// Tubes and insulation are settled first and come back as they are, without a walk and without
// regard to the stop type. What remains is walked up from picked_start; a negative second word
// that got this far gives a null start and so a null result.
MUVO_Element* MUVO_Auto_ElementFactory::asSignificantElement(const int32_t* reference, const DB_Noun* stop) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::asSignificantElement(int)");
    if (krv::is_tubi_reference(reference)) return krv::new_wrapper<MUVO_TubiElement>(krv::picked_tube(reference));
    if (MUVO_Element* insulated = isElementWithInsulation(reference)) return insulated;
    DB_Element found;
    const DB_Element start = krv::picked_start(reference);
    if (start.isNull() || !getPickedElement(start, stop, found)) return nullptr;
    return asMUVOElement(found);
}

// A branch end is significant as it is: the caller gets the argument back.
MUVO_Element* MUVO_Auto_ElementFactory::asSignificantElement(const MUVO_Element* wrapper, const DB_Noun* stop) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::asSignificantElement(MUVO_Element)");
    if (wrapper == nullptr) return nullptr;
    // Here the result is the argument itself and not a new wrapper, so a caller that owns both
    // pointers must compare them before deleting.
    if (dynamic_cast<const MUVO_AttrElement*>(wrapper) != nullptr) return const_cast<MUVO_Element*>(wrapper);
    DB_Element significant;
    // The same climb as in getPickedElement, but without the template world test: a significant
    // element below such a world is still returned.
    const bool ended = krv::walk_owners(wrapper->element(), [&](const DB_Element& e) {
        if (e->type() == stop) return false;
        if (krv::is_significant_type(e)) significant = e;
        return true;
    });
    if (!ended || significant.isNull()) return nullptr;
    return asMUVOElement(significant);
}

// The list is emptied before the pick, so a pick that finds nothing leaves no items of an earlier
// call behind.
MUVO_Element* MUVO_Auto_ElementFactory::asSignificantElements(const int32_t* reference, const DB_Noun* stop,
                                                              MUVO_ElementList& list) {
    list.clear();
    MUVO_Element* result = asSignificantElement(reference, stop);
    krv::add_leg_items_of_straight_tube(result, list);
    return result;
}

// What fills the list depends on the element: a pipe, or an element below a structure, gives its
// significant members, and a tube gives its leg items. Equipment, components, hangers and branches
// leave it empty, and they are sorted out first because they may lie below a structure too.
void MUVO_Auto_ElementFactory::asSignificantElements(const MUVO_Element* wrapper, MUVO_ElementList& list) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::asSignificantElements");
    list.clear();
    if (wrapper == nullptr) return;
    const DB_Element element(DB_Ref(wrapper->getRef()[0], wrapper->getRef()[1]));
    if (krv::is_equip_element(element) || krv::is_hang_element(element) || krv::is_piping_element(element) ||
        krv::is_attr_element(element)) {
        return;
    }
    const bool end = dynamic_cast<const MUVO_AttrElement*>(wrapper) != nullptr;
    if (!(krv::is_pipe_element(element) && !end) && !krv::is_struct_element(element)) {
        // The wrapper's own element is asked, because the handle rebuilt above from two words was
        // made without the TUBI noun that picked_tube passes.
        if (krv::is_tubi_element(wrapper->element())) {
            krv::add_leg_items_of_straight_tube(const_cast<MUVO_Element*>(wrapper), list);
        }
        return;
    }
    // Significance of the members is judged by the factory current at this moment, which need not
    // be this one. With none set the list stays empty.
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (factory == nullptr) return;
    // The loop owns each wrapper it visits and frees it on moving on, which is why the list gets a
    // copy. nextElement is evaluated before reset deletes the old member, so the step is taken
    // from a live object.
    for (std::unique_ptr<MUVO_Element> member(wrapper->firstMember()); member != nullptr;) {
        if (factory->isSignificantElement(member.get())) list.addObjectToList(member->objectCopy());
        member.reset(member->nextElement());
    }
}

// Hands back the same pointer; no copy is made and ownership does not change.
MUVO_Element* MUVO_Auto_ElementFactory::getEndOfPipeElement(MUVO_Element* wrapper) { return wrapper; }
