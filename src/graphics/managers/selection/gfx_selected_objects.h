#pragma once
// The set of things the user has selected in the 3D views: one graphical
// object per selected element, filed under the object's own element in the
// elements' order, with the rules that decide which element a pick selects
// and what comes along with it (associates, linked components, implied
// tubes, whole straight legs), the current object and element, and the
// highlight and draw list kept in step. One module-wide instance is the
// views' selection; SELECTION objects of the macro language make their own
// with create. Without graphics the set still records what is selected.
// Implemented in gfx_selected_objects.cpp (lifetime, adding, removing, the
// current object), gfx_selection_requests.cpp (picks, areas, tubes, legs,
// descendants) and gfx_selection_maintenance.cpp (repair, highlight,
// moves, lists, deletion, the dump).
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <vector>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_transform.h"
#include "graphics/managers/selection/gfx_selection_flags.h"
#include "model/elements/wrappers/muvo_element_list.h"

class DB_Noun;
class MUVO_Element;
class MUVO_PipeElement;

namespace krv {

class GFX_Graphical;
class GFX_MUVOGraphicalObject;

class GFX_SelectedObjects {
public:
    // Made on first call, kept until the module ends.
    static GFX_SelectedObjects& instance();

    GFX_SelectedObjects();
    GFX_SelectedObjects(const GFX_SelectedObjects&) = delete;
    GFX_SelectedObjects& operator=(const GFX_SelectedObjects&) = delete;

    // ---- virtual operations, in slot order
    // Deletes the objects without unhighlighting them.
    virtual ~GFX_SelectedObjects();
    // A new empty set, the caller's.
    virtual GFX_SelectedObjects* create();
    virtual bool removeObject(const MUVO_Element* element);
    virtual bool addObject(const MUVO_Element* element);
    virtual GFX_Graphical* doSelectionRef(const int32_t* reference, const MUVO_Element* top, bool pick, bool& changed,
                                          GFX_SelectionFlags flags);
    virtual GFX_Graphical* doSelectionRef(const int32_t* reference, const DB_Noun* top, bool pick, bool& changed,
                                          GFX_SelectionFlags flags);
    virtual void clear();

    // ---- lifetime and state
    void clearAndRefresh();
    bool isEmpty() const { return objects_.empty(); }
    int32_t size() const { return static_cast<int32_t>(objects_.size()); }
    bool isObjectInSelection(const MUVO_Element* element) const;
    GFX_Graphical* getObjectInSelection(const MUVO_Element* element) const;
    GFX_Graphical* getFirstObjectInSelection() const;
    // The current object's element while it exists, else null.
    MUVO_Element* currentObject() const;
    // The current element (the set's own copy), or null.
    MUVO_Element* currentElementElement() const { return current_element_.get(); }
    // A new object for currentObject(), the caller's.
    GFX_Graphical* currentGraphicalObject() const;
    bool setCurrentElementObject(const MUVO_Element* element);
    void setCurrentObject(const MUVO_Element* element) { setCurrentElementObject(element); }
    // Every selected object can move (as last folded in).
    bool isMovable() const { return movable_; }
    void setBulk(bool bulk) { bulk_ = bulk; }

    // ---- adding and removing
    // Without highlight, draw list or current object; false when already
    // selected or no object can be made.
    bool add(const MUVO_Element* element);
    bool insertObject(const MUVO_Element* element);
    bool removeObjects(const std::vector<const MUVO_Element*>& elements, bool unhighlight);
    bool removeList(const MUVO_ElementList& list, bool unhighlight);
    void addObjectAndAssociations(const MUVO_Element* element, GFX_SelectionFlags flags);
    bool removeAssociatedObjects(const MUVO_Element* element, GFX_SelectionFlags flags);
    bool removeObjectAndAssociates(const MUVO_Element* element);
    GFX_Graphical* addRemObjectandAssociates(const MUVO_Element* element, GFX_SelectionFlags flags, bool selected);
    GFX_Graphical* selectRemainder(const MUVO_Element* element, GFX_SelectionFlags flags);

