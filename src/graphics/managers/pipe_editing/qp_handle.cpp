// The quick-routing handle's move modes, its direction arithmetic and its
// move cycle.
#include <cmath>
#include <new>

#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/views/v3_view.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

// Made in the order that gives them the ids 24 to 46, right after the
// framework's own modes (each constructor asks for those first).
struct QpMovemodeSet {
    // Members are constructed in declaration order and take their ids as they go, so inserting,
    // removing or moving one shifts the id of each mode below it. Part names are built from these
    // ids, as in pick, which finds the offset bar through QP_HandleOriginal's id.
    GFX_Movemode no_instigated{"QP_NoInstigated"};
    GFX_Movemode no_instigated_box{"QP_NoInstigatedBox"};
    GFX_Movemode active{"QP_Active"};
    GFX_Movemode inactive{"QP_Inactive"};
    GFX_Movemode inactive_base{"QP_InactiveBase"};
    GFX_Movemode direct_to_feature{"QP_DirectToFeature"};
    GFX_Movemode direct_normal_to_feature{"QP_DirectNormalToFeature"};
    GFX_Movemode handle_in_front{"QP_HandleInFront"};
    GFX_Movemode handle_behind{"QP_HandleBehind"};
    GFX_Movemode handle_original{"QP_HandleOriginal"};
    GFX_Movemode through_feature{"QP_ThroughFeature"};
    GFX_Movemode through_feature_horizontal{"QP_ThroughFeatureHorizontal"};
    GFX_Movemode through_feature_vertical{"QP_ThroughFeatureVertical"};
    GFX_Movemode through_feature_normal{"QP_ThroughFeatureNormal"};
    GFX_Movemode through_cardinal_plane{"QP_ThroughCardinalPlane"};
    GFX_Movemode extend{"QP_Extend"};
    GFX_Movemode connect{"QP_Connect"};
    GFX_Movemode connect_to{"QP_ConnectTo"};
    GFX_Movemode connect_complete{"QP_ConnectComplete"};
    GFX_Movemode complete{"QP_Complete"};
    GFX_Movemode direction{"QP_Direction"};
    GFX_Movemode_Linear routing_vector{"QP_RoutingVector"};
    GFX_Movemode_Rotation explicit_dir{"QP_ExplicitDir", GFX_Movemode::ZAxis(), GFX_Movemode::ZAxis()};

    // Never destroyed, like the framework's modes: frames held by other
    // statics may still compare against them while the process ends.
    static const QpMovemodeSet& get() {
        alignas(QpMovemodeSet) static unsigned char storage[sizeof(QpMovemodeSet)];
        // Placement new into a static buffer builds the set on the first call and registers no
        // destructor for it. The static pointer's initialisation runs once, even when several
        // threads arrive together.
        static const QpMovemodeSet* const made = ::new (storage) QpMovemodeSet;
        return *made;
    }
};

}  // namespace

