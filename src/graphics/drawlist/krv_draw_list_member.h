#pragma once
// One element of the draw list as the object layer hands it out: the
// element and the position of its add-list entry when the list was last
// read (0: not on the list then). The display settings are not kept here:
// the getters read the entry at the position, so a member read before the
// list changed may read another element's entry; the setters change the
// entry of the member's own element and its segments.
// Implemented in krv_draw_list_member.cpp.
#include "database/objects/db_element.h"

class MUVO_Element;

class KRV_DrawListMember {
public:
    // The null element at position 0.
    KRV_DrawListMember();
    KRV_DrawListMember(const KRV_DrawListMember& other);
    // The position is the draw list's, as of its last getMembers.
    explicit KRV_DrawListMember(const DB_Element& element);
    explicit KRV_DrawListMember(const MUVO_Element* element);
    KRV_DrawListMember(const DB_Element& element, int position);
    KRV_DrawListMember(const MUVO_Element* element, int position);
    KRV_DrawListMember& operator=(const KRV_DrawListMember& other);

    virtual ~KRV_DrawListMember();

    // Members are the same when their elements are.
    bool operator==(const KRV_DrawListMember& other) const { return element_ == other.element_; }
    bool operator!=(const KRV_DrawListMember& other) const { return element_ != other.element_; }
    bool operator<(const KRV_DrawListMember& other) const { return element_ < other.element_; }

    const DB_Element& getElement() const { return element_; }

    // The entry at the position; all zero for a position the list does not
    // hold. Visibility and edges are 1 or 0.
    int getVisibility() const;
    int getColour() const;
    int getTransparency() const;
    int getEdges() const;
    void getVisualProperties(int& visibility, int& colour, int& translucency, int& edges) const;

    // The element and every list-level element below it, segments too.
    // Visibility and edges: non-zero is on. setTransparency keeps the value
    // within 0 to 99; setVisualProperties passes it as given.
    void setVisibility(int visibility);
    void setColour(int colour);
    void setTransparency(int translucency);
    void setEdges(int edges);
    void setVisualProperties(int visibility, int colour, int translucency, int edges);

private:
    int position_ = 0;
    DB_Element element_;
};
