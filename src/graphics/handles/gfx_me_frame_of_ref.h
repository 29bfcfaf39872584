#pragma once
// The model editor's frame of reference: where the dragged point goes for
// each move mode (along an axis, in a plane, about an axis), how it snaps
// to the feature under the cursor, how the increments round it, and which
// relationship aids its handle draws while dragging. The results are kept
// on the feature manager's current feature: the target (where the dragged
// point goes), the reference (where it started) and the move's transform.
// Where no target can be found (parallel lines, a face in a planar move, a
// zero arm) a fail feature keeps the selection where the move started.
// Implemented in gfx_me_frame_of_ref.cpp, gfx_me_frame_calc.cpp and
// gfx_me_handle_menu.cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/handles/gfx_editor_handle.h"

namespace krv {

class GFX_Feature;
class GFX_SetIncrement;

// For tests: with true every drag step clears the handle's aids and draws
// them again, as before a step that would draw what they show already left
// them as they are.
void gfx_set_aids_drawn_every_step(bool on);

class GFX_ME_FrameOfRef : public GFX_FrameOfRef {
public:
    explicit GFX_ME_FrameOfRef(int32_t segment_number);
    ~GFX_ME_FrameOfRef() override;

    void nudgeLinear(double value, V3_View* view) override;
    void nudgeAngle(double value, V3_View* view) override;
    bool pickMoveMode(int32_t x, int32_t y, V3_View* view) override;
    bool startMove(const GFX_Movemode& mode, bool snapped, const D3_Point& start, const GFX_Movemode& axis_mode,
                   const D3_Vector& view_direction) override;
    void makeMove() override;
    void endMove() override;
    void quitMove() override;
    bool calcXForm(const GFX_SetIncrement& increments, const D3_Vector& view_direction) override;
    void makeHandleMenu(V3_Popup& popup) override;
    void getDragDirection(D3_Vector& direction, const GFX_Movemode* mode) const override;

    virtual bool calcXFormRotation(const GFX_SetIncrement& increments, const D3_Vector& view_direction);
    // Rounds the move from reference to target (or its angle) and makes its
    // transform; the target follows the rounding.
    virtual void calcXFormWithIncrements(const GFX_SetIncrement& increments, D3_Transform& transform,
                                         D3_Point& target, D3_Point& reference);
    virtual bool calcXFormLinear(const GFX_SetIncrement& increments, const D3_Vector& view_direction);
    virtual bool calcXFormPlanar(const GFX_SetIncrement& increments, const D3_Vector& view_direction);

    // The handle's menu for the part picked last; main items are enabled by
    // the flag (the selection can move), the handle's own items always.
    void makeHandleMenu(V3_Popup& popup, bool enabled);
    // A rotation by the angle in degrees from the move's start.
    void nudge(double value);
    // The next usable plane through the feature for a move along a line.
    void setDerivedPlane(int32_t x, int32_t y, V3_View* view);
    // The drag line or plane of a mode, through the origin at the move's
    // start, and the axis a rotation's angle is measured from.
    void dragGeometry(const GFX_Movemode& mode, D3_Vector& direction, D3_Plane& plane, D3_Vector& reference) const;
    void prepareDrag(const D3_Vector& view_direction);

    GFX_ME_Handle& meHandle() { return handle_; }
    const D3_Vector& dragDirection() const { return drag_direction_; }
    const D3_Plane& dragPlane() const { return drag_plane_; }
    const D3_Point& moveStartPoint() const { return move_start_point_; }

private:
    // The feature a move's result is stored on: the current one, or the
    // fail feature that replaced it.
    GFX_Feature* resultFeature();
    // Stores the move on the result feature; without a target the move
    // fails and keeps the reference.
    void finish(const GFX_SetIncrement& increments, bool found, D3_Point target, D3_Point reference);
    // The feature's direction, or the view's when it has none.
    D3_Vector featureDirection(const D3_Vector& view_direction) const;
    D3_Point defaultReference() const;

    // Everything a drag step's aids are drawn from: the move, the feature's
    // answers the drawings ask for, the texts' units, the handle's
    // placement, size and colours, and the ghost (where it was and the
    // move it takes).
    struct DrawnAids {
        int32_t mode = 0;
        bool show_relationship = false;
        bool show_text = false;
        bool has_feature = false;
        int32_t kind = 0;
        D3_Point start, end, base, point_a, target, reference, origin, ghost;
        D3_Vector direction, normal, feature_normal, drag_direction;
        double feature_size = 0.0, feature_plane_d = 0.0, clearance = 0.0, handle_size = 0.0;
        std::string text;
        int32_t units = 0;
        D3_Transform placement, move;
        int32_t ghost_colour = 0, aid_colour = 0, feature_aid_colour = 0, aid_style = 0;
        bool operator==(const DrawnAids&) const = default;
    };
    // What the aids show now, or nothing when the step must draw them:
    // while a trace is on (it shows each definition) or while the
    // macro-language object makes the distance texts (its methods run).
    std::optional<DrawnAids> aidsToDraw(const GFX_Feature* feature, const D3_Transform& move) const;
    // The through-feature text given when it is known.
    void drawAids(const GFX_Feature* feature, const std::string* text);

    GFX_ME_Handle handle_;
    // The aids drawn last and the handle's aid writes and open segment
    // after them.
    std::optional<DrawnAids> drawn_aids_;
    uint64_t aid_writes_ = 0;
    GFX_SegmentName open_after_ = {0, 0};
    D3_Vector drag_direction_;
    D3_Plane drag_plane_;
    // A fail feature made by a calculation, until calcXForm hands it on.
    std::unique_ptr<GFX_Feature> failed_;
};

}  // namespace krv