// Each accessor hands out a reference into the one shared set, so its address stays valid for the
// rest of the process. The handle's mode lists rely on that when they hold plain pointers.
const GFX_Movemode& GFX_QP_Movemodes::QP_NoInstigated() { return QpMovemodeSet::get().no_instigated; }
const GFX_Movemode& GFX_QP_Movemodes::QP_NoInstigatedBox() { return QpMovemodeSet::get().no_instigated_box; }
const GFX_Movemode& GFX_QP_Movemodes::QP_Active() { return QpMovemodeSet::get().active; }
const GFX_Movemode& GFX_QP_Movemodes::QP_Inactive() { return QpMovemodeSet::get().inactive; }
const GFX_Movemode& GFX_QP_Movemodes::QP_InactiveBase() { return QpMovemodeSet::get().inactive_base; }
const GFX_Movemode& GFX_QP_Movemodes::QP_DirectToFeature() { return QpMovemodeSet::get().direct_to_feature; }
const GFX_Movemode& GFX_QP_Movemodes::QP_DirectNormalToFeature() {
    return QpMovemodeSet::get().direct_normal_to_feature;
}
const GFX_Movemode& GFX_QP_Movemodes::QP_HandleInFront() { return QpMovemodeSet::get().handle_in_front; }
const GFX_Movemode& GFX_QP_Movemodes::QP_HandleBehind() { return QpMovemodeSet::get().handle_behind; }
const GFX_Movemode& GFX_QP_Movemodes::QP_HandleOriginal() { return QpMovemodeSet::get().handle_original; }
const GFX_Movemode& GFX_QP_Movemodes::QP_ThroughFeature() { return QpMovemodeSet::get().through_feature; }
const GFX_Movemode& GFX_QP_Movemodes::QP_ThroughFeatureHorizontal() {
    return QpMovemodeSet::get().through_feature_horizontal;
}
const GFX_Movemode& GFX_QP_Movemodes::QP_ThroughFeatureVertical() {
    return QpMovemodeSet::get().through_feature_vertical;
}
const GFX_Movemode& GFX_QP_Movemodes::QP_ThroughFeatureNormal() { return QpMovemodeSet::get().through_feature_normal; }
const GFX_Movemode& GFX_QP_Movemodes::QP_ThroughCardinalPlane() { return QpMovemodeSet::get().through_cardinal_plane; }
const GFX_Movemode& GFX_QP_Movemodes::QP_Extend() { return QpMovemodeSet::get().extend; }
const GFX_Movemode& GFX_QP_Movemodes::QP_Connect() { return QpMovemodeSet::get().connect; }
const GFX_Movemode& GFX_QP_Movemodes::QP_ConnectTo() { return QpMovemodeSet::get().connect_to; }
const GFX_Movemode& GFX_QP_Movemodes::QP_ConnectComplete() { return QpMovemodeSet::get().connect_complete; }
const GFX_Movemode& GFX_QP_Movemodes::QP_Complete() { return QpMovemodeSet::get().complete; }
const GFX_Movemode& GFX_QP_Movemodes::QP_Direction() { return QpMovemodeSet::get().direction; }
const GFX_Movemode& GFX_QP_Movemodes::QP_RoutingVector() { return QpMovemodeSet::get().routing_vector; }
const GFX_Movemode& GFX_QP_Movemodes::QP_ExplicitDir() { return QpMovemodeSet::get().explicit_dir; }
// Calling get() for its side effect alone fixes the moment at which the ids are taken. A later
// call finds the set already made and changes nothing.
void GFX_QP_Movemodes::registerAll() { QpMovemodeSet::get(); }

// Gives null both when there is no interaction manager and when the current manager is of another
// kind, because the dynamic_cast then fails. Callers must test the result, as drawDirectionLabel
// does.
GFX_QP_GraphicsManager* gfx_qp_current_manager() {
    const GFX_InteractionManager* interaction = GFX_InteractionManager::instance();
    if (interaction == nullptr) return nullptr;
    return dynamic_cast<GFX_QP_GraphicsManager*>(interaction->currentManager());
}

namespace {

using QPM = GFX_QP_Movemodes;
using namespace segment_attribute;

constexpr double kQphRadiansPerDegree = 0.017453292519943295;
constexpr double kQphPi = 3.141592653589793;
constexpr int32_t kQphConePrimitiveKind = 3;

// The attribute goes to whichever segment is current, so a part has to be opened or defined
// successfully first. Without that the value would land on some other part.
void qph_set(int32_t attribute, int32_t value) { pelvane::VRG_set_attribute(attribute, value); }

// Primitive attribute 2 of the cones of the current segment.
void qph_set_cones(int32_t value) { pelvane::VRG_set_prim_attribute(kQphConePrimitiveKind, {0, 0}, 2, value); }

// True for the six signed world axes and for nothing else. startMove uses it to decide whether a
// mode fixes the handle's angles; the routing vector and the rotations keep the angles they have.
bool qph_is_axis_mode(const GFX_Movemode& m) {
    return m == GFX_Movemode::XAxis() || m == GFX_Movemode::YAxis() || m == GFX_Movemode::ZAxis() ||
           m == GFX_Movemode::XAxisNeg() || m == GFX_Movemode::YAxisNeg() || m == GFX_Movemode::ZAxisNeg();
}

}  // namespace

