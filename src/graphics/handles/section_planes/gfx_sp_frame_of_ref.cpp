/*
 * Runs a drag of the section-plane handle from start to finish and builds the handle's menus.
 * startMove records the start point, the origin and the drag geometry; calcXForm or a nudge then
 * works from these, and makeMove shows the result on the handle. The current feature of the shared
 * GFX_FeatureManager carries the move between these steps. The frame's own transform changes only
 * in endMove, so quitMove can return to it by redrawing.
 */
#include "graphics/handles/section_planes/gfx_sp_frame_of_ref.h"

#include <cmath>

#include "geometry/planar/d3_line.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/views/v3_popup.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

// In degrees; turnBy treats an angle of this size or less as no turn.
constexpr double kSPSmallestNudge = 0.001;
constexpr int32_t kSPMenuCancel = 190;
constexpr int32_t kSPMenuMoveSelectionHere = 185;
// An entry with an empty key stands for a separator, which is what makeHandleMenu tests for.
constexpr GFX_HandleMenuEntry kSPMenuSeparator{};

}  // namespace

// Looks the mode up first among the slides and then among the turns, and gives no rows for a mode
// in neither table. For XAxis the result is command 74, command 67, a separator and command 158.
std::vector<GFX_HandleMenuEntry> gfx_sp_handle_menu_rows(const GFX_Movemode& mode) {
    constexpr std::string_view kEnterValue = "ID_PRESENTATION_ENTER_VALUE_";
    constexpr std::string_view kEnterValues = "ID_PRESENTATION_ENTER_VALUES_";
    constexpr std::string_view kAlignWithFeature = "ID_PRESENTATION_ALIGN_WITH_FEATURE_";
    constexpr std::string_view kSnapToPoint = "ID_PRESENTATION_SNAP_TO_POINT_";
    constexpr int32_t kSnapToPointCommand = 158;
    const struct {
        const GFX_Movemode& mode;
        std::string_view enter;
        int32_t enter_command, align_command;
    } moves[] = {{GFX_Movemode::XAxis(), kEnterValue, 74, 67},      {GFX_Movemode::YAxis(), kEnterValue, 94, 87},
                 {GFX_Movemode::ZAxis(), kEnterValue, 113, 106},    {GFX_Movemode::PlanarXY(), kEnterValues, 129, 125},
                 {GFX_Movemode::PlanarYZ(), kEnterValues, 139, 135}, {GFX_Movemode::PlanarZX(), kEnterValues, 134, 130}};
    for (const auto& m : moves) {
        if (m.mode != mode) continue;
        return {{m.enter, m.enter_command},
                {kAlignWithFeature, m.align_command},
                kSPMenuSeparator,
                {kSnapToPoint, kSnapToPointCommand}};
    }
    const struct {
        const GFX_Movemode& mode;
        int32_t enter, orient, direction, align;
    } turns[] = {{GFX_Movemode::AboutX(), 425, 431, 434, 428},
                 {GFX_Movemode::AboutY(), 426, 432, 435, 429},
                 {GFX_Movemode::AboutZ(), 427, 433, 436, 430}};
    for (const auto& t : turns) {
        if (t.mode != mode) continue;
        return {{kEnterValue, t.enter},
                kSPMenuSeparator,
                {"ID_PRESENTATION_ORIENT_TO_POINT_", t.orient},
                {"ID_PRESENTATION_ALIGN_WITH_DIRECTION_", t.direction},
                kSPMenuSeparator,
                {"ID_PRESENTATION_ALIGN_WITH_", t.align}};
    }
    return {};
}

// The frame and its handle share one segment number. The base class gets the address of a member,
// so the handle lives exactly as long as the frame, and it is handed over in the body because the
// base is constructed before handle_.
GFX_SP_FrameOfRef::GFX_SP_FrameOfRef(int32_t segment_number)
    : GFX_FrameOfRef(segment_number), handle_(segment_number, kHandleColour) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_SP_FrameOfRef::GFX_SP_FrameOfRef");
    setHandle(&handle_);
    setMoveMode(GFX_Movemode::NoMove());
}

GFX_SP_FrameOfRef::~GFX_SP_FrameOfRef() { const MTR_Entry trace(kGfxTraceChannel, "GFX_FrameOfRef::~GFX_FrameOfRef"); }

// A size of 100 from the manager reaches the base class as 50.
void GFX_SP_FrameOfRef::setSize(double size) { GFX_FrameOfRef::setSize(size / 2.0); }

