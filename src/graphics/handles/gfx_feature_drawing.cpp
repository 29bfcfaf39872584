// How the features draw themselves into the segment the feature manager
// made current: markers, arrows, edges, the pipe-connection symbol and the
// labels beside them.
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

using namespace segment_attribute;

constexpr int32_t kMarkerId = 202;
constexpr int32_t kTextId = 203;
constexpr int32_t kEdgeId = 301;
constexpr int32_t kAidTag = -2;
constexpr double kLabelShare = 0.2;

void set_attribute(int32_t attribute, int32_t value) { pelvane::VRG_set_attribute(attribute, value); }

}  // namespace

void GFX_Feature::drawFeature() const {
    if (label_.empty()) return;
    gfx_segment_text(label_, gfx_view_offset_point(position_, kLabelShare * size_), kTextId);
}

// A marker, and a white one again in a child segment of its own, so that it
// shows over the element's faces.
void GFX_VertexFeature::drawMarker() const {
    gfx_define_marker(6, position(), kMarkerId);
    GFX_SegmentName name{};
    if (pelvane::VRG_goto_segment(segment_navigation::FIRST_CHILD, name) == 0) {
        // Going nowhere, the current segment is only asked for its name.
        pelvane::VRG_get_segment(segment_navigation::CURRENT, name);
        name[1] += 1000;
        pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, name);
    }
    set_attribute(MOVING, 1);
    set_attribute(COLOUR, kGfxWhite);
    set_attribute(TAG, kAidTag);
    gfx_define_marker(7, position(), kMarkerId);
}

void GFX_PpointFeature::drawFeature() const {
    drawMarker();
    GFX_Feature::drawFeature();
}

void GFX_PipeConnectionFeature::drawMarker() const {
    if (!shown()) return;
    const double c = 0.15 * ownSize();
    const D3_Vector& d = ownDirection();
    set_attribute(MOVING, 0);
    set_attribute(COLOUR, static_cast<int32_t>(0x8055ff55U));
    set_attribute(TAG, kAidTag);
    gfx_define_cone(position() + d * (c / 2.0), -d, c / 2.0, c, kMarkerId);
    gfx_define_cylinder(position() + d * (1.125 * c), d, c / 4.0, c / 4.0, kMarkerId);
}

void GFX_PipeConnectionFeature::drawFeature() const {
    drawMarker();
    if (!shown()) return;
    const std::string bore_text = label().empty()
                                      ? gfx_resource_text("ID_PRESENTATION_BORE_EQUAL_FEATURE", {bore_})
                                      : gfx_resource_text("ID_PRESENTATION_FEATURE_BORE_EQUAL_FEATURE",
                                                          {label(), bore_});
    gfx_segment_text(bore_text, gfx_view_offset_point(position(), kLabelShare * ownSize()), kTextId);
}

void GFX_DirectionFeature::drawArrow(double length, double head_scale) const {
    set_attribute(STYLE_NUMBER, 10);
    gfx_define_arrow(3, position(), position() + ownDirection() * length, kTextId, head_scale);
    if (!solid_) set_attribute(PICKABLE, 2);
}

void GFX_DirectionFeature::drawMarker() const { drawArrow(kLabelShare * ownSize(), 0.35); }

void GFX_DirectionFeature::drawFeature() const {
    drawMarker();
    set_attribute(STYLE_NUMBER, 20);
}

void GFX_QPR_EndHandleFeature::drawMarker() const { drawArrow(ownSize() / 4.0, 0.4); }

void GFX_QPR_EndHandleFeature::drawFeature() const {
    drawMarker();
    set_attribute(STYLE_NUMBER, 20);
}

void GFX_PpointDirectionFeature::drawFeature() const {
    GFX_DirectionFeature::drawFeature();
    GFX_Feature::drawFeature();
}

void GFX_PlineDirectionFeature::drawFeature() const {
    GFX_DirectionFeature::drawFeature();
    GFX_Feature::drawFeature();
}

void GFX_EdgeFeature::drawMarker() const {
    gfx_define_line(points().front(), points().back(), kEdgeId);
    set_attribute(STYLE_NUMBER, 15);
}

void GFX_EdgeFeature::drawFeature() const {
    drawMarker();
    set_attribute(STYLE_NUMBER, 30);
    set_attribute(MOVING, 1);
}

void GFX_PlineFeature::drawFeature() const {
    GFX_EdgeFeature::drawFeature();
    GFX_Feature::drawFeature();
}

}  // namespace krv