// Every part colour starts as the handle's own colour. axis_mode_ starts as an owned clone of
// XAxis, so startMove can dereference it on the very first move.
GFX_QP_Handle::GFX_QP_Handle(int32_t segment_number, int32_t colour)
    : GFX_Handle(segment_number, colour),
      x_colour_(colour),
      y_colour_(colour),
      z_colour_(colour),
      bend_possible_colour_(colour),
      bend_impossible_colour_(colour),
      rotation_colour_(colour),
      no_instigated_colour_(colour),
      axis_mode_(GFX_Movemode::XAxis().clone()) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::GFX_QP_Handle");
    setLightColour(kLightColour);
    setAidStyle(kAidStyle);
    GFX_MovemodeList& list = moveModeList();
    // listedMode looks ids up in this list, so a mode that is to be started by its id has to be in
    // it; otherwise the lookup falls back to NoMove.
    for (const GFX_Movemode* mode : {
             &QPM::QP_RoutingVector(), &GFX_Movemode::XAxis(), &GFX_Movemode::YAxis(), &GFX_Movemode::ZAxis(),
             &GFX_Movemode::XAxisNeg(), &GFX_Movemode::YAxisNeg(), &GFX_Movemode::ZAxisNeg(),
             &GFX_Movemode::AboutY(), &GFX_Movemode::AboutZ(), &GFX_Movemode::PtToPt(),
             &GFX_Movemode::DirectWithFeature(), &QPM::QP_HandleInFront(), &QPM::QP_HandleBehind(),
             &QPM::QP_HandleOriginal(), &QPM::QP_NoInstigated(), &QPM::QP_NoInstigatedBox(), &QPM::QP_Active(),
             &QPM::QP_Inactive(), &QPM::QP_DirectToFeature(), &QPM::QP_DirectNormalToFeature(),
             &QPM::QP_ThroughFeature(), &QPM::QP_ThroughFeatureHorizontal(), &QPM::QP_ThroughFeatureVertical(),
             &QPM::QP_ThroughFeatureNormal(), &QPM::QP_ThroughCardinalPlane(), &QPM::QP_Extend(),
             &QPM::QP_Connect(), &QPM::QP_ConnectTo(), &QPM::QP_ConnectComplete(), &QPM::QP_Complete(),
             &QPM::QP_Direction(), &QPM::QP_ExplicitDir()}) {
        list.add(*mode);
    }
    // setDirection only records a pending change. applyIncrements then commits it, leaving
    // elevation 0 and azimuth 0, which is the +X direction.
    setDirection(D3_Vector(1.0, 0.0, 0.0));
    applyIncrements();
}

GFX_QP_Handle::~GFX_QP_Handle() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::~GFX_QP_Handle");
    // The base destructor's erase is no longer this class's.
    GFX_QP_Handle::erase();
}

// ---- Direction ------------------------------------------------------------------------

D3_Vector GFX_QP_Handle::anglesToDir(double elevation, double azimuth) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::anglesToDir");
    // Elevation is measured up from the XY plane, while the formula below wants the angle down
    // from +Z, hence the 90 minus. Elevation 30 and azimuth 90 give t = 60 degrees and the vector
    // (0, 0.866, 0.5).
    const double t = (90.0 - elevation) * kQphRadiansPerDegree;
    const double f = azimuth * kQphRadiansPerDegree;
    return D3_Vector(std::cos(f) * std::sin(t), std::sin(f) * std::sin(t), std::cos(t)).unit();
}

// Inverse of anglesToDir for vectors of any usable length. Elevation comes out between -90 and 90,
// azimuth between -180 and 180.
void GFX_QP_Handle::dirToAngles(const D3_Vector& v, double& elevation, double& azimuth) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::dirToAngles");
    const double length = v.length();
    // The negated comparison also catches a NaN length, which would pass a plain "length <= 0"
    // test.
    if (!(length > 0.0) || !std::isfinite(length)) {
        // No angles for a zero or non-finite vector: level along +X.
        elevation = 0.0;
        azimuth = 0.0;
        return;
    }
    const double x = v.x();
    const double y = v.y();
    // Rounding can push the ratio slightly past 1 for a nearly vertical vector, and acos would
    // then return NaN. The clamp keeps it within acos's domain.
    const double z = std::fmax(-1.0, std::fmin(1.0, v.z() / length));
    elevation = 90.0 - std::acos(z) * 180.0 / kQphPi;
    // atan sees only the ratio y / x, so the signs must restore the quadrant. (-1, 1, 0) gives -45
    // and becomes 135; (-1, -1, 0) gives 45 and becomes -135. The x == 0 branch avoids the
    // division and gives a vertical vector azimuth 0.
    if (x != 0.0) {
        const double a = std::atan(y / x) * 180.0 / kQphPi;
        if (x < 0.0) {
            azimuth = y > 0.0 ? a + 180.0 : (y == 0.0 ? 180.0 : a - 180.0);
        } else {
            azimuth = a;
        }
    } else {
        azimuth = y > 0.0 ? 90.0 : (y == 0.0 ? 0.0 : -90.0);
    }
}

