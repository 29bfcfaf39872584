#pragma once
// What the walks of the pipe, tube and hanger wrappers share: adding to a
// list only what it does not hold yet, and the current factory's wrapper of
// an element.
#include <memory>

#include "database/objects/db_element.h"

class MUVO_Element;
class MUVO_ElementList;

namespace krv {

// Takes the wrapper over: the list keeps it unless it holds an equal one,
// when it is deleted. Null is ignored.
void add_if_new(MUVO_ElementList& list, MUVO_Element* wrapper);
// The current factory's wrapper of the element; null without a factory or
// for the null element.
MUVO_Element* factory_wrapper(const DB_Element& element);
// When the wrapper is a tube piece in line with its ends, the items of its
// straight leg into the list.
void add_leg_items_of_straight_tube(MUVO_Element* wrapper, MUVO_ElementList& list);

// A new wrapper of the kind, the caller's.
template <typename Kind>
MUVO_Element* new_wrapper(const DB_Element& element) {
    return std::make_unique<Kind>(element).release();
}

}  // namespace krv
