#pragma once
// The base of the handles drawn at a frame of reference: a small tree of
// library segments under one main segment (s, 0) below the handles' parent
// (28, 0): the geometry (s, 3000) with one pickable part per move mode (part
// k is the drawing of the mode with id k), a ghost (s, 4000) that follows a
// drag, and the aid (s, 1000) and feature aid (s, 2000) segments for the
// feedback drawn while dragging. What the handle looks like is the mode
// handle's drawGeometry. Implemented in gfx_handle.cpp and
// gfx_handle_parts.cpp.
#include <cstdint>
#include <memory>

#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/gfx_movemode_list.h"
#include "graphics/managers/segments/gfx_segment.h"

namespace krv {

class V3_View;

inline constexpr GFX_SegmentName kGfxHandlesParent{28, 0};

// The interaction manager's pick tolerance in pixels.
int32_t gfx_pick_tolerance();

class GFX_Handle {
public:
    // Part offsets of the handle's segments.
    static constexpr int32_t kAidPart = 1000;
    static constexpr int32_t kFeatureAidPart = 2000;
    static constexpr int32_t kGeometryPart = 3000;
    static constexpr int32_t kGhostPart = 4000;
    static constexpr int32_t kDefaultAidStyle = 15;

    GFX_Handle(int32_t segment_number, int32_t colour);
    virtual ~GFX_Handle();
    GFX_Handle(const GFX_Handle&) = delete;
    GFX_Handle& operator=(const GFX_Handle&) = delete;

    virtual void create(const D3_Transform& transform);
    virtual bool draw(const D3_Transform& transform);
    virtual void redraw();
    // Removes everything but the main segment.
    virtual void erase();
    // Shows which parts a pick of the mode would take; called while the
    // previous mode is still current, so that the two can be compared.
    virtual void prelight(const GFX_Movemode& mode) = 0;
    virtual void makeGhost(int32_t x, int32_t y) = 0;
    virtual void makeGhostSeg();
    // The mode of the part under the pixel that was added to the list first,
    // or NoMove; it becomes the current mode.
    virtual const GFX_Movemode& pick(int32_t x, int32_t y, V3_View& view);
    virtual const GFX_Movemode& getMoveMode() const { return *current_mode_; }
    // Hides the geometry and starts the ghost.
    virtual void startMove(int32_t x, int32_t y);
    virtual void makeMove(const D3_Transform& transform);
    // The ghost alone moved, the aids left as they are.
    void moveGhost(const D3_Transform& transform);
    virtual void endMove(const D3_Transform& transform) = 0;
    virtual void quitMove() = 0;
    virtual void setCursor(V3_View& view) = 0;
    virtual void setColour(int32_t colour);
    // The ghost's position while there is one, else the handle's origin.
    virtual D3_Point currentPosition() const;
    virtual D3_Point origin() const;
    virtual void drawGeometry() = 0;
    virtual void defineAidSeg(int32_t part);
    virtual void defineAidSeg();
    virtual void defineFeatureAidSeg(int32_t part);
    virtual void defineFeatureAidSeg();
    // Each channel blended 65 % toward 255; the flag byte kept.
    virtual int32_t lighterColour(int32_t colour) const;

    void setHandleTransform(const D3_Transform& transform);
    const D3_Transform& transform() const { return transform_; }
    const D3_Transform& inverse() const { return inverse_; }
    void setSize(double size) { size_ = size; }
    double size() const { return size_; }
    void setLocked(bool locked);
    bool locked() const { return locked_; }
    void highlightGeometry(bool on);
    D3_Point localPosition() const { return inverse_.apply(currentPosition()); }
    D3_Point toLocal(const D3_Point& point) const { return inverse_.apply(point); }
    // Every part of this handle's segments, and nothing of another handle.
    bool ownsSegment(const GFX_SegmentName& name) const;

