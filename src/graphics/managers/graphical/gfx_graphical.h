#pragma once
// Graphical objects: one selected element in the 3D views. An object finds
// the segments the draw list built for its element and the members drawn
// with it, wraps them in a segment list and applies to all of them what
// editing needs: highlight, colour, translucency, pickability and the
// moves, which end in the database through the element's movable adapter.
// The library's segments stay when an object goes; only the wrappers die.
// Implemented in gfx_graphical.cpp (the factory, the base object, moves),
// gfx_graphical_kinds.cpp (segments of tubes, attribute points and
// section planes) and gfx_graphical_menus.cpp (context-menu entries).
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/values/d3_transform.h"
#include "graphics/managers/segments/gfx_segment.h"

class DB_Attribute;
class MUVO_Element;

namespace krv {

class MenuItem;
using GFX_MenuItems = std::vector<std::unique_ptr<MenuItem>>;

class GFX_Graphical {
public:
    GFX_Graphical();
    GFX_Graphical(const GFX_Graphical&) = delete;
    GFX_Graphical& operator=(const GFX_Graphical&) = delete;

    virtual ~GFX_Graphical();
    virtual void addVRGsegments() = 0;
    virtual bool checkIsMovable() = 0;
    virtual void endMove(const D3_Transform& transform) = 0;
    virtual void makeMove(const D3_Transform& transform) = 0;
    virtual void startMove(int32_t type) = 0;
    virtual void quitMove() = 0;
    // Append the element's entries of the selection's context menu; the
    // menu's new size.
    virtual int32_t addContextMenuItems(GFX_MenuItems& menu) = 0;
    virtual int32_t addContextMenuTail(GFX_MenuItems& menu) = 0;

    bool movable() const { return movable_; }
    const GFX_SegmentList& segments() const { return *segments_; }

protected:
    std::unique_ptr<GFX_SegmentList> segments_;
    bool movable_ = true;
};

class GFX_MUVOGraphicalObject : public GFX_Graphical {
public:
    // The object of the element's kind, for a copy of it; null for null.
    static GFX_Graphical* create(const MUVO_Element* element);

    explicit GFX_MUVOGraphicalObject(MUVO_Element* element);  // takes the copy over
    ~GFX_MUVOGraphicalObject() override;

    void addVRGsegments() override;
    bool checkIsMovable() override;
    void endMove(const D3_Transform& transform) override;
    void makeMove(const D3_Transform& transform) override;
    void startMove(int32_t type) override;
    void quitMove() override;
    int32_t addContextMenuItems(GFX_MenuItems& menu) override;
    int32_t addContextMenuTail(GFX_MenuItems& menu) override;

    // The element while it exists in the database, else null.
    MUVO_Element* element() const;
    // The element copy, existing or not: the key the selection files it
    // under.
    MUVO_Element* heldElement() const { return element_.get(); }
    void highlight();
    void highlightAsMovable();
    void unhighlight();
    void setColour(int32_t colour);
    void setTranslucency(int32_t translucency, int32_t edges);
    void setPickable(bool pickable);
    void setDrawListColour(int32_t colour);
    bool containsSegment(const GFX_SegmentName& name) const;
    bool containsSegmentAbs(const GFX_SegmentName& name) const;
    bool graphicsGone() const;
    // Ends the segments' moves; true when the transform moved anything.
    bool updateGraphics(const D3_Transform& transform);
    void addVRGsegment(const MUVO_Element* element);

protected:
    // One entry per ancestor below the world, nearest first, each selecting
    // its ancestor.
    void addAncestorEntries(GFX_MenuItems& menu);

private:
    // The segments of the element and, unless a segment already listed
    // draws them, of its members.
    void addSegmentsOf(const MUVO_Element& element, bool covered);
    // Whether a segment of this object's list owns the named one.
    bool ownerListed(const GFX_SegmentName& name) const;

    std::unique_ptr<MUVO_Element> element_;
};

// A branch's or hanger's head or tail point, drawn as a child segment of
// the host's segment.
class GFX_MUVOGraphicalAttrObject : public GFX_MUVOGraphicalObject {
public:
    explicit GFX_MUVOGraphicalAttrObject(MUVO_Element* element);
    void addVRGsegments() override;
    // The child segment number every object of the attribute shares.
    static int32_t attributeSegmentNumber(const DB_Attribute* attribute);

private:
    std::unique_ptr<GFX_Segment> segment_;
};

// A section-plane element. Its moves need the section-plane frame, so a
// plane itself ignores them.
class GFX_MUVOGraphicalSPObject : public GFX_MUVOGraphicalObject {
public:
    explicit GFX_MUVOGraphicalSPObject(MUVO_Element* element);
    void addVRGsegments() override;
    void makeMove(const D3_Transform& transform) override;
    void startMove(int32_t type) override;
    int32_t addContextMenuItems(GFX_MenuItems& menu) override;
    // Empties the plane's segment tree and gives it the identity matrix.
    void deleteGraphics();

private:
    bool isPlane() const;
    std::unique_ptr<GFX_Segment> segment_;
};

// An implied tube piece, drawn in its branch's group of tube segments.
class GFX_MUVOGraphicalTubiObject : public GFX_MUVOGraphicalObject {
public:
    using GFX_MUVOGraphicalObject::GFX_MUVOGraphicalObject;
    void addVRGsegments() override;
};

class GFX_MUVOGraphicalPipeObject : public GFX_MUVOGraphicalObject {
public:
    using GFX_MUVOGraphicalObject::GFX_MUVOGraphicalObject;
    int32_t addContextMenuItems(GFX_MenuItems& menu) override;
    // The handle choices of a component that more than one mode can edit.
    int32_t addContextMenuTail(GFX_MenuItems& menu) override;
};

class GFX_MUVOGraphicalStruObject : public GFX_MUVOGraphicalObject {
public:
    using GFX_MUVOGraphicalObject::GFX_MUVOGraphicalObject;
    int32_t addContextMenuItems(GFX_MenuItems& menu) override;
};

// The wrapper's element is still in the database: a deleted element's
// handle stays set, but its reference names no valid element.
bool gfx_element_alive(const MUVO_Element* element);

// The segment name of an element's reference words: both words made
// positive.
GFX_SegmentName gfx_element_segment_name(const int32_t* reference);

}  // namespace krv