// The vectors come from the frame's current axes. For PlanarXY the direction is x + y, the normal
// z and the default line of sight x. The single-axis modes write an empty normal, since an axis
// alone fixes no plane; moveAlongToFeature builds one once it knows the feature.
bool GFX_SP_FrameOfRef::dragGeometry(const GFX_Movemode& mode, D3_Vector& direction, D3_Vector& normal,
                                     D3_Vector& third) const {
    const D3_Vector& x = xAxis();
    const D3_Vector& y = yAxis();
    const D3_Vector& z = zAxis();
    const struct {
        const GFX_Movemode& mode;
        D3_Vector direction, normal, third;
    } rows[] = {
        {GFX_Movemode::PlanarYZ(), y + z, x, y}, {GFX_Movemode::AboutX(), y, x, x},
        {GFX_Movemode::PlanarZX(), z + x, y, x}, {GFX_Movemode::AboutY(), x, y, y},
        {GFX_Movemode::PlanarXY(), x + y, z, x}, {GFX_Movemode::AboutZ(), x, z, z},
        {GFX_Movemode::XAxis(), x, {}, y},       {GFX_Movemode::YAxis(), y, {}, x},
        {GFX_Movemode::ZAxis(), z, {}, x},
    };
    for (const auto& row : rows) {
        if (row.mode != mode) continue;
        direction = row.direction;
        normal = row.normal;
        third = row.third;
        return true;
    }
    return false;
}

// Must run before the other steps of a drag, because they measure from the start point and origin
// kept here. The snap state set here is what fromOrigin reads throughout the move.
bool GFX_SP_FrameOfRef::startMove(const GFX_Movemode& mode, bool from_origin, const D3_Point& start,
                                  const GFX_Movemode& axis_mode, const D3_Vector& view_direction) {
    move_start_point_ = start;
    origin_at_move_start_ = origin();
    setSnapState(from_origin ? 1 : 0);
    // The mode has to be set before the geometry is looked up, since getMoveMode is asked for it
    // below.
    setMoveMode(mode);
    if (showStartFeedback()) handle_.startMove(mode.id(), axis_mode.id());
    D3_Vector normal = drag_plane_.normal();
    D3_Vector third;
    // A mode without geometry of its own keeps the drag direction and plane of the move before it.
    if (dragGeometry(*getMoveMode(), drag_direction_, normal, third))
        drag_plane_ = D3_Plane(normal, origin_at_move_start_);
    // A zero view direction means that the caller has no line of sight, so the mode's default
    // takes its place.
    placeDragStart(view_direction.isZero() ? third : view_direction, drag_direction_, drag_plane_);
    return true;
}

void GFX_SP_FrameOfRef::makeMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_SP_FrameOfRef::makeMove");
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    D3_Transform moved;
    features.getFeatureTransform(moved);
    // The handle is moved before the identity test, so dragging back to the start also brings the
    // handle back; only the relationship drawing is skipped then.
    handle_.makeMove(moved);
    if (moved.isIdentity()) return;
    const GFX_Feature* feature = features.currentFeature();
    const GFX_Movemode* mode = getMoveMode();
    if (feature == nullptr || mode == nullptr) return;
    const D3_Vector& normal = drag_plane_.normal();
    if (showMoveRelationship()) {
        if (mode->isRotationLike()) {
            // Both arms are taken from the origin at the start of the move, first the start of the
            // turn and then its target.
            handle_.drawRotationRelationship(*mode, normal, feature->pointB() - origin_at_move_start_,
                                             feature->pointA() - origin_at_move_start_);
        } else {
            // Shows where the origin ends up: with the origin at (10, 0, 0), B at (1, 0, 0) and A
            // at (4, 0, 0), the point drawn to is (13, 0, 0).
            handle_.drawMoveRelationship(*mode, origin_at_move_start_ + (feature->pointA() - feature->pointB()));
        }
    }
    if (showFeedbackText()) handle_.drawAlignWithFeatureRelationship(*mode, *feature, mode->isLinear() ? drag_direction_ : normal);
    handle_.setRotationEmphasis(features.hasFeature());
}

// The feature's transform is applied to a copy, and the frame takes the copy only if that
// succeeds. The handle is ended with the copy in either case.
void GFX_SP_FrameOfRef::endMove() {
    D3_Transform placed = transform();
    if (GFX_FeatureManager::instance().applyFeatureTransform(placed)) setTransform(placed);
    handle_.endMove(placed);
}

// Drops the candidate features and redraws the handle from the frame, whose transform the drag did
// not touch. The angle is cleared so that the next angular nudge does not add to the abandoned
// one.
void GFX_SP_FrameOfRef::quitMove() {
    GFX_FeatureManager::instance().clearPossibles();
    handle_.quitMove();
    drawHandle();
    setRotationAngle(0.0);
    setFeature(nullptr);
    if (const GFX_Movemode* mode = getMoveMode()) handle_.prelight(*mode);
}