// Covers the four through-feature variants but not QP_ThroughCardinalPlane. makeGhost draws the
// routing arrow for the modes accepted here.
bool GFX_QP_Handle::isThroughFeatureMode(const GFX_Movemode& mode) {
    return mode == QPM::QP_ThroughFeatureHorizontal() || mode == QPM::QP_ThroughFeature() ||
           mode == QPM::QP_ThroughFeatureVertical() || mode == QPM::QP_ThroughFeatureNormal();
}

// Stores the new direction as a difference from the committed angles, so it stays pending until
// applyIncrements and can still be dropped by clearIncrements. A zero or non-finite vector is
// ignored and the pending direction kept; without this test dirToAngles would turn it into +X.
void GFX_QP_Handle::setDirection(const D3_Vector& v) {
    const double length = v.length();
    if (!(length > 0.0) || !std::isfinite(length)) return;
    double e = 0.0;
    double a = 0.0;
    dirToAngles(v, e, a);
    azimuth_increment_ = a - azimuth_;
    elevation_increment_ = e - elevation_;
    current_direction_known_ = false;
}

// Replaces the pending increments and does not add to them. One full turn is corrected, which
// suits sums from -540 to 540: a committed azimuth of 170 with an increment of 20 would reach 190,
// so -340 is stored and the sum is -170. Elevations beyond a pole are left for
// normalisedIncrements to fold.
void GFX_QP_Handle::setIncrements(double elevation_increment, double azimuth_increment) {
    auto wrapped = [](double base, double increment) {
        if (base + increment > 180.0) return increment - 360.0;
        if (base + increment < -180.0) return increment + 360.0;
        return increment;
    };
    elevation_increment_ = wrapped(elevation_, elevation_increment);
    azimuth_increment_ = wrapped(azimuth_, azimuth_increment);
    current_direction_known_ = false;
}

// Works out the increments that lead to the same direction with elevation within -90 to 90 and
// azimuth within -180 to 180. The results go to the output arguments; the stored increments stay
// as they were.
void GFX_QP_Handle::normalisedIncrements(double& elevation_increment, double& azimuth_increment) const {
    double e = elevation_ + elevation_increment_;
    double a = azimuth_ + azimuth_increment_;
    auto half_turn = [](double angle) { return angle > 180.0 ? angle - 180.0 : angle + 180.0; };
    // Going over a pole comes down on the far side, so the elevation is mirrored and the azimuth
    // turned by half a circle. Elevation 100 with azimuth 30 becomes elevation 80 with azimuth
    // 210, which the wrap below makes -150.
    if (e > 90.0) {
        e = 180.0 - e;
        a = half_turn(a);
    } else if (e < -90.0) {
        e = -e - 180.0;
        a = half_turn(a);
    }
    if (a > 180.0) {
        a -= 360.0;
    } else if (a < -180.0) {
        a += 360.0;
    }
    // Handed back relative to the committed angles, so that callers get the final angle by adding
    // the two.
    elevation_increment = e - elevation_;
    azimuth_increment = a - azimuth_;
}

// Commits the pending direction. Normalising comes first, since adding the raw increments could
// store an elevation beyond a pole. Afterwards direction(true) and direction(false) describe the
// same direction.
void GFX_QP_Handle::applyIncrements() {
    double de = 0.0;
    double da = 0.0;
    normalisedIncrements(de, da);
    elevation_ += de;
    azimuth_ += da;
    current_direction_known_ = false;
    clearIncrements();
}

