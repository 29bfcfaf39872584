#pragma once
// GFX_PCM_Handle: the handle of the component modification mode on the
// selected run of piping components. Its pickable parts are an arrow
// towards the upstream end, one towards the downstream end and a short arc
// for turning about the pipe; it draws the ghost of the dragged part, shows
// the free pieces of the branch's legs as cylinders that can be picked to
// put the run onto another leg (the route display), and draws the feedback
// of a move or a turn. Everything is drawn in handle co-ordinates.
// The mode's own move modes take the ids 47 to 50 of the shared counter,
// right after quick routing's.
// Implemented in pcm_handle.cpp (modes, move cycle, route display),
// pcm_handle_drawing.cpp (parts, ghost, highlighting) and
// pcm_handle_feedback.cpp (the feedback drawings).
#include <cstdint>
#include <memory>
#include <string>

#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "graphics/handles/gfx_handle.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/segments/gfx_segment.h"

namespace krv {

class GFX_Feature;
class GFX_SetIncrement;
class MUVO_PipeRoute;
class V3_View;

// The component modification move modes, made together on first use right
// after quick routing's, and kept until the end of the process.
struct GFX_PCM_Movemodes {
    // Its id numbers the aid part holding the distance feedback.
    static const GFX_Movemode& PCM_DistanceFeedback();
    static const GFX_Movemode& PCM_AllowedRoute();
    static const GFX_Movemode& PCM_Arrive();
    static const GFX_Movemode& PCM_Leave();
    // Makes all of them, so that start-up fixes their ids.
    static void registerAll();
};

// The value the distance feedback shows for a measured distance: the
// distance rounded to the linear increment when that is within 0.1 of it.
double gfx_pcm_shown_distance(double measured, const GFX_SetIncrement& increment);

class GFX_PCM_Handle : public GFX_Handle {
public:
    static constexpr int32_t kRouteColour = static_cast<int32_t>(0x80ffffc8U);
    static constexpr int32_t kRouteLineAttribute = 15;
    static constexpr int32_t kRouteNameOffset = 140;
    static constexpr double kDerivedPlaneBore = 75.0;
    static constexpr int32_t kRotationAidPart = 15;
    static constexpr int32_t kLabelAidPart = 16;
    static constexpr int32_t kArriveSubSegment = 1000;
    static constexpr int32_t kLeaveSubSegment = 1001;
    static constexpr int32_t kArriveLeaveParts = 5000;

    GFX_PCM_Handle(int32_t segment_number, int32_t colour);
    ~GFX_PCM_Handle() override;

    // ---- The base handle's slots, in their order ------------------------------------
    void erase() override;
    void prelight(const GFX_Movemode& mode) override { highlightMoveMode(mode); }
    // The first argument is a mode id of the handle's list.
    void makeGhost(int32_t mode_id, int32_t argument) override;
    // The first argument is a mode id of the handle's list.
    void startMove(int32_t mode_id, int32_t argument) override;
    void endMove(const D3_Transform& transform) override;
    void quitMove() override;
    void setCursor(V3_View& view) override { updateCursor(view); }
    D3_Point origin() const override;
    void drawGeometry() override;

    // ---- Move cycle -----------------------------------------------------------------
    void startMove(const GFX_Movemode& mode, int32_t argument);
    // False, the cursor unchanged, for a mode without a cursor of its own.
    bool updateCursor(V3_View& view);
    void hideDistanceFeedback(bool hidden);

    // ---- Route display --------------------------------------------------------------
    void createRouteSeg();
    // The child of the route segment for leg i, made when missing; left open.
    void defineRouteSeg(int32_t i);
    // Not owned; the route display is drawn at once.
    void setRoute(const MUVO_PipeRoute* route);
    const MUVO_PipeRoute* route() const { return route_; }
    // False, unchanged, for an index that is no leg of the route.
    bool setCurrentSegment(int32_t index);
    int32_t currentSegment() const { return current_segment_; }
    // No leg is current.
    void clearCurrentSegment() { current_segment_ = -1; }
    void setSelectedEnds(const D3_Point& arrive, const D3_Point& leave);
    const D3_Point& arrivePoint() const { return arrive_point_; }
    const D3_Point& leavePoint() const { return leave_point_; }
    // The picked leg made current and its index; -1 for none or the current.
    int32_t pickRouteSegment(int32_t x, int32_t y, V3_View& view);
    void drawRoute();
    void highlightRoute(bool feature_picking);
    void refreshRoute();
    const GFX_SegmentName& routeSegmentName() const { return route_name_; }

    // ---- Parts, ghost and highlighting ----------------------------------------------
    void makeGhost(const GFX_Movemode& mode, int32_t argument);
    void highlightMoveMode(const GFX_Movemode& mode);
    void drawLinearPart(int32_t kind, const GFX_Movemode& mode, int32_t primitive_name, bool large,
                        bool with_shaft) const;
    void drawRotationPart(int32_t primitive_name, bool large, bool with_arc) const;
    void drawRotationArrows(int32_t primitive_name, double radius, double length) const;
    void drawArriveLeavePart(const GFX_Movemode& mode, int32_t primitive_name, bool highlighted);
    void highlightRotationParts(bool snapped) const;

    // ---- Feedback -------------------------------------------------------------------
    void drawLinearFeedback(const D3_Point& point, const D3_Point& reference, const std::string& text,
                            int32_t reference_kind, const GFX_SetIncrement& increment, const GFX_Movemode& mode,
                            bool branch_end);
    void drawPlaneFeedback(const GFX_Feature& feature, const D3_Plane& offset_plane, const D3_Vector& drag_direction,
                           double offset, const std::string& text);
    void drawDirectionFeedback(const GFX_Feature& feature, const D3_Vector& normal);
    void drawRotationFeatureFeedback(const GFX_Feature& feature, const D3_Vector& normal);
    void drawRotationRelationship(const D3_Vector& axis, const D3_Vector& from, const D3_Vector& to);

    // ---- Plain accessors ------------------------------------------------------------
    double derivedPlaneBore() const { return derived_plane_bore_; }
    void setDerivedPlaneKind(int32_t kind) { derived_plane_kind_ = kind; }
    int32_t derivedPlaneKind() const { return derived_plane_kind_; }
    int32_t routeColour() const { return route_colour_; }
    int32_t routeLineAttribute() const { return route_line_attribute_; }

private:
    // The handle's list mode with the id, else NoMove.
    const GFX_Movemode& listedMode(int32_t id) const;
    // Draws the small or large look of a mode's part into the open segment.
    void drawModePart(const GFX_Movemode& mode, bool large, bool highlighted);

    GFX_SegmentName route_name_;
    int32_t route_colour_ = kRouteColour;
    int32_t route_line_attribute_ = kRouteLineAttribute;
    int32_t current_segment_ = -1;
    std::unique_ptr<GFX_Segment> route_segment_;
    const MUVO_PipeRoute* route_ = nullptr;
    double derived_plane_bore_ = kDerivedPlaneBore;
    D3_Vector x_direction_{1.0, 0.0, 0.0};
    D3_Vector z_direction_{0.0, 0.0, 1.0};
    D3_Point arrive_point_;
    D3_Point leave_point_;
    int32_t derived_plane_kind_ = 0;
};

}  // namespace krv
