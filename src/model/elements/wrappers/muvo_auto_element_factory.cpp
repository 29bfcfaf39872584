// The automatic factory: the wrapper class by element type, picked references
// by their signs, and the topmost significant element below a stop type.
#include <memory>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/owner_walk.h"
#include "model/elements/wrappers/wrapper_trace.h"

namespace {

// The wrapper classes of implied tubes, equipment, piping components,
// hangers, structures and branch ends are not built yet: each stands as a
// plain wrapper of the element it would hold.
MUVO_Element* plain_wrapper(const DB_Element& element) { return std::make_unique<MUVO_Element>(element).release(); }

}  // namespace

MUVO_Auto_ElementFactory::MUVO_Auto_ElementFactory() = default;
MUVO_Auto_ElementFactory::MUVO_Auto_ElementFactory(const MUVO_Auto_ElementFactory& other) = default;
MUVO_Auto_ElementFactory& MUVO_Auto_ElementFactory::operator=(const MUVO_Auto_ElementFactory& other) = default;
MUVO_Auto_ElementFactory::~MUVO_Auto_ElementFactory() = default;

MUVO_Element* MUVO_Auto_ElementFactory::asMUVOElement(const DB_Element& element) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::asMUVOElement(DB_Element)");
    if (element.isNull()) return nullptr;
    // The classes will be chosen in this order, so that equipment below a
    // structure is equipment and a hanger component below one a hanger:
    // implied tube, equipment, piping component, hanger, structure member.
    return plain_wrapper(element);
}

MUVO_Element* MUVO_Auto_ElementFactory::asMUVOElement(const int32_t* reference) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::asMUVOElement(int)");
    if (reference[0] < 0 && krv::is_tubi_reference(reference)) return asMUVOElement(krv::picked_tube(reference));
    // A negative word names no element but a tube; the handle of one would
    // stand for an element that is not there.
    if (reference[0] < 0 || reference[1] < 0) return nullptr;
    return asMUVOElement(DB_Element(DB_Ref(reference[0], reference[1])));
}

MUVO_Element* MUVO_Auto_ElementFactory::asMUVOElement(const DB_Element& element, const DB_Attribute* attribute) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::asMUVOElement(DB_Element, DB_Attribute)");
    if (element.isNull() || !krv::is_attr_element(element)) return nullptr;
    if (attribute == ATT_HPOS || attribute == ATT_TPOS) return plain_wrapper(element);
    return nullptr;
}

MUVO_Element* MUVO_Auto_ElementFactory::asMUVOElement(const MUVO_Element* wrapper, const DB_Attribute* attribute) {
    if (wrapper == nullptr) return nullptr;
    return asMUVOElement(DB_Element(DB_Ref(wrapper->getRef()[0], wrapper->getRef()[1])), attribute);
}

bool MUVO_Auto_ElementFactory::isSignificantElement(const DB_Element& element) {
    return krv::is_significant_type(element);
}

bool MUVO_Auto_ElementFactory::isSignificantElement(const int32_t* reference) {
    return isSignificantElement(DB_Element(DB_Ref(reference[0], reference[1])));
}

bool MUVO_Auto_ElementFactory::getPickedElement(const DB_Element& element, const DB_Noun* stop,
                                                DB_Element& found) const {
    DB_Element significant;
    bool template_world = false;
    const bool ended = krv::walk_owners(element, [&](const DB_Element& e) {
        if (e->type() == stop) return false;
        if (krv::is_significant_type(e)) significant = e;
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

MUVO_Element* MUVO_Auto_ElementFactory::isElementWithInsulation(const int32_t* reference) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::isElementWithInsulation");
    if (reference[1] >= 0) return nullptr;
    const DB_Element element = krv::picked_element(reference);
    if (element.isNull()) return nullptr;
    if (krv::is_branch_element(element)) {
        return reference[0] < 0 ? plain_wrapper(krv::picked_tube(reference)) : nullptr;
    }
    if (krv::is_piping_element(element)) {
        return plain_wrapper(reference[0] < 0 ? krv::picked_tube(reference) : element);
    }
    return nullptr;
}

MUVO_Element* MUVO_Auto_ElementFactory::asSignificantElement(const int32_t* reference, const DB_Noun* stop) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::asSignificantElement(int)");
    if (krv::is_tubi_reference(reference)) return plain_wrapper(krv::picked_tube(reference));
    if (MUVO_Element* insulated = isElementWithInsulation(reference)) return insulated;
    DB_Element found;
    if (!getPickedElement(DB_Element(DB_Ref(krv::magnitude(reference[0]), reference[1])), stop, found)) {
        return nullptr;
    }
    return asMUVOElement(found);
}

// Until the branch end wrappers are built, no wrapper stands for a head or a
// tail, so every wrapper walks.
MUVO_Element* MUVO_Auto_ElementFactory::asSignificantElement(const MUVO_Element* wrapper, const DB_Noun* stop) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::asSignificantElement(MUVO_Element)");
    if (wrapper == nullptr) return nullptr;
    DB_Element significant;
    const bool ended = krv::walk_owners(wrapper->element(), [&](const DB_Element& e) {
        if (e->type() == stop) return false;
        if (krv::is_significant_type(e)) significant = e;
        return true;
    });
    if (!ended || significant.isNull()) return nullptr;
    return asMUVOElement(significant);
}

// Until the implied-tube wrapper is built, no result is an orthogonal tube
// whose straight leg would fill the list.
MUVO_Element* MUVO_Auto_ElementFactory::asSignificantElements(const int32_t* reference, const DB_Noun* stop,
                                                              MUVO_ElementList& list) {
    list.clear();
    return asSignificantElement(reference, stop);
}

void MUVO_Auto_ElementFactory::asSignificantElements(const MUVO_Element* wrapper, MUVO_ElementList& list) {
    const WrapperTrace trace("MUVO_Auto_ElementFactory::asSignificantElements");
    list.clear();
    if (wrapper == nullptr) return;
    const DB_Element element(DB_Ref(wrapper->getRef()[0], wrapper->getRef()[1]));
    if (krv::is_equip_element(element) || krv::is_hang_element(element) || krv::is_piping_element(element) ||
        krv::is_attr_element(element)) {
        return;
    }
    if (!krv::is_pipe_element(element) && !krv::is_struct_element(element)) return;
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (factory == nullptr) return;
    for (std::unique_ptr<MUVO_Element> member(wrapper->firstMember()); member != nullptr;) {
        if (factory->isSignificantElement(member.get())) list.addObjectToList(member->objectCopy());
        member.reset(member->nextElement());
    }
}

MUVO_Element* MUVO_Auto_ElementFactory::getEndOfPipeElement(MUVO_Element* wrapper) { return wrapper; }
