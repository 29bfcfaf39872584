#pragma once
// The set of things the user has selected in the 3D views: one module-wide
// instance. So far it holds nothing.
// Implemented in graphics/managers/pending.cpp.
#include <array>
#include <cstdint>

#include "graphics/managers/selection/gfx_selection_flags.h"
#include "model/elements/wrappers/muvo_element_list.h"

class DB_Noun;
class MUVO_Element;
class MUVO_PipeElement;

namespace krv {

class GFX_SelectedObjects {
public:
    static GFX_SelectedObjects& instance();

    bool isEmpty() const;
    int32_t size() const;
    // Copies of the selected elements, in selection order.
    MUVO_ElementList members() const;
    // The element worked on (owned by the set), or null.
    MUVO_Element* currentElement() const;
    void setCurrentElement(const MUVO_Element* element);
    // The current element made the database's current element; it is
    // returned, null when there is none.
    MUVO_Element* makeCurrentElementCurrent();
    bool isMovable() const;
    void clear();
    // Empties the set and lets the interaction manager follow it.
    void clearAndRefresh();
    void addList(const MUVO_ElementList& list);
    // A pick of the segment (under the top type) by the selection rules.
    void doSelection(const std::array<int32_t, 2>& segment, const DB_Noun* top, GFX_SelectionFlags flags);
    void multiSelection(const MUVO_ElementList& list, GFX_SelectionFlags flags);
    // The element with the elements connected to it.
    void selectConnected(const MUVO_Element* element);
    // The leg of the piping element.
    void selectBranchLeg(const MUVO_PipeElement* element);
    // The element's descendants.
    void setAncestor(const MUVO_Element* element);
    // True when the set changed against the changed and removed elements.
    bool repair(const MUVO_ElementList& changed, const MUVO_ElementList& removed);
    // Rebuilt from its own objects, keeping the current element.
    void rebuild();
    void redrawHighlight();
    // Asks the user before the selected elements are deleted; an unmovable
    // selection is refused with an error. True when confirmed.
    bool confirmDeletion();
    void deleteElements();
    // The set on the error stream.
    void print() const;
};

// The macro-language object type SELECTION, registered at every start.
void gfx_register_selection_object();

}  // namespace krv
