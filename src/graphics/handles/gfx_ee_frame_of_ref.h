#pragma once
// The equipment editor's frame of reference: it owns the mode's tripod
// handle and turns a drag of one of its parts into a move transform. The
// picked move mode fixes a drag direction and a drag plane; each cursor
// motion finds the target from the feature under the cursor (snapping to
// points, sliding onto planes through features, keeping an offset from
// them), rounds the move to the increments and leaves the result on the
// current feature, which the mode's manager reads and applies. The frame
// never changes the model.
// Implemented in gfx_ee_frame_of_ref.cpp, gfx_ee_frame_moves.cpp and
// gfx_ee_handle_menu.cpp.
#include <cstdint>
#include <string_view>
#include <vector>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "graphics/handles/gfx_editor_handle.h"
#include "graphics/handles/gfx_frame_of_ref.h"

namespace krv {

class GFX_Feature;
class GFX_SetIncrement;

// One entry of a handle menu: a resource key and a command number of the
// graphics command table, or a separator (an empty key).
struct GFX_HandleMenuEntry {
    std::string_view key;
    int32_t command = 0;
    bool operator==(const GFX_HandleMenuEntry&) const = default;
};

// The entries of the equipment editor's handle menu for the move mode: the
// top-level ones, and the pull-right's title and entries (none for a mode
// without one). The separator and cancel item that close every menu are not
// among them.
struct GFX_HandleMenuRows {
    std::vector<GFX_HandleMenuEntry> items;
    std::string_view pullright;
    std::vector<GFX_HandleMenuEntry> pullright_items;
};
GFX_HandleMenuRows gfx_ee_handle_menu_rows(const GFX_Movemode& mode);

class GFX_EE_FrameOfRef final : public GFX_FrameOfRef {
public:
    static constexpr int32_t kHandleColour = static_cast<int32_t>(0x800000ffU);

    explicit GFX_EE_FrameOfRef(int32_t segment_number);
    ~GFX_EE_FrameOfRef() override;

    // Offsets a move kept off a point, direction or edge feature; otherwise
    // puts the move there along the drag direction.
    void nudgeLinear(double distance, V3_View* view) override;
    void nudgeAngle(double degrees, V3_View* view) override;
    bool pickMoveMode(int32_t x, int32_t y, V3_View* view) override;
    // The flag measures the move from the origin at the start, unrounded.
    bool startMove(const GFX_Movemode& mode, bool from_origin, const D3_Point& start, const GFX_Movemode& axis_mode,
                   const D3_Vector& view_direction) override;
    void makeMove() override;
    void endMove() override;
    void quitMove() override;
    // With a current feature, the move to it becomes the feature's, rounded
    // to the increments unless it is measured from the origin.
    bool calcXForm(const GFX_SetIncrement& increments, const D3_Vector& view_direction) override;
    void makeHandleMenu(V3_Popup& popup) override { makeHandleMenu(popup, true); }
    void makeHandleMenu(V3_Popup& popup, bool enabled);
    void getDragDirection(D3_Vector& direction, const GFX_Movemode* mode) const override;

    // A turn to the angle about the dragged ring's axis.
    void nudge(double degrees);
    // The next usable plane through the current feature.
    void setDerivedPlane();

    // Each answers whether it handled the step; it leaves its result, or a
    // fail feature, on the current feature.
    bool rotateToFeature(const GFX_SetIncrement& increments, const D3_Vector& view_direction);
    bool moveAlongToFeature(const GFX_SetIncrement& increments, const D3_Vector& view_direction);
    bool moveInPlaneToFeature(const GFX_SetIncrement& increments, const D3_Vector& view_direction);
    // The move from the source to the target, rounded unless measured from
    // the origin; both points are moved to where the move takes them. False
    // when a rotation has no arm to turn.
    bool calcMove(const GFX_SetIncrement& increments, D3_Transform& transform, D3_Point& target, D3_Point& source);

    GFX_EE_Handle& eeHandle() { return handle_; }
    const D3_Vector& dragDirection() const { return drag_direction_; }
    const D3_Plane& dragPlane() const { return drag_plane_; }
    const D3_Point& startPoint() const { return move_start_point_; }
    bool fromOrigin() const { return snapState() != 0; }

private:
    // The drag direction, plane normal and third vector of the mode; false,
    // all unchanged, for a mode without them.
    bool dragGeometry(const GFX_Movemode& mode, D3_Vector& direction, D3_Vector& normal, D3_Vector& third) const;
    // The result of a step on the current feature, or a fail feature at
    // the start point when there is none.
    void keepResult(GFX_Feature& feature, bool found, const D3_Point& target, const D3_Point& source,
                    const D3_Transform& transform, const D3_Point& start);

    GFX_EE_Handle handle_;
    D3_Vector drag_direction_;
    D3_Plane drag_plane_;
};

}  // namespace krv
