// The selection cube's box and face arrows in their temporary segments.
#include "graphics/managers/segments/gfx_cube_graphic.h"

#include <algorithm>

#include "graphics/drawlist/css/element_segments.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "graphics/managers/views/v3_view.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

using namespace segment_attribute;

constexpr GFX_SegmentName kHandlesParent{28, 0};
constexpr GFX_SegmentName kLimitsParent{1, 0};
// The box and the arrows are separate segments that share the cube's first word and differ in the
// second. That lets redraw delete and rebuild them while the cube's own segment stays.
constexpr int32_t kBoxPart = 31;
constexpr int32_t kArrowPart = 32;
constexpr int32_t kBoxId = 1;
constexpr int32_t kCubeShown = 1;
constexpr int32_t kCubeHidden = 2;
constexpr int32_t kConeHead = 3;
constexpr double kArrowScale = 2.0;
// Arrows are this share of the model length that 200 pixels span.
constexpr double kArrowShare = 0.08;
constexpr int32_t kPickTolerance = 5;
constexpr double kDepthShare = 0.05;
// The value does not fit a positive int32_t, so it is written unsigned and cast.
constexpr int32_t kRedEdges = static_cast<int32_t>(0x80ff0000U);

// Works on each axis by itself, so the result can mix both points: (5,0,2) and (1,4,3) give
// (1,0,2), and component_max gives (5,4,3).
D3_Point component_min(const D3_Point& p, const D3_Point& q) {
    return {std::min(p.x(), q.x()), std::min(p.y(), q.y()), std::min(p.z(), q.z())};
}
D3_Point component_max(const D3_Point& p, const D3_Point& q) {
    return {std::max(p.x(), q.x()), std::max(p.y(), q.y()), std::max(p.z(), q.z())};
}

}  // namespace

// Only the empty segment is made here. Nothing is drawn until a call that redraws, and the corners
// have to be set before that.
GFX_CubeGraphic::GFX_CubeGraphic(const D3_Transform& frame, bool wire_look)
    : frame_(frame), wire_look_(wire_look ? 1 : 0), arrow_length_(100.0) {
    makeSegment(kHandlesParent);
}

GFX_CubeGraphic::GFX_CubeGraphic(const D3_Limits& limits)
    : min_(limits.minCorner()), max_(limits.maxCorner()), arrow_length_(500.0) {
    makeSegment(kLimitsParent);
}

// Leaves the arrow length at 0, so a size must be given before the arrows have any length.
GFX_CubeGraphic::GFX_CubeGraphic(const D3_Limits& limits, bool wire_look)
    : min_(limits.minCorner()), max_(limits.maxCorner()), wire_look_(wire_look ? 1 : 0) {
    makeSegment(kLimitsParent);
}

// The class cannot be copied, so the segment has one owner and is deleted once.
GFX_CubeGraphic::~GFX_CubeGraphic() {
    pelvane::VRG_delete_segment(name_);
    pelvane::VRG_update(0);
}

// The order matters: the new segment is defined as a child of the current one, so the parent is
// visited first, and the tag then goes to the segment just defined. The fresh number keeps the
// parts of two cubes apart.
void GFX_CubeGraphic::makeSegment(const GFX_SegmentName& parent) {
    gfx_goto_segment(parent);
    name_ = {css_next_segment_number(), 0};
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, name_);
    pelvane::VRG_set_attribute(TAG, kCubeTag);
}

// Takes any two opposite corners and sorts them, so that min_ is the low end on each axis. It does
// not redraw.
void GFX_CubeGraphic::setCorners(const D3_Point& p, const D3_Point& q) {
    min_ = component_min(p, q);
    max_ = component_max(p, q);
}

// Sets the state that restore returns to; a later save replaces it.
void GFX_CubeGraphic::saveCorners() {
    saved_min_ = min_;
    saved_max_ = max_;
}

