#pragma once
// How the route reads a selection: its entries in the list's order, up to
// the first that is no piping component.
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

namespace krv {

inline bool is_in_route_selection(const MUVO_ElementList& selection, const MUVO_Element& element) {
    for (const MUVO_Element* entry = selection.getFirst(); entry != nullptr; entry = selection.getNext()) {
        if (dynamic_cast<const MUVO_PipeElement*>(entry) == nullptr) return false;
        if (*entry == element) return true;
    }
    return false;
}

}  // namespace krv
