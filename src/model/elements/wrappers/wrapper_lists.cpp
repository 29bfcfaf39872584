/*
 * Gives the element walks their shared steps for making wrappers and collecting them. A wrapper
 * given to add_if_new belongs to a unique_ptr until the list accepts it, so each early return
 * frees it.
 */
#include "model/elements/wrappers/wrapper_lists.h"

#include <memory>

#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_tubi_element.h"

namespace krv {

void add_if_new(MUVO_ElementList& list, MUVO_Element* wrapper) {
    std::unique_ptr<MUVO_Element> owned(wrapper);
    if (owned == nullptr || list.isObjectInList(owned.get())) return;
    list.addObjectToList(owned.release());
}

MUVO_Element* factory_wrapper(const DB_Element& element) {
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (factory == nullptr || element.isNull()) return nullptr;
    return factory->asMUVOElement(element);
}

void add_leg_items_of_straight_tube(MUVO_Element* wrapper, MUVO_ElementList& list) {
    // The cast gives null for a null wrapper and for other kinds alike, so both are passed over
    // quietly.
    auto* tube = dynamic_cast<MUVO_TubiElement*>(wrapper);
    if (tube != nullptr && tube->isOrthogonal()) tube->getLegItems(list);
}

}  // namespace krv
