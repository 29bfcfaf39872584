#pragma once
// The tripod handle of the model and equipment editors: an arrow per axis
// (linear moves), a corner per co-ordinate plane (planar moves) and two
// half quarter-rings per axis (rotations), drawn at the handle's origin in
// its own axes with arm length the handle's size. A picked part's ghost
// follows the drag, and the feedback of a move (legs with distances, the
// rotation arc, the plane through a feature being aligned with) goes into
// the aid segments. The two editors' handles differ in a few names and in
// where and how the feature feedback is drawn; GFX_ME_Handle and
// GFX_EE_Handle give those differences. Geometry is drawn in the handle's
// own co-ordinates: the geometry and aid segments carry its transform.
// Implemented in gfx_editor_handle.cpp, gfx_editor_handle_geometry.cpp and
// gfx_editor_handle_feedback.cpp.
#include <cstdint>
#include <string>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "graphics/handles/gfx_handle.h"

namespace krv {

class GFX_Feature;

class GFX_EditorHandle : public GFX_Handle {
public:
    ~GFX_EditorHandle() override;

    void erase() override;
    // Called with the newly picked mode while the old one is current.
    void prelight(const GFX_Movemode& mode) override;
    // The ids of the dragged mode and of the mode it refers to (the axis of
    // an alignment).
    void makeGhost(int32_t mode_id, int32_t other_id) override;
    void startMove(int32_t mode_id, int32_t other_id) override;
    void endMove(const D3_Transform& transform) override;
    void quitMove() override;
    void setCursor(V3_View& view) override { setViewCursor(view); }
    void drawGeometry() override;

    // The cursor style of the current mode; false, the cursor unchanged, for
    // a mode without one.
    bool setViewCursor(V3_View& view) const;
    // The kind of plane the frame moves through a feature on.
    void setPlaneKind(int32_t kind) { plane_kind_ = kind; }
    int32_t planeKind() const { return plane_kind_; }

    // Feedback of a drag step, each drawn only while its segment exists.
    // Legs from the origin to the target (world), with their distances.
    void drawMoveRelationship(const GFX_Movemode& mode, const D3_Point& target);
    // The turn from one world direction to another about the axis.
    void drawRotationRelationship(const GFX_Movemode& mode, const D3_Vector& axis, const D3_Vector& from,
                                  const D3_Vector& to);
    // The plane a linear move slides onto through the feature, kept at the
    // offset, and the frame's text.
    void drawThroughFeatureRelationship(const GFX_Movemode& mode, const GFX_Feature& feature, const D3_Plane& plane,
                                        const D3_Vector& drag_direction, double offset, const std::string& text);
    // How the feature relates to the rotation that aligns with it.
    void drawAlignWithFeatureRelationship(const GFX_Movemode& mode, const GFX_Feature& feature,
                                          const D3_Vector& normal);
    // Which of a rotation ghost's cones stands out: the arm's while a
    // feature is active, else the ring's.
    void setRotationEmphasis(bool feature_active);

protected:
    // What the two editors' handles do differently.
    struct Variant {
        const char* constructor_trace;
        const char* destructor_trace;
        const char* start_move_trace;
        const char* make_ghost_trace;
        // The equipment editor names each leg and marker of the move
        // feedback apart; the model editor names them all 200.
        bool named_legs;
        // The equipment editor draws the through-feature planes in aid
        // parts, the model editor in feature-aid parts.
        bool planes_in_aid;
        // The equipment editor relates features to any move, with its own
        // names and a fixed width for the projected edge.
        bool equipment_alignment;
    };

    GFX_EditorHandle(int32_t segment_number, int32_t colour, const Variant& variant);

    // ---- The geometry family, in local co-ordinates with arm length size().
    void drawXArrow(int32_t head, int32_t name) const;
    void drawYArrow(int32_t head, int32_t name) const;
    void drawZArrow(int32_t head, int32_t name) const;
    void drawXYPlane(int32_t name) const;
    void drawYZPlane(int32_t name) const;
    void drawZXPlane(int32_t name) const;
    void drawRotationArc(const D3_Vector& p1, const D3_Vector& d1, const D3_Vector& p2, const D3_Vector& d2,
                         int32_t name) const;
    void drawYAboutXArc(int32_t name) const;
    void drawZAboutXArc(int32_t name) const;
    void drawZAboutYArc(int32_t name) const;
    void drawXAboutYArc(int32_t name) const;
    void drawXAboutZArc(int32_t name) const;
    void drawYAboutZArc(int32_t name) const;
    void drawAboutXArc(int32_t name) const;
    void drawAboutYArc(int32_t name) const;
    void drawAboutZArc(int32_t name) const;

private:
    // The drawing of a mode's part, named by the mode's id.
    void drawModePart(const GFX_Movemode& mode) const;
    void drawModeArc(const GFX_Movemode& mode, int32_t name) const;
    void drawArrowOf(const GFX_Movemode& axis, int32_t head, int32_t name) const;
    // A part's look when it is (or stops being) the picked one.
    void colourPart(const GFX_Movemode& mode, int32_t colour, int32_t cone_state) const;
    void showRotationFeedback(int32_t visibility) const;
    struct AlignmentLook;
    void drawFootRelationship(const GFX_Feature& feature, int32_t marker_name, int32_t second_name);
    void drawProjectedEdge(const GFX_Feature& feature, const D3_Vector& normal, const AlignmentLook& look);
    void drawEquipmentAlignment(const GFX_Movemode& mode, const GFX_Feature& feature, const D3_Vector& normal);
    void drawEditorAlignment(const GFX_Movemode& mode, const GFX_Feature& feature, const D3_Vector& normal);

    Variant variant_;
    int32_t plane_kind_ = 0;
};

class GFX_ME_Handle final : public GFX_EditorHandle {
public:
    GFX_ME_Handle(int32_t segment_number, int32_t colour);
};

class GFX_EE_Handle final : public GFX_EditorHandle {
public:
    GFX_EE_Handle(int32_t segment_number, int32_t colour);
};

}  // namespace krv