    bool openGeometryPart(int32_t part) const { return openPart(kGeometryPart, part); }
    bool openGhostPart(int32_t part) const { return openPart(kGhostPart, part); }
    bool openAidPart(int32_t part) const { return openPart(kAidPart, part); }
    bool openFeatureAidPart(int32_t part) const { return openPart(kFeatureAidPart, part); }
    bool deleteGeometryPart(int32_t part) const { return deletePart(kGeometryPart, part); }
    bool deleteGhostPart(int32_t part) const { return deletePart(kGhostPart, part); }
    bool deleteAidPart(int32_t part) const { return deletePart(kAidPart, part); }
    bool deleteFeatureAidPart(int32_t part) const { return deletePart(kFeatureAidPart, part); }
    bool defineGeometryPart(int32_t part) const { return redefinePart(geometry_.get(), kGeometryPart, part); }
    bool defineGhostPart(int32_t part) const { return redefinePart(ghost_.get(), kGhostPart, part); }
    bool defineAidPart(int32_t part);
    bool defineFeatureAidPart(int32_t part);
    bool openAid() const;
    bool openFeatureAid() const;
    void makeAidSegment();
    void makeFeatureAidSegment();
    bool geometrySegmentExists() const { return exists(geometry_.get()); }
    bool ghostSegmentExists() const { return exists(ghost_.get()); }
    bool aidSegmentExists() const { return exists(aid_.get()); }
    bool featureAidSegmentExists() const { return exists(feature_aid_.get()); }
    // Counts the handle's ways into its aid and feature aid segments (opened,
    // made, cleared, deleted, placed): while it stays, what the aids show
    // is what was drawn into them last.
    uint64_t aidWrites() const { return aid_writes_; }
    // A marker at the zero point of the current segment.
    static void drawOriginMarker(int32_t colour);

    const GFX_SegmentName& mainName() const { return main_name_; }
    GFX_SegmentName partName(int32_t offset, int32_t part) const { return {main_name_[0], offset + part}; }
    const GFX_MovemodeList& moveModes() const { return modes_; }
    int32_t colour() const { return colour_; }
    int32_t lightColour() const { return light_colour_; }
    int32_t ghostColour() const { return ghost_colour_; }
    int32_t aidColour() const { return aid_colour_; }
    int32_t featureAidColour() const { return feature_aid_colour_; }
    int32_t aidStyle() const { return aid_style_; }

protected:
    // Told after the lock switch changed.
    virtual void lockChanged() {}
    GFX_MovemodeList& moveModeList() { return modes_; }
    // Deletes the ghost, aid and feature aid segments.
    void releaseMoveSegments();
    GFX_Segment* geometrySegment() const { return geometry_.get(); }
    GFX_Segment* ghostSegment() const { return ghost_.get(); }
    void setGhostColour(int32_t colour) { ghost_colour_ = colour; }
    void setAidStyle(int32_t style) { aid_style_ = style; }
    void setLightColour(int32_t colour) { light_colour_ = colour; }
    // For a mode handle whose pick goes beyond the base's.
    void setCurrentMoveMode(std::unique_ptr<GFX_Movemode> mode) { current_mode_ = std::move(mode); }

private:
    // Attribute 10 of every handle segment.
    static constexpr int32_t kHandleTag = -1;
    static void set(int32_t attribute, int32_t value);
    static bool exists(const GFX_Segment* segment) { return segment != nullptr && segment->exists(); }
    bool openPart(int32_t offset, int32_t part) const;
    bool deletePart(int32_t offset, int32_t part) const;
    bool redefinePart(const GFX_Segment* owner, int32_t offset, int32_t part) const;
    // An aid (or feature aid) part made ready to draw into, and the segment
    // itself; each is left current with the aids' look.
    void prepareAidPart(std::unique_ptr<GFX_Segment>& segment, int32_t offset, int32_t part, int32_t colour);
    void prepareAidSegment(std::unique_ptr<GFX_Segment>& segment, int32_t offset, int32_t colour);
    void makeAidUnderMain(std::unique_ptr<GFX_Segment>& segment, int32_t offset);
    void setAidLook(int32_t colour) const;

    double size_ = 100.0;
    GFX_SegmentName main_name_;
    GFX_SegmentName geometry_name_;
    GFX_SegmentName ghost_name_;
    GFX_SegmentName aid_name_;
    GFX_SegmentName feature_aid_name_;
    int32_t colour_;
    int32_t light_colour_;
    int32_t ghost_colour_;
    int32_t feature_aid_colour_;
    int32_t aid_colour_;
    int32_t aid_style_ = kDefaultAidStyle;
    bool locked_ = false;
    mutable uint64_t aid_writes_ = 0;
    D3_Transform transform_;
    D3_Transform inverse_;
    std::unique_ptr<GFX_Segment> main_;
    std::unique_ptr<GFX_Segment> geometry_;
    std::unique_ptr<GFX_GhostSegment> ghost_;
    std::unique_ptr<GFX_Segment> aid_;
    std::unique_ptr<GFX_Segment> feature_aid_;
    std::unique_ptr<GFX_Movemode> current_mode_;
    GFX_MovemodeList modes_;
};

}  // namespace krv