void GFX_SP_FrameOfRef::nudgeLinear(double distance, V3_View* /*view*/) {
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    const GFX_Feature* feature = features.currentFeature();
    // Continuing from the last target lets repeated nudges add up; the first one starts from the
    // point where the handle was grabbed.
    const D3_Point from = feature != nullptr ? feature->pointA() : move_start_point_;
    features.setPointFeature(from + drag_direction_.unit() * distance);
}

void GFX_SP_FrameOfRef::nudgeAngle(double degrees, V3_View* /*view*/) {
    // turnBy measures from the start of the move, so the angle so far is added in: after 30
    // degrees, a nudge of 5 calls turnBy with 35.
    turnBy(GFX_FeatureManager::instance().hasCurrent() ? degrees + rotationAngle() : degrees);
}

void GFX_SP_FrameOfRef::turnBy(double degrees) {
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    D3_Transform turn;
    if (std::abs(degrees) > kSPSmallestNudge) {
        D3_Transform local;
        const GFX_Movemode* mode = getMoveMode();
        if (mode != nullptr && *mode == GFX_Movemode::AboutX()) local.rotateX(degrees);
        if (mode != nullptr && *mode == GFX_Movemode::AboutY()) local.rotateY(degrees);
        if (mode != nullptr && *mode == GFX_Movemode::AboutZ()) local.rotateZ(degrees);
        // Read from right to left: into the frame's own axes, the turn about one of them, and back
        // to the model. This makes the turn pass through the frame's origin and follow its tilted
        // axes.
        turn = transform() * local * inverse();
    }
    features.setNullFeature(turn.apply(move_start_point_));
    // Keeps the whole angle since the start of the move, not the last step; nudgeAngle and
    // getRotationText both read it.
    setRotationAngle(degrees);
}

void GFX_SP_FrameOfRef::getDragDirection(D3_Vector& direction, const GFX_Movemode* mode) const {
    direction = axisOrDrag(mode, drag_direction_);
}

// Fills the current angle into the text for the mode, and gives an empty string when there is no
// mode or none of the four matches.
std::string GFX_SP_FrameOfRef::getRotationText() const {
    // Only the plain rings and the alignment turn a section plane.
    const struct {
        const GFX_Movemode& mode;
        std::string_view key;
    } texts[] = {{GFX_Movemode::AboutX(), "ID_PRESENTATION_F_ROTATION_ABOUT_X"},
                 {GFX_Movemode::AboutY(), "ID_PRESENTATION_F_ROTATION_ABOUT_Y"},
                 {GFX_Movemode::AboutZ(), "ID_PRESENTATION_F_ROTATION_ABOUT_Z"},
                 {GFX_Movemode::AxisAlign(), "ID_PRESENTATION_F_ROTATION_ABOUT_GENERAL_AXIS"}};
    const GFX_Movemode* mode = getMoveMode();
    for (const auto& text : texts) {
        if (mode != nullptr && *mode == text.mode) return gfx_resource_text(text.key, {rotationAngle()});
    }
    return {};
}

void GFX_SP_FrameOfRef::makeHandleMenu(V3_Popup& popup) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_SP_FrameOfRef::makeHandleMenu");
    const GFX_CommandTable& table = GFX_CommandTable::instance();
    // The rows follow the handle's own move mode, not the mode stored on the frame.
    for (const GFX_HandleMenuEntry& entry : gfx_sp_handle_menu_rows(handle_.getMoveMode())) {
        if (entry.key.empty()) {
            popup.addSeparator();
        } else {
            popup.addItem(gfx_resource_text(entry.key, {}), table.find(entry.command), editCommandCallback, true);
        }
    }
    // Added even when the mode has no rows, so the menu then consists of this separator and the
    // cancel item.
    popup.addSeparator();
    popup.addItem(gfx_resource_text("ID_PRESENTATION_CANCEL", {}), table.find(kSPMenuCancel), editCommandCallback,
                  true);
}

void GFX_SP_FrameOfRef::makeFeatureMenu(V3_Popup& popup, int32_t /*tag*/) {
    const GFX_Feature* feature = GFX_FeatureManager::instance().currentFeature();
    // Without a point to move to, the popup is left untouched, with no cancel item either.
    if (feature == nullptr || !feature->isPointKind()) return;
    const GFX_CommandTable& table = GFX_CommandTable::instance();
    popup.addItem(gfx_resource_text("ID_PRESENTATION_MOVE_SELECTION_HERE", {}), table.find(kSPMenuMoveSelectionHere),
                  editCommandCallback, true);
    popup.addSeparator();
    popup.addItem(gfx_resource_text("ID_PRESENTATION_CANCEL", {}), table.find(kSPMenuCancel), editCommandCallback,
                  true);
}

}  // namespace krv
