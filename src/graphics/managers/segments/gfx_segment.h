#pragma once
// Wrappers of segments of the segment library by their names: going to them,
// highlighting them and giving them back the look the draw list gave them,
// line styles, and moves by a transform that can be quit. A wrapper never
// owns its segment: it stays in the picture when the wrapper goes, unless
// deleteSegment or GFX_SegmentPtr::release removes it. Every operation but
// the constructors, the name comparisons and the matrix getters does
// nothing once the segment is gone.
// Implemented in gfx_segment.cpp, gfx_segment_kinds.cpp and
// gfx_segment_list.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "graphics/managers/segments/gfx_segment_routines.h"

class DB_Attribute;

namespace krv {

// Edge colours of a selected element's segments.
inline constexpr int32_t kGfxMovableHighlight = static_cast<int32_t>(0xc080ff80U);
inline constexpr int32_t kGfxFixedHighlight = static_cast<int32_t>(0x80ff8080U);

// The segment attributes the wrappers set.
namespace segment_attribute {
enum SegmentAttribute : int32_t {
    COLOUR = 1, DISPLAY_CLASS = 2, TRANSLUCENCY = 3, EDGES = 4, MOVING = 6, STYLE_NUMBER = 7, VISIBILITY = 8,
    PICKABLE = 9, TAG = 10, EDGE_COLOUR = 11, LINE_STYLE = 12,
};
}

class GFX_Segment {
public:
    // Wraps the segment, made as a new child of the current segment when
    // there is none of the name (or the name is (0, 0)); it is current
    // afterwards.
    explicit GFX_Segment(const GFX_SegmentName& name);
    GFX_Segment() = default;
    virtual ~GFX_Segment() = default;
    GFX_Segment(const GFX_Segment&) = delete;
    GFX_Segment& operator=(const GFX_Segment&) = delete;

    virtual void highlightSegment();
    virtual bool gotoSegment();
    virtual void startMove(int32_t type);
    virtual void unhighlightSegment();

    const GFX_SegmentName& name() const { return name_; }
    bool exists() const;
    void highlightSegment(int32_t colour);
    void setStyle(int32_t style);
    void unsetStyle() { setStyle(0); }
    void setTranslucency(int32_t translucency, int32_t edges);
    void setStyleNumber(int32_t number);
    void setFlag(bool movable) { movable_ = movable; }
    bool movable() const { return movable_; }
    void setStartMatrix(const D3_Transform& transform) { own_start_ = transform; }
    // A world transform applied on top of the segment's matrix at the
    // move's start.
    void makeMove(const D3_Transform& transform);
    void endMove();
    void quitMove();
    void trimPrims();
    void deleteSegment();
    D3_Vector position() const { return move_.shift(); }
    D3_Vector worldPosition() const { return (move_ * owner_start_).shift(); }
    D3_Vector xAxis() const { return column(0); }
    D3_Vector yAxis() const { return column(1); }
    D3_Vector zAxis() const { return column(2); }
    bool hasName(const GFX_SegmentName& name) const { return name_ == name; }
    bool sameName(const GFX_Segment& other) const { return name_ == other.name_; }
    bool matchesAbs(const GFX_SegmentName& name) const;
    bool isNonGraphical();
    void setDrawListColour(int32_t colour);
    // 0 the plain look, 1 to 3 the looks of aids and clip items.
    void setHighlightType(int32_t type);

protected:
    // Goes to the segment; false when it is gone.
    bool reach();
    void saveLook();
    // The owner's world matrix, kept as the move starts.
    void keepOwnerMatrix();

    int32_t saved_edge_colour_ = 0;
    int32_t saved_style_ = 0;
    bool movable_ = true;
    GFX_SegmentName name_{};
    D3_Transform owner_start_;
    D3_Transform own_start_;
    D3_Transform move_;

private:
    D3_Vector column(int c) const;
};

class GFX_InvisibleSegment : public GFX_Segment {
public:
    using GFX_Segment::GFX_Segment;
    virtual void showMarker(bool on) = 0;
};

// An element that draws nothing: a marker shows it while it is highlighted.
class GFX_NonGraphicalSegment : public GFX_InvisibleSegment {
public:
    using GFX_InvisibleSegment::GFX_InvisibleSegment;
    void highlightSegment() override;
    void unhighlightSegment() override;
    void showMarker(bool on) override;
};

// A position attribute of an element (a branch's head or tail), as a child
// (number, 0) of the element's segment with a marker at its origin.
class GFX_AttributeSegment : public GFX_InvisibleSegment {
public:
    GFX_AttributeSegment(const DB_Attribute* attribute, GFX_Segment* owner, int32_t number);
    void highlightSegment() override;
    void unhighlightSegment() override;
    bool gotoSegment() override;
    void showMarker(bool on) override;
    const DB_Attribute* attribute() const { return attribute_; }

private:
    GFX_Segment* owner_ = nullptr;
    const DB_Attribute* attribute_ = nullptr;
};

// A copy that follows a drag.
class GFX_GhostSegment : public GFX_Segment {
public:
    GFX_GhostSegment(const GFX_SegmentName& name, const D3_Transform& transform);
    void startMove(int32_t type) override;
};

class GFX_SectionPlaneSegment : public GFX_Segment {
public:
    using GFX_Segment::GFX_Segment;
    void unhighlightSegment() override;
};

// A section's segment showing only the p-line its justification names
// (or "NA" without one) while the target lives.
class GFX_Target : public GFX_Segment {
public:
    GFX_Target() = default;
    GFX_Target(const GFX_SegmentName& name, const D3_Transform& transform);
    ~GFX_Target() override;
    bool differsFrom(const GFX_SegmentName& name) const { return name_ != name; }
    const std::string& justification() const { return justification_; }
    const D3_Transform& transform() const { return transform_; }

private:
    D3_Transform transform_;
    std::string justification_;
};

// The wrappers of one selected element's graphics, owned, in order.
class GFX_SegmentList {
public:
    void addElementSegment(const GFX_SegmentName& name);
    void addAttributeSegment(const DB_Attribute* attribute, GFX_Segment* owner, int32_t number);
    GFX_Segment* front() const { return segments_.empty() ? nullptr : segments_.front().get(); }
    std::size_t size() const { return segments_.size(); }
    const std::vector<std::unique_ptr<GFX_Segment>>& segments() const { return segments_; }
    void highlight(bool movable);
    void unhighlight();
    void setColour(int32_t colour);
    void setTranslucency(int32_t translucency, int32_t edges);
    void setDrawListColour(int32_t colour);
    void setPickable(bool pickable);
    void startMove(int32_t type);
    void makeMove(const D3_Transform& transform);
    void endMove();
    void quitMove();
    bool contains(const GFX_SegmentName& name) const;
    bool containsAbs(const GFX_SegmentName& name) const;
    bool allNonGraphical() const;

private:
    std::vector<std::unique_ptr<GFX_Segment>> segments_;
};

struct GFX_SegmentPtr {
    // Deletes the held wrapper's segment and the wrapper; the holder is null
    // afterwards.
    static void release(std::unique_ptr<GFX_Segment>& holder);
};

}  // namespace krv