// Dropping the increments makes direction(false) fall back to the committed angles. quitMove uses
// this to cancel a turn, applyIncrements to avoid counting one twice.
void GFX_QP_Handle::clearIncrements() {
    elevation_increment_ = 0.0;
    azimuth_increment_ = 0.0;
    current_direction_known_ = false;
}

// Elevation and azimuth have to be normalised together even though one is returned, because
// crossing a pole changes both.
double GFX_QP_Handle::currentElevation() const {
    double de = 0.0;
    double da = 0.0;
    normalisedIncrements(de, da);
    return elevation_ + de;
}

double GFX_QP_Handle::currentAzimuth() const {
    double de = 0.0;
    double da = 0.0;
    normalisedIncrements(de, da);
    return azimuth_ + da;
}

// With committed true the pending increments are ignored and the vector is computed afresh.
// Otherwise the live direction comes from a cache, so code that changes a committed angle or an
// increment must also reset current_direction_known_.
D3_Vector GFX_QP_Handle::direction(bool committed) const {
    if (committed) return anglesToDir(elevation_, azimuth_);
    // Asked several times in every drag step while the angles stay.
    if (!current_direction_known_) {
        current_direction_ = anglesToDir(currentElevation(), currentAzimuth());
        current_direction_known_ = true;
    }
    return current_direction_;
}

// Uses the azimuth alone, so the result has length 1 even when the handle points straight up or
// down. drawElevationRing depends on this to have a plane for its arcs.
D3_Vector GFX_QP_Handle::horizontalDirection(bool committed) const {
    const double f = (committed ? azimuth_ : currentAzimuth()) * kQphRadiansPerDegree;
    return D3_Vector(std::cos(f), std::sin(f), 0.0);
}

// Overwrites the committed angles directly, unlike setDirection. Pending increments are kept and
// still add to the new angles. A mode that is not one of the six axes changes nothing.
void GFX_QP_Handle::setAnglesFromAxis(const GFX_Movemode& mode) {
    struct AxisAngles {
        const GFX_Movemode& mode;
        double elevation;
        double azimuth;
    };
    // The vertical rows use azimuth 0, the same choice dirToAngles makes when x and y are both
    // zero.
    const AxisAngles table[] = {
        {GFX_Movemode::XAxis(), 0.0, 0.0},     {GFX_Movemode::YAxis(), 0.0, 90.0},
        {GFX_Movemode::ZAxis(), 90.0, 0.0},    {GFX_Movemode::XAxisNeg(), 0.0, 180.0},
        {GFX_Movemode::YAxisNeg(), 0.0, -90.0}, {GFX_Movemode::ZAxisNeg(), -90.0, 0.0},
    };
    for (const AxisAngles& row : table) {
        if (row.mode != mode) continue;
        elevation_ = row.elevation;
        azimuth_ = row.azimuth;
        current_direction_known_ = false;
        return;
    }
}

// A mode that is not an axis yields the live direction. That lets highlightMoveMode label the
// routing vector and the rotation rings with the same call as the axes.
D3_Vector GFX_QP_Handle::axisVector(const GFX_Movemode& mode) const {
    if (mode == GFX_Movemode::XAxis()) return {1.0, 0.0, 0.0};
    if (mode == GFX_Movemode::YAxis()) return {0.0, 1.0, 0.0};
    if (mode == GFX_Movemode::ZAxis()) return {0.0, 0.0, 1.0};
    if (mode == GFX_Movemode::XAxisNeg()) return {-1.0, 0.0, 0.0};
    if (mode == GFX_Movemode::YAxisNeg()) return {0.0, -1.0, 0.0};
    if (mode == GFX_Movemode::ZAxisNeg()) return {0.0, 0.0, -1.0};
    return direction(false);
}

void GFX_QP_Handle::cycleDisplayInfoType() {
    // Steps 0, 1, 2 and back to 0; an unexpected value also returns to 0.
    display_info_type_ = display_info_type_ == 0 ? 1 : (display_info_type_ == 1 ? 2 : 0);
}

// ---- Move cycle -----------------------------------------------------------------------