// The frame is reset because the limits become the corners as they are, and an old frame would
// displace the box. The saved corners are not touched, so restore still goes back to the earlier
// ones.
void GFX_CubeGraphic::setFromLimits(const D3_Limits& limits, V3_View* view) {
    min_ = limits.minCorner();
    max_ = limits.maxCorner();
    frame_ = D3_Transform();
    // If 200 pixels span a model length of 1000, the arrows become 80 long, which is 16 pixels at
    // that zoom. Without a view the length stays as it was.
    if (view != nullptr) arrow_length_ = view->modelSizeOfPixels() * kArrowShare;
    // Called again it would draw the box twice: redraw from scratch.
    redraw();
    if (view != nullptr) view->update();
}

void GFX_CubeGraphic::setFromPoints(const D3_Point& p, const D3_Point& q, double depth, V3_View* view) {
    // The first point is taken as the low z end. With a depth of 100, z values of 0 and 100 become
    // 5 and 95.
    const D3_Vector inset(0.0, 0.0, kDepthShare * depth);
    setCorners(p + inset, q - inset);
    // Saved after the inset, so restore brings back the box as drawn here.
    saveCorners();
    frame_ = D3_Transform();
    if (view != nullptr) arrow_length_ = view->modelSizeOfPixels() * kArrowShare;
    redraw();
    if (view != nullptr) view->update();
}

// The size is a model length as modelSizeOfPixels gives it, not the arrow length itself: 1000
// gives arrows of 80.
void GFX_CubeGraphic::setArrowLength(double size) {
    arrow_length_ = size * kArrowShare;
    redraw();
}

// The look is applied only while the box is being drawn, so a change needs a redraw.
void GFX_CubeGraphic::setLook(bool wire_look) {
    wire_look_ = wire_look ? 1 : 0;
    redraw();
}

// Brings back the corners alone; the frame, look and arrow length stay as they are now.
void GFX_CubeGraphic::restore() {
    min_ = saved_min_;
    max_ = saved_max_;
    redraw();
    pelvane::VRG_update(0);
}

// Lasts only until the next redraw, because drawBox sets the cube to shown again.
void GFX_CubeGraphic::show(bool shown) {
    gfx_goto_segment(name_);
    pelvane::VRG_set_attribute(VISIBILITY, shown ? kCubeShown : kCubeHidden);
}

// Both parts are deleted first, since drawing defines them anew under the same names.
void GFX_CubeGraphic::redraw() {
    pelvane::VRG_delete_segment({name_[0], kBoxPart});
    pelvane::VRG_delete_segment({name_[0], kArrowPart});
    drawBox();
    drawArrows();
}

void GFX_CubeGraphic::drawBox() {
    // Colour, picking and visibility go on the cube's own segment. They must be set before the box
    // part is defined, because from then on attributes apply to that part.
    gfx_goto_segment(name_);
    pelvane::VRG_set_attribute(COLOUR, colour_);
    pelvane::VRG_set_attribute(PICKABLE, 1);
    pelvane::VRG_set_attribute(VISIBILITY, kCubeShown);
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, {name_[0], kBoxPart});
    pelvane::VRG_set_attribute(TAG, kCubeTag);
    if (wire_look_ != 0) {
        pelvane::VRG_set_attribute(LINE_STYLE, 1);
        pelvane::VRG_set_attribute(STYLE_NUMBER, 5);
    } else {
        pelvane::VRG_set_attribute(TRANSLUCENCY, 50);
        pelvane::VRG_set_attribute(EDGES, 1);
        pelvane::VRG_set_attribute(EDGE_COLOUR, kRedEdges);
    }
    gfx_define_box(min_, max_, kBoxId);
    // Back to the cube's segment, so that the frame is set above both the box and the arrows and
    // not on the box part alone.
    gfx_goto_segment(name_);
    gfx_set_matrix(frame_);
}

