#pragma once
// The draw list for the object layer and other libraries: one object through
// which elements are added, removed, restyled and highlighted, the list read
// as members and the colour table read as colours. It keeps no list of its
// own: each change goes through the routine layer's add list, and then the
// observers of the module are told, the forms and views updated and the
// segment graphics flushed, in this order. Adding to an empty list gives the
// views with automatic limits the box of what was added. No operation
// reports an error: what does not exist or cannot be reached is skipped.
// Implemented in krv_draw_list.cpp (adding, removing), krv_draw_list_settings.cpp
// (display settings, highlight), krv_draw_list_reading.cpp (members, volume)
// and krv_draw_list_colours.cpp (colours, the vectors of other libraries).
#include <map>
#include <span>
#include <string>
#include <vector>

#include "database/objects/db_element.h"
#include "graphics/drawlist/krv_draw_list_member.h"
#include "graphics/drawlist/muvo_colour.h"

class MUVO_Element;

class KRV_DrawList {
public:
    // The one draw list, made on first use and never destroyed.
    static KRV_DrawList* instance();
    KRV_DrawList(const KRV_DrawList&) = delete;
    KRV_DrawList& operator=(const KRV_DrawList&) = delete;

    virtual ~KRV_DrawList();

    void setSelectionChanged(bool changed) { selection_changed_ = changed; }
    bool getSelectionChanged() const { return selection_changed_; }

    // ---- adding: the element's top element with the default settings
    // A wrapper of no element adds nothing at all.
    void add(const DB_Element& element);
    void add(const MUVO_Element* element);
    void addMembers(const std::vector<DB_Element>& elements);
    // What the spatial map finds in the box of the element and everything
    // below it, but elements owned by a plant-wall tube.
    void addWithinVolume(const DB_Element& element);
    // The elements that the element's connection list names.
    void addReferences(const DB_Element& element);

    // ---- removing: the element's top element
    void remove(const DB_Element& element);
    void remove(const MUVO_Element* element);
    // Without the forms update.
    void removeMembers(const std::vector<KRV_DrawListMember>& members);
    void removeMembers(const std::vector<DB_Element>& elements);
    void removeAll();
    void visibleAll();

    // ---- display settings, member by member in order
    void setColour(const std::vector<KRV_DrawListMember>& members, int colour);
    void setTransparency(const std::vector<KRV_DrawListMember>& members, int translucency);
    void setEdges(const std::vector<KRV_DrawListMember>& members, int edges);
    void setVisibility(const std::vector<KRV_DrawListMember>& members, int visibility);
    void setVisualProperties(const std::vector<KRV_DrawListMember>& members, int visibility, int colour,
                             int translucency, int edges);

    // ---- highlight: through the clash display, in the colour of the
    // current command's colour phrase
    void highlight(const DB_Element& element);
    void highlight(const std::vector<DB_Element>& elements);
    void unhighlight(const DB_Element& element);
    void unhighlight(const std::vector<DB_Element>& elements);

    // ---- reading
    // Appends a member per entry, in list order, and remembers the
    // positions for getIndex.
    void getMembers(std::vector<KRV_DrawListMember>& members);
    // The position as of the last getMembers; 0 when the element was not
    // on the list then.
    int getIndex(const DB_Element& element) const;
    // Whether the element's top element is listed (an element without one:
    // whether it lies in a catalogue); top gets the top element's reference
    // words, visible the entry's visibility (false when not listed).
    bool isInDrawList(const DB_Element& element, bool& visible, int top[2]) const;
    // The same for a wrapper; an element above the list level (a pipe) is
    // listed while an entry below it is, and visible while one of those is.
    bool isInDrawList(const MUVO_Element* element, bool& visible, int top[2]) const;
    // Appends what addWithinVolume would add.
    void getElementsWithinVolume(const DB_Element& element, std::vector<DB_Element>& found);

    // ---- vectors crossing the library boundary: made and freed here only
    // The pointer gets a new empty vector, or one of n default members.
    // The result is 0: a pointer does not fit the int result.
    static int createEmptyPointer(std::vector<KRV_DrawListMember>*& pointer);
    static int createEmptyPointer(std::vector<KRV_DrawListMember>*& pointer, int n);
    static int createEmptyPointer(std::vector<MUVO_Colour>*& pointer);
    // Deletes the vector, when there is one, and nulls the pointer.
    static void deletePointer(std::vector<KRV_DrawListMember>*& pointer);
    static void deletePointer(std::vector<MUVO_Colour>*& pointer);

    // ---- the colour table
    // Appends colours 1 to 255 with their red, green and blue (0 to 255)
    // and names; count becomes 255.
    void getMUVOColours(std::vector<MUVO_Colour>& colours, int& count);
    // The field of the colour at 0-based position i; 0 or the empty name for
    // a position the vector does not hold. The result carries nothing.
    static int getMUVOColourIndex(const std::vector<MUVO_Colour>* colours, int i, int& value);
    static int getMUVOColourRed(const std::vector<MUVO_Colour>* colours, int i, int& value);
    static int getMUVOColourGreen(const std::vector<MUVO_Colour>* colours, int i, int& value);
    static int getMUVOColourBlue(const std::vector<MUVO_Colour>* colours, int i, int& value);
    static int getMUVOColourName(const std::vector<MUVO_Colour>* colours, int i, std::string& value);

private:
    KRV_DrawList();

    // What the spatial map finds in the box of the element and everything
    // below it; nothing when that box is not found.
    void collectWithinVolume(const DB_Element& element, std::vector<DB_Element>& found);
    // The spatial map's elements in the box (the low corner, then the high
    // one) that no plant-wall tube owns.
    void getElementsWithinVolume(std::span<const float, 6> box, std::vector<DB_Element>& found);
    // Whether an entry lies below the element, which has none of its own:
    // visible when one of them is, top the reference of one of them.
    bool isListedBelow(const DB_Element& owner, bool& visible, int top[2]) const;
    // Whether getMembers finds no entry.
    bool isEmpty();
    // Adds the elements in order; when the list was empty before, the views'
    // automatic limits become the box of the first of them.
    void addListed(const std::vector<DB_Element>& elements);

    bool selection_changed_ = false;
    std::map<DB_Element, int> positions_;
};