const GFX_Movemode& GFX_QP_Handle::listedMode(int32_t id) const {
    // An unknown id yields NoMove, so callers get a usable reference and need no null test.
    const GFX_Movemode* mode = moveModes().find(id);
    return mode != nullptr ? *mode : GFX_Movemode::NoMove();
}

// Gives the colour a part has when it is not highlighted. Both senses of an axis share one colour,
// and modes without a colour of their own, such as the routing vector, use the handle's.
// highlightMoveMode restores this colour and also derives the lighter one from it.
int32_t GFX_QP_Handle::partColour(const GFX_Movemode& mode) const {
    if (mode == GFX_Movemode::XAxis() || mode == GFX_Movemode::XAxisNeg()) return x_colour_;
    if (mode == GFX_Movemode::YAxis() || mode == GFX_Movemode::YAxisNeg()) return y_colour_;
    if (mode == GFX_Movemode::ZAxis() || mode == GFX_Movemode::ZAxisNeg()) return z_colour_;
    if (mode.isRotationLike()) return rotation_colour_;
    if (mode == QPM::QP_NoInstigated()) return no_instigated_colour_;
    return colour();
}

// Every mode may start here. startMove asks before it touches anything, so a refusal would leave
// the handle as it was.
bool GFX_QP_Handle::canStartMove(const GFX_Movemode& /*mode*/) const { return true; }

void GFX_QP_Handle::startMove(int32_t mode_id, int32_t argument) { startMove(listedMode(mode_id), argument); }

// Switches from the resting handle to its ghost: resets the part of the previous axis mode, adopts
// the new mode, empties the handle's own geometry and builds the ghost.
void GFX_QP_Handle::startMove(const GFX_Movemode& mode, int32_t argument) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::startMove");
    if (!canStartMove(mode)) return;
    // The previous mode's part gets its normal colour and plain cones back while axis_mode_ still
    // names it; after the assignment below it could no longer be found.
    if (openModePart(*axis_mode_)) {
        if (qph_is_axis_mode(*axis_mode_)) qph_set(COLOUR, partColour(*axis_mode_));
        qph_set_cones(2);
    }
    // The handle keeps its own clone, so the mode need not outlive this call on the caller's side.
    axis_mode_ = mode.clone();
    if (openModePart(mode)) {
        if (qph_is_axis_mode(mode)) {
            // An axis mode turns the committed direction onto that axis. This has to precede
            // makeGhost, whose arrow is drawn along direction(false).
            setAnglesFromAxis(mode);
            qph_set(COLOUR, colour());
        }
        qph_set_cones(2);
    }
    if (openModePart(QPM::QP_RoutingVector())) qph_set(VISIBILITY, 2);
    if (mode == GFX_Movemode::AboutY() || mode == GFX_Movemode::AboutZ()) {
        // Both rings are treated alike, whichever of the two is being turned.
        for (const GFX_Movemode* ring : {&GFX_Movemode::AboutY(), &GFX_Movemode::AboutZ()}) {
            if (openModePart(*ring)) qph_set(VISIBILITY, 2);
        }
    }
    // The parts are emptied but the main segment stays, so endMove can still give it the new
    // matrix. They are drawn again by redraw, which draw calls before endMove.
    if (geometrySegmentExists()) {
        gfx_goto_segment(partName(kGeometryPart, 0));
        gfx_clear_segment_tree();
    }
    // The ghost segment comes first because makeGhost defines its part inside it.
    makeGhostSeg();
    makeGhost(mode, argument);
}

void GFX_QP_Handle::makeMove(const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::makeMove");
    // The base moves the ghost and makes the feature aid and aid segments
    // ready, current and empty, with the aids' look.
    GFX_Handle::makeMove(transform);
    // The offset positions were drawn for the place the handle had before this step, so they are
    // emptied and not dragged along.
    removeHandlePositions();
}

void GFX_QP_Handle::endMove(const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::endMove");
    // The stored transform and the segment's matrix must agree, so both get the same value. With
    // no geometry segment the transform and the angles are still updated.
    setHandleTransform(transform);
    if (geometrySegmentExists()) {
        gfx_goto_segment(partName(kGeometryPart, 0));
        gfx_set_matrix(transform);
    }
    // Turns the direction reached during the move into the committed one, so a quitMove after this
    // has nothing left to discard.
    applyIncrements();
}