    // ---- selection requests
    GFX_Graphical* doSelection(const int32_t* reference, const DB_Noun* top, GFX_SelectionFlags flags);
    GFX_Graphical* doSelection(const int32_t* reference, const MUVO_Element* top, GFX_SelectionFlags flags);
    GFX_Graphical* doSelectionPickObj(const MUVO_Element* element, const MUVO_ElementList& list, bool pick,
                                      GFX_SelectionFlags flags);
    bool isSelectionAllowed(const MUVO_Element* element, GFX_SelectionFlags flags) const;
    void multiSelection(const MUVO_ElementList& list, GFX_SelectionFlags flags);
    void addToSelection(const MUVO_ElementList& list);
    void addToSelectionNoUpdate(const MUVO_ElementList& list);
    void setSelectionNoEvents(const MUVO_ElementList& list);
    void selectConnected(const MUVO_Element* element);
    void selectBranchLeg(const MUVO_PipeElement* element);
    void addRemBranchLeg(const MUVO_Element* element, const MUVO_ElementList& legItems, bool extend);
    void setAncestor(const MUVO_Element* element);
    void addChildren(const MUVO_Element* element, const DB_Noun* type);
    void selectConnectedTubis();
    void selectConnectedTubis(const MUVO_ElementList& list);

    // ---- the whole selection
    bool repairSelection(const MUVO_ElementList& added, MUVO_ElementList& changed, const MUVO_ElementList& dropped);
    bool updateAfterDrawListChanges();
    void rebuild();
    void highlight();
    void unhighlight();
    void redrawSelectionHighlighting();
    void setColour(int32_t colour);
    void setTranslucency(int32_t translucency, int32_t edges);
    void pickable(bool on);
    void hideInDrawlist();
    void removeFromDrawlist();
    bool checkIsMovable();
    void startMove(int32_t type);
    void makeMove(const D3_Transform& transform);
    void endMove(const D3_Transform& transform);
    bool quitMove();
    void getSelectedObjects(MUVO_ElementList& list) const;
    void getSelectedMembers(MUVO_ElementList& list) const;
    void getSubItems(const MUVO_Element* element, MUVO_ElementList& list) const;
    D3_Limits getLimits() const;
    bool isSegmentInSelection(const int32_t* segment) const;
    void removeGraphical(GFX_Graphical* object);
    // The checks and the user's confirmation, then the deletion.
    bool deleteSelection();
    // Its two halves, so that a caller can record only the deletion for
    // undo: false (after the error or a refusal) when it may not go on.
    bool confirmDeletion();
    void deleteConfirmed();
    void print(std::ostream& out) const;

private:
    struct ElementOrder {
        bool operator()(const MUVO_Element* a, const MUVO_Element* b) const;
    };
    using Objects = std::map<const MUVO_Element*, std::unique_ptr<GFX_MUVOGraphicalObject>, ElementOrder>;

    // The two overloads of doSelectionRef and of doSelection, by the kind of
    // top; by_mode: the rules of a pick under an element type.
    template <typename Top>
    GFX_Graphical* selectionRef(const int32_t* reference, Top top, bool pick, bool& changed, GFX_SelectionFlags flags);
    template <typename Top>
    GFX_Graphical* selection(const int32_t* reference, Top top, GFX_SelectionFlags flags, bool by_mode);
    void addChildrenFromParent(const MUVO_Element* element, const DB_Noun* type);
    // Adds the collected tubes.
    void collectTubeBetween(const MUVO_Element* tube, const MUVO_Element* far_side, MUVO_ElementList& collected) const;

    Objects objects_;
    GFX_MUVOGraphicalObject* current_object_ = nullptr;
    std::unique_ptr<MUVO_Element> current_element_;
    bool movable_ = true;
    bool bulk_ = false;
};

}  // namespace krv