void GFX_CubeGraphic::drawArrows() {
    // Half sizes place each arrow at the middle of its face: for x from 0 to 10, hx is 5 and the y
    // and z arrows start at x = 5. The arrows of the min faces use a negative length, so all six
    // point outwards.
    const double hx = (max_.x() - min_.x()) / 2, hy = (max_.y() - min_.y()) / 2, hz = (max_.z() - min_.z()) / 2;
    const double l = arrow_length_;
    struct Arrow {
        D3_Point from;
        D3_Vector along;
        int32_t id;
    };
    const Arrow arrows[] = {
        {{max_.x(), max_.y() - hy, max_.z() - hz}, {l, 0, 0}, cube_arrow::PLUS_X},
        {{max_.x() - hx, max_.y(), max_.z() - hz}, {0, l, 0}, cube_arrow::PLUS_Y},
        {{max_.x() - hx, max_.y() - hy, max_.z()}, {0, 0, l}, cube_arrow::PLUS_Z},
        {{min_.x(), min_.y() + hy, min_.z() + hz}, {-l, 0, 0}, cube_arrow::MINUS_X},
        {{min_.x() + hx, min_.y(), min_.z() + hz}, {0, -l, 0}, cube_arrow::MINUS_Y},
        {{min_.x() + hx, min_.y() + hy, min_.z()}, {0, 0, -l}, cube_arrow::MINUS_Z},
    };
    gfx_goto_segment(name_);
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, {name_[0], kArrowPart});
    pelvane::VRG_set_attribute(STYLE_NUMBER, 15);
    pelvane::VRG_set_attribute(MOVING, 1);
    pelvane::VRG_set_attribute(PICKABLE, 1);
    pelvane::VRG_set_attribute(TAG, kCubeTag);
    for (const Arrow& a : arrows) gfx_define_arrow(kConeHead, a.from, a.from + a.along, a.id, kArrowScale);
}

// Returns 0 when there is no view, the arrows are not drawn or nothing is hit. A hit also stores
// the model point under the cursor, from which the next moveFace measures its step, so picking
// comes before dragging.
int32_t GFX_CubeGraphic::pickArrow(int32_t x, int32_t y, V3_View* view) {
    const GFX_SegmentName arrows{name_[0], kArrowPart};
    if (view == nullptr || pelvane::VRG_query_exist(arrows) == 0) return 0;
    if (view->pick(x, y, kPickTolerance, arrows) <= 0) return 0;
    pelvane::SegmentName segment{};
    pelvane::SegmentName key{};
    if (pelvane::VRG_pick_next(segment, key) == 0) return 0;
    const int32_t id = key[1];
    if (id > 0) last_pick_ = view->cursorToModel(x, y);
    return id;
}

void GFX_CubeGraphic::moveFace(int32_t id, const D3_Point& point) {
    if (id > 0) {
        const D3_Vector delta = point - last_pick_;
        // The point is kept on each call, so only the new part of a drag is added. From a pick at
        // x = 10, points at 13 and 15 move the face by 3 and then 2.
        last_pick_ = point;
        const D3_Vector d = frame_.rotation() * delta;
        switch (id) {
            case cube_arrow::PLUS_X: max_ = {max_.x() + d.x(), max_.y(), max_.z()}; break;
            case cube_arrow::PLUS_Y: max_ = {max_.x(), max_.y() + d.y(), max_.z()}; break;
            case cube_arrow::PLUS_Z: max_ = {max_.x(), max_.y(), max_.z() + d.z()}; break;
            case cube_arrow::MINUS_X: min_ = {min_.x() + d.x(), min_.y(), min_.z()}; break;
            case cube_arrow::MINUS_Y: min_ = {min_.x(), min_.y() + d.y(), min_.z()}; break;
            case cube_arrow::MINUS_Z: min_ = {min_.x(), min_.y(), min_.z() + d.z()}; break;
            // A shaft's id ends here: no face moves, though the last point has already advanced.
            default: break;
        }
    }
    redraw();
}

// The order is z, x, y with the plus face first, which differs from the order of the arrow ids, so
// an id cannot be turned into an index by subtraction.
std::array<D3_Point, 6> GFX_CubeGraphic::faceCentres() const {
    const D3_Point c = midpoint(min_, max_);
    return {D3_Point(c.x(), c.y(), max_.z()), D3_Point(c.x(), c.y(), min_.z()), D3_Point(max_.x(), c.y(), c.z()),
            D3_Point(min_.x(), c.y(), c.z()), D3_Point(c.x(), max_.y(), c.z()), D3_Point(c.x(), min_.y(), c.z())};
}

}  // namespace krv