// Ends a move without accepting its rotation: pending angles are dropped before the move's
// segments are released. After endMove the increments are already zero, so only the segments go.
void GFX_QP_Handle::quitMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::quitMove");
    clearIncrements();
    releaseMoveSegments();
}

void GFX_QP_Handle::erase() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::erase");
    // The move is ended first, so that no pending angles or move segments outlast the handle's own
    // geometry.
    quitMove();
    GFX_Handle::erase();
}

// Starts from nothing: erase discards pending angles, so the handle appears with its committed
// direction. Calling draw alone would keep and commit them.
void GFX_QP_Handle::create(const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::create");
    erase();
    draw(transform);
}

bool GFX_QP_Handle::draw(const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::draw");
    // redraw goes first so that the geometry segment exists when endMove writes its matrix. It
    // also draws with the pending angles, which endMove then commits, so picture and state match.
    redraw();
    endMove(transform);
    return true;
}

void GFX_QP_Handle::redraw() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_Handle::redraw");
    // The base clears or makes the main segment with the handle's look and
    // calls drawGeometry.
    GFX_Handle::redraw();
}

void GFX_QP_Handle::setColour(int32_t c) {
    // The separately held axis, rotation and no-instigated colours are overwritten as well.
    // Colours are written into the parts when these are drawn, so a handle already on show is
    // redrawn.
    GFX_Handle::setColour(c);
    x_colour_ = c;
    y_colour_ = c;
    z_colour_ = c;
    rotation_colour_ = c;
    no_instigated_colour_ = c;
    if (geometrySegmentExists()) redraw();
}

// Tries the base's pick first and the plane-offset bar only when that finds nothing. The returned
// reference is the handle's current mode, so it should not be kept past the next change of mode.
const GFX_Movemode& GFX_QP_Handle::pick(int32_t x, int32_t y, V3_View& view) {
    const GFX_Movemode& picked = GFX_Handle::pick(x, y, view);
    if (picked != GFX_Movemode::NoMove()) return picked;
    std::unique_ptr<GFX_Movemode> next = GFX_Movemode::NoMove().clone();
    constexpr int32_t kOffsetBarTolerance = 20;
    const GFX_SegmentName bar = partName(kGeometryPart, QPM::QP_HandleOriginal().id());
    // The bar is drawn only by drawHandlePositions, so its existence is checked before it is
    // picked with a tolerance of its own.
    if (pelvane::VRG_query_exist(bar) != 0 && view.pick(x, y, kOffsetBarTolerance, bar) > 0) {
        next = QPM::QP_HandleOriginal().clone();
    }
    // Highlighting must precede setCurrentMoveMode: highlightMoveMode reads the old mode through
    // getMoveMode to restore its part, and returns at once if old and new are equal.
    if (*next != getMoveMode()) highlightMoveMode(*next);
    setCurrentMoveMode(std::move(next));
    return getMoveMode();
}

// Returns false and leaves the view's cursor alone for modes without a style here, so the caller
// can choose another.
bool GFX_QP_Handle::updateCursor(V3_View& view) {
    const GFX_Movemode& m = getMoveMode();
    int32_t style = 0;
    if (m.isRotationLike()) {
        style = 31;
    } else if (m.isLinear()) {
        style = 27;
    } else if (m == GFX_Movemode::LockMove()) {
        style = 37;
    } else if (m == QPM::QP_NoInstigated() || m == QPM::QP_HandleInFront() || m == QPM::QP_HandleBehind() ||
               m == QPM::QP_HandleOriginal()) {
        style = 29;
    } else if (m == QPM::QP_Inactive()) {
        style = 27;
    } else {
        return false;
    }
    view.setCursorStyle(style);
    return true;
}

// During a move the ghost carries the dragged position; without a ghost the stored transform gives
// it.
D3_Point GFX_QP_Handle::dragPosition() const {
    if (ghostSegmentExists()) return D3_Point() + ghostSegment()->position();
    return transform().apply(D3_Point());
}

// Reads the stored transform and not the ghost, so it can differ from dragPosition during a drag.
D3_Point GFX_QP_Handle::origin() const { return D3_Point() + transform().shift(); }

}  // namespace krv
