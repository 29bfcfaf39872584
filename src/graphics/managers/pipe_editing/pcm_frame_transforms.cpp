// The drag steps of the component modification frame: the slide along the
// leg (rounded distance from the reference, clear of the components that
// stay, on the leg's axis), the jump onto another leg, the point-to-point
// move and the turn about the pipe; with the distance measurement the
// feedback and the rounding share.
#include <cmath>
#include <memory>

#include "database/kernel/control/kernel_shortcuts.h"
#include "geometry/planar/d3_line.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_pcm_frame_of_ref.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "graphics/managers/pipe_editing/muvo_pipe_segments.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "model/elements/wrappers/muvo_attr_element.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

namespace {

// Compared with the cosine between a line and a plane's normal, so a line within about 1.1 degrees
// of lying in the plane (asin 0.02) counts as grazing and gives no crossing.
constexpr double kPctGrazing = 0.02;
constexpr double kPctOnLeg = 1e-6;
constexpr double kPctNoArm = 0.001;
// In degrees, as the angle is converted before the test; a turn at or below it is treated as none.
constexpr double kPctNoAngle = 0.001;
constexpr double kPctDegreesPerRadian = 180.0 / 3.141592653589793;
constexpr double kPctRadiansPerDegree = 3.141592653589793 / 180.0;
// Shorter than this a direction or a leg has none.
constexpr double kPctNoLength = 1e-9;

D3_Transform pct_translation(const D3_Vector& v) { return D3_Transform(D3_IdentityMatrix, v); }

// Whether a drag takes what it read of the model before: not while the
// database's traces are on or the kernel's short ways off, so that those
// show every read where the drag made it.
bool pct_keeps_reads() { return db_kernel_shortcuts_taken() && !MTR_Entry::TestFlag(kDatabaseAccessFlag); }

// One infinite or NaN coordinate is enough to fail the point.
bool pct_finite(const D3_Point& p) { return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z()); }

// The foot of p on the line through a along d; false, untouched, when d
// has no length.
bool pct_foot(const D3_Point& p, const D3_Point& a, const D3_Vector& d, D3_Point& foot) {
    // The negated comparison also refuses a NaN length, which a plain "less than" test would let
    // through.
    const double length = d.length();
    if (!(length > kPctNoLength) || !std::isfinite(length)) return false;
    const D3_Vector u = d * (1.0 / length);
    // With a = (0,0,0), d = (10,0,0) and p = (3,4,0), u is (1,0,0), the dot product 3 and the foot
    // (3,0,0). The line is infinite, so the foot may lie outside the stretch from a to a + d. The
    // output is assigned last, which lets a caller pass one variable as both p and foot, as
    // setDragGeometry does.
    foot = a + u * (p - a).dot(u);
    return true;
}

// Where the line through p along d meets the plane, unless it grazes it.
bool pct_meet(const D3_Plane& plane, const D3_Point& p, const D3_Vector& d, D3_Point& at) {
    const D3_Vector n = plane.normal();
    // The zero tests come first so that unit() is not asked for the direction of a vector without
    // length.
    if (n.isZero() || d.isZero() || std::fabs(d.unit().dot(n.unit())) <= kPctGrazing) return false;
    return plane.intersect(p, d, at);
}

}  // namespace

// ---- What a drag reads of the model --------------------------------------------------

bool GFX_PCM_FrameOfRef::legFoot(const MUVO_PipeBranchSegment& leg, const D3_Point& point, D3_Point& foot) const {
    // Projects onto the infinite line through the leg's two ends, so the foot can lie past either
    // end. False means the leg has no usable length, and the callers then leave the run in place
    // or skip the distance.
    D3_Point a;
    D3_Point b;
    legEnds(leg, a, b);
    return pct_foot(point, a, b - a, foot);
}

// Clearing the leg pointers is what invalidates the stored points, since the readers compare the
// pointer before they use the values. Pointers obtained earlier from keptReads or neighboursAt
// must not be used after this call, because the records behind them may be gone.
void GFX_PCM_FrameOfRef::forgetModelReads() const {
    changes_leg_ = nullptr;
    piece_.reset();
    ends_leg_ = nullptr;
    leg_reads_.clear();
    branch_end_leg_ = nullptr;
}

// Null means "do not keep": no drag is running or reads must stay visible, and the callers then go
// straight to the leg. Legs are told apart by address, so a record holds good only while the leg
// objects stay where they are.
GFX_PCM_FrameOfRef::LegReads* GFX_PCM_FrameOfRef::keptReads(const MUVO_PipeBranchSegment& leg) const {
    if (!dragging_ || !pct_keeps_reads()) return nullptr;
    for (const auto& kept : leg_reads_) {
        if (kept->leg == &leg) return kept.get();
    }
    // Records are held by unique_ptr so that a pointer returned earlier stays valid when the
    // vector grows.
    leg_reads_.push_back(std::make_unique<LegReads>());
    leg_reads_.back()->leg = &leg;
    return leg_reads_.back().get();
}

// Asks the same question either way; during a drag with kept reads the leg's ends are handed in
// from legEnds instead of being left to the leg.
bool GFX_PCM_FrameOfRef::spanFits(const MUVO_PipeBranchSegment& leg, const D3_Point& a, const D3_Point& b) const {
    if (keptReads(leg) == nullptr) return leg.satisfyConstraints(a, b);
    D3_Point start;
    D3_Point end;
    legEnds(leg, start, end);
    return leg.satisfyConstraints(a, b, start, end);
}

bool GFX_PCM_FrameOfRef::alternativePosition(const MUVO_PipeBranchSegment& leg, const D3_Vector& direction,
                                             const D3_Point& reference, const D3_Point& a, const D3_Point& b,
                                             D3_Point& moved_a, D3_Point& moved_b) const {
    LegReads* kept = keptReads(leg);
    if (kept == nullptr) return leg.findAlternativePosition(direction, reference, a, b, moved_a, moved_b);
    // The flag, not the content, marks the read as done, so a leg that yields no tube pieces is
    // not read again at each step.
    if (!kept->tube_pieces_read) {
        leg.readTubePieces(kept->tube_pieces);
        kept->tube_pieces_read = true;
    }
    D3_Point start;
    D3_Point end;
    legEnds(leg, start, end);
    return MUVO_PipeBranchSegment::findAlternativePosition(kept->tube_pieces, start, end, direction, reference, a, b,
                                                           moved_a, moved_b);
}

// One slot, keyed by the leg's address and held until another leg is asked for or forgetModelReads
// clears it. Code that alternates between two legs therefore reads both again each time.
void GFX_PCM_FrameOfRef::legEnds(const MUVO_PipeBranchSegment& leg, D3_Point& start, D3_Point& end) const {
    if (ends_leg_ != &leg) {
        ends_start_ = leg.start();
        ends_end_ = leg.end();
        ends_leg_ = &leg;
    }
    start = ends_start_;
    end = ends_end_;
}

// The result is borrowed: piece_ owns it, and the next call may replace it. Null means there is no
// leg, or no neighbour on either side of the point.
const GFX_PCM_FrameOfRef::NeighbourPiece* GFX_PCM_FrameOfRef::neighboursAt(const D3_Point& point,
                                                                          const MUVO_PipeBranchSegment* leg) const {
    if (leg == nullptr) return nullptr;
    // The piece found last answers while the point lies well inside it;
    // near its ends the route decides again, as it would every time.
    if (piece_ != nullptr && piece_->leg == leg) {
        const D3_Vector along = piece_->to - piece_->from;
        const double length = along.length();
        // The piece is reused strictly inside a margin of one tolerance at both ends, so it must
        // be longer than two. With a tolerance of 1 and a length of 10, t must lie between 1 and
        // 9. A piece with one neighbour has from equal to to, hence length 0, and is always looked
        // up again.
        if (length > 2.0 * MUVO_PipeSegment::tolerance) {
            const D3_Vector u = along * (1.0 / length);
            const double t = (point - piece_->from).dot(u);
            const D3_Point foot = piece_->from + u * t;
            // The distance test keeps a point that has left the piece's axis from being answered
            // by it, even when its projection falls inside.
            if (t > MUVO_PipeSegment::tolerance && t < length - MUVO_PipeSegment::tolerance &&
                foot.distance(point) <= MUVO_PipeSegment::tolerance) {
                return piece_.get();
            }
        }
    }
    piece_.reset();
    LegReads* kept = keptReads(*leg);
    if (kept != nullptr) {
        piece_ = keptPiece(*kept, point);
        return piece_.get();
    }
    const MUVO_ElementList nothing;
    MUVO_Element* before = nullptr;
    MUVO_Element* after = nullptr;
    route_.findNeighbours(nothing, point, before, after, leg);
    // A leg without constraints answers with its own end wrappers.
    std::unique_ptr<MUVO_Element> upstream;
    std::unique_ptr<MUVO_Element> downstream;
    // The unique_ptrs delete what they hold. The leg's own end wrappers must therefore be copied,
    // while the elements answered for a leg with constraints are taken over as they are.
    if (leg->constraintCount() == 0) {
        if (before != nullptr) upstream.reset(before->objectCopy());
        if (after != nullptr) downstream.reset(after->objectCopy());
    } else {
        upstream.reset(before);
        downstream.reset(after);
    }
    piece_ = readPiece(leg, std::move(upstream), std::move(downstream));
    return piece_.get();
}

// Finds which two stations enclose the point and answers with the piece stored for that pair, so
// moving back and forth over a component builds its pieces once per drag.
std::shared_ptr<const GFX_PCM_FrameOfRef::NeighbourPiece> GFX_PCM_FrameOfRef::keptPiece(LegReads& kept,
                                                                                       const D3_Point& point) const {
    const MUVO_PipeBranchSegment& leg = *kept.leg;
    const MUVO_Element* before = leg.startElement();
    const MUVO_Element* after = leg.endElement();
    // A leg without constraints has a single piece, between its two end elements, and this fixed
    // key serves for it. Otherwise the key is the pair of station indices, where a negative index
    // means no station on that side.
    std::pair<int, int> key{0, 1};
    if (leg.constraintCount() != 0) {
        if (!kept.stations_read) {
            kept.stations = MUVO_PipeRoute::legStations(leg);
            kept.stations_read = true;
        }
        MUVO_PipeRoute::neighbourStations(kept.stations, point, point, key.first, key.second);
        before = key.first < 0 ? nullptr : kept.stations[static_cast<std::size_t>(key.first)].element;
        after = key.second < 0 ? nullptr : kept.stations[static_cast<std::size_t>(key.second)].element;
    }
    const auto found = kept.pieces.find(key);
    if (found != kept.pieces.end()) return found->second;
    // The piece deletes its elements, so it gets copies and leaves the leg's and the stations'
    // elements alone.
    std::unique_ptr<MUVO_Element> upstream(before != nullptr ? before->objectCopy() : nullptr);
    std::unique_ptr<MUVO_Element> downstream(after != nullptr ? after->objectCopy() : nullptr);
    std::shared_ptr<const NeighbourPiece> piece = readPiece(&leg, std::move(upstream), std::move(downstream));
    // A null piece is stored as well, so a pair without elements is found at the next lookup
    // instead of being built again.
    kept.pieces.emplace(key, piece);
    return piece;
}

// Takes ownership of both elements and reads their points and directions once, so that later steps
// work on plain values. Either element may be null, and then the fields of that side keep their
// defaults; with both null there is no piece.
std::shared_ptr<const GFX_PCM_FrameOfRef::NeighbourPiece> GFX_PCM_FrameOfRef::readPiece(
    const MUVO_PipeBranchSegment* leg, std::unique_ptr<MUVO_Element> upstream,
    std::unique_ptr<MUVO_Element> downstream) {
    if (upstream == nullptr && downstream == nullptr) return nullptr;
    auto piece = std::make_shared<NeighbourPiece>();
    piece->leg = leg;
    piece->upstream = std::move(upstream);
    piece->downstream = std::move(downstream);
    const MUVO_Element* u = piece->upstream.get();
    const MUVO_Element* d = piece->downstream.get();
    if (u != nullptr) {
        piece->upstream_leave = MUVO_PipeSegment::leavePoint(u);
        piece->upstream_leave_direction = MUVO_PipeSegment::leaveDirection(u);
        piece->upstream_position = u->getPosition();
        piece->from = piece->upstream_leave;
    }
    if (d != nullptr) {
        piece->downstream_arrive = MUVO_PipeSegment::arrivePoint(d);
        piece->downstream_arrive_direction = MUVO_PipeSegment::arriveDirection(d);
        piece->downstream_position = d->getPosition();
        piece->to = piece->downstream_arrive;
    }
    // Only a piece with both stations is kept for the next point.
    if (u == nullptr || d == nullptr) piece->to = piece->from;
    return piece;
}

// ---- The result of a step -------------------------------------------------------------

void GFX_PCM_FrameOfRef::recordResult(const D3_Point& moved, const D3_Point& start,
                                      const D3_Transform& transform) const {
    // Point A of the feature receives where the grabbed point ends up and point B where it
    // started; the transform carries the components from their place at the start of the drag.
    GFX_Feature* feature = currentFeature();
    if (feature == nullptr) return;
    // A degenerate placement never reaches the ghost or the database.
    if (!pct_finite(moved) || !pct_finite(start) || !transform.isFinite()) {
        // The failure takes the place of the result, so none of the three values is stored on the
        // feature.
        replaceWithFail();
        return;
    }
    feature->setPointA(moved);
    feature->setPointB(start);
    feature->setTransform(transform);
}

void GFX_PCM_FrameOfRef::replaceWithFail() const {
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    // The new feature is needed only for its position and is deleted at the end of the function;
    // what the manager shows is the failure wrapped from the two points. calcXForm unwraps it
    // again before the next step.
    const std::unique_ptr<GFX_Feature> fail = features.newFailFeature();
    features.wrapFailure(fail->getPosition(), move_start_point_);
}

void GFX_PCM_FrameOfRef::calcXFormLinearSigMove(const GFX_SetIncrement& /*increment*/, D3_Transform& transform,
                                                D3_Point& new_point, const D3_Point& start_point) {
    // The translation stands on the left and so acts after component_transform_, the placement
    // gathered so far. The increment is not used: a point-to-point move lands exactly on the
    // picked point.
    transform = pct_translation(new_point - start_point) * component_transform_;
}

// ---- Dispatch -------------------------------------------------------------------------

bool GFX_PCM_FrameOfRef::calcXForm(const GFX_SetIncrement& increment, const D3_Vector& view_direction) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::calcXForm");
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    // False is returned only when there is no current feature. A step that finds no result still
    // returns true and shows itself through the failure feature.
    if (!features.hasCurrent()) return false;
    // Each step starts again from the picked feature, not from the failure
    // an earlier step put in its place.
    features.unwrapCurrent();
    const GFX_Movemode& m = *getMoveMode();
    bool found = false;
    if (m == GFX_Movemode::NoMove()) {
        console_error_line("ERROR - dont want NO_MOVE");
    } else if (m == GFX_Movemode::PtToPt()) {
        D3_Point new_point = currentFeature()->getPosition();
        // Measured from the frame's origin rather than the grabbed point, so the origin itself
        // lands on the picked position.
        const D3_Point start_point = origin_at_move_start_;
        D3_Transform moved;
        calcXFormLinearSigMove(increment, moved, new_point, start_point);
        recordResult(new_point, start_point, moved);
        found = true;
    } else if (m == GFX_Movemode::XAxis() || m == GFX_Movemode::XAxisNeg()) {
        found = calcXFormLinear(increment, view_direction);
    } else if (m.isRotationLike() || m == GFX_Movemode::DirectWithFeature()) {
        found = calcXFormRotation(increment, view_direction);
    }
    if (!found) {
        replaceWithFail();
        features.highlightFeature(true);
    }
    return true;
}

// ---- Drag set-up ----------------------------------------------------------------------

void GFX_PCM_FrameOfRef::setDragGeometry(const D3_Vector& view_direction) {
    // Must run before the first step of a slide or turn, which rely on the direction, plane and
    // start point set here.
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::setDragGeometry");
    const GFX_Movemode& m = *getMoveMode();
    const D3_Point& o = origin_at_move_start_;
    D3_Vector d;
    const bool linear = m == GFX_Movemode::XAxis() || m == GFX_Movemode::XAxisNeg();
    if (m.isRotationLike() || m == GFX_Movemode::DirectWithFeature()) {
        drag_direction_ = zAxis();
        // The turn is about the frame's x axis, the normal of this plane; the z axis stored as the
        // drag direction lies in the plane and is the zero arm for an exact turn.
        move_plane_ = D3_Plane(xAxis(), o);
        d = xAxis();
    } else if (linear) {
        drag_direction_ = m == GFX_Movemode::XAxis() ? xAxis() : -xAxis();
        d = yAxis();
    } else {
        // Any other mode, point-to-point among them, leaves here with the drag state untouched.
        return;
    }
    if (!view_direction.isZero()) d = view_direction;
    const D3_Point from = move_start_point_;
    if (linear) {
        const D3_Vector& drag = drag_direction_;
        // The double cross product keeps the part of d square to the drag, giving a plane that
        // contains the drag axis and faces the viewer. With drag (1,0,0) and d (1,0,-1) the normal
        // is (0,0,-1). If d runs along the drag the normal is zero, and pct_meet refuses it.
        move_plane_ = D3_Plane(drag.cross(d).cross(drag), o);
        D3_Point on_plane = from;
        if (pct_meet(move_plane_, from, d, on_plane)) move_start_point_ = on_plane;
        // After the crossing with the plane, the grab point is dropped onto the axis through the
        // handle's origin, so that a slide starts on the axis even if the cursor picked beside it.
        pct_foot(move_start_point_, handle_.origin(), drag, move_start_point_);
    } else {
        D3_Point on_plane = from;
        if (pct_meet(move_plane_, from, d, on_plane)) move_start_point_ = on_plane;
    }
    component_transform_ = D3_Transform();
    // Reads of an earlier drag are dropped before dragging_ is set and before the measurement
    // below, which is the first to fill the records anew.
    forgetModelReads();
    dragging_ = true;
    D3_Point point;
    D3_Point reference;
    // Seeds the distance that stickyDistance holds on to, so the first small movements do not jump
    // to a rounded value.
    if (measureDistance(point, reference, distance_reference_)) {
        last_distance_ = static_cast<float>(point.distance(reference));
        last_distance_valid_ = true;
    }
}

// ---- The slide ------------------------------------------------------------------------

double GFX_PCM_FrameOfRef::stickyDistance(double measured, const GFX_SetIncrement& increment, float last_distance,
                                          bool& last_valid) {
    const double inc = increment.linearIncrement();
    // Holds the unrounded starting distance while the measurement stays in the same increment
    // step. With an increment of 50 and a last distance of 123 the base is 100, so 100 up to just
    // under 150 returns 123. The test for a positive increment also prevents a division by zero.
    if (last_valid && inc > 0.0) {
        const double base = std::trunc(static_cast<double>(last_distance) / inc) * inc;
        if (base <= measured && measured < base + inc) return last_distance;
    }
    // Once the step has been left the flag is cleared for the caller, so coming back into it gives
    // rounded values and no longer the starting distance.
    last_valid = false;
    return increment.roundToIncrement(measured);
}

// Tries a jump onto the handle's leg first. Otherwise it finds a target on the current axis,
// rounds its distance, checks the span against the leg's constraints and aligns it with the
// neighbours. False comes back only without a feature; a blocked slide is recorded as no movement.
bool GFX_PCM_FrameOfRef::calcXFormLinear(const GFX_SetIncrement& increment, const D3_Vector& view_direction) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::calcXFormLinear");
    increment_.setLinearIncrement(increment.linearIncrement());
    increment_.setAngularIncrement(increment.angularIncrement());
    increment_.setFineEnabled(increment.fineEnabled());
    GFX_Feature* feature = currentFeature();
    if (feature == nullptr) return false;
    D3_Vector v = feature->direction();
    if (v.isZero()) v = view_direction;
    D3_Transform t;
    // The anchor of the step: the placements below map p0 to p, so setting p back to p0 means no
    // further movement.
    const D3_Point p0 = exact_ ? origin_at_move_start_ : move_start_point_;
    D3_Point p = p0;
    move_plane_ = D3_Plane(drag_direction_.cross(v).cross(drag_direction_), p0);
    MUVO_PipeBranchSegment* s = route_.segmentAt(handle_.currentSegment());
    // These ends do not yet include component_transform_; it is applied together with the trial
    // movement before they are compared with the leg.
    const D3_Point arrive = selected_ends_.firstArrivePosition();
    const D3_Point leave = selected_ends_.lastLeavePosition();
    GFX_FeatureManager& features = GFX_FeatureManager::instance();

    // A cursor on another highlighted leg puts the run onto it.
    D3_Point s_start;
    D3_Point s_end;
    if (s != nullptr) legEnds(*s, s_start, s_end);
    // Taken when the manager reports no highlight and the feature lies on the finite leg. The leg
    // may also be the current one; the old and new directions are then equal, and the run is
    // placed at the cursor without rounding.
    if (!features.isHighlighted() && s != nullptr &&
        D3_Line(s_start, s_end, D3_Line::finite).isCloseTo(feature->getPosition(), kPctOnLeg)) {
        p = feature->getPosition();
        const D3_Vector d_new = (s_end - s_start).unit();
        // Without a current leg, or with one that has no direction, the old direction equals the
        // new one and the mapping turns nothing.
        D3_Vector d_old = d_new;
        if (current_branch_segment_ != nullptr) {
            D3_Point c_start;
            D3_Point c_end;
            legEnds(*current_branch_segment_, c_start, c_end);
            const D3_Vector d = (c_end - c_start).unit();
            if (!d.isZero()) d_old = d;
        }
        D3_Transform j;
        bool placed = false;
        if (!d_new.isZero() && j.setMapping(p0, p, d_old, d_new)) {
            D3_Point a = (j * component_transform_).apply(arrive);
            D3_Point l = (j * component_transform_).apply(leave);
            D3_Point a2;
            D3_Point l2;
            // A placement the leg's axis cannot take (a neighbour without
            // length) leaves the run where the drag started.
            if (spanFits(*s, a, l)) {
                // Alignment may shift p, so the mapping is computed again from the shifted point;
                // the first one served only to test the span.
                placed = alignWithLeg(a, l, *s, p) && j.setMapping(p0, p, d_old, d_new);
            } else if (alternativePosition(*s, d_new, p, a, l, a2, l2)) {
                // p moves by the same offset as the arrive end: if that goes from 100 to 130 along
                // the leg, a p at 110 goes to 140.
                p = a2 + (p - a);
                placed = alignWithLeg(a2, l2, *s, p) && j.setMapping(p0, p, d_old, d_new);
            }
            if (!placed) p = p0;
            if (placed) {
                // The drag starts afresh on the new leg: the jump is folded into
                // component_transform_, and the axis, plane, start point and origin move along.
                // They must change together, since the next step measures its translation from
                // these points. Changing the leg also makes directionChanges walk the branch
                // again.
                current_branch_segment_ = s;
                component_transform_ = j * component_transform_;
                t = component_transform_;
                drag_direction_ = d_new;
                move_plane_ = D3_Plane(d_new.cross(view_direction).cross(d_new), p);
                move_start_point_ = p;
                origin_at_move_start_ = p;
            }
        } else {
            t = component_transform_;
        }
        recordResult(p, p0, t);
        D3_Point point;
        D3_Point reference;
        D3_Point foot;
        // The held distance is taken again after the jump, as the old one belonged to the position
        // before it.
        if (measureDistance(point, reference, distance_reference_) && legFoot(*s, p, foot)) {
            last_distance_ = static_cast<float>(reference.distance(foot));
            last_distance_valid_ = true;
        }
        return true;
    }

    // The target on the current leg.
    bool target = false;
    const bool point_like = feature->isPointKind() || feature->hasDirectedKind();
    if (point_like) {
        IntersectionPlane derived(feature);
        derived.setPlaneType(planeKind());
        derived.setOffsetSide(offsetMode());
        derived.validate(origin_at_move_start_, drag_direction_, handle_.derivedPlaneBore());
        // The type is read back after validation and stored in both the frame and the handle, so
        // the next step begins with the type in force here.
        setPlaneKind(derived.getPlaneType());
        handle_.setDerivedPlaneKind(derived.getPlaneType());
        D3_Point stop;
        D3_Plane plane;
        if (derived.intersect(origin_at_move_start_, drag_direction_, handle_.derivedPlaneBore(), stop, plane)) {
            D3_Plane moved;
            D3_Point crossing = stop;
            // The crossing starts as the bare stop and is replaced by that of the plane set off by
            // the clearance; if the offset fails, the view-based target below is tried instead.
            if (offsetPlaneAlongRoute(plane, origin_at_move_start_, drag_direction_, clearance(), moved, crossing)) {
                setFeaturePlane(moved);
                p = crossing;
                target = true;
            }
        }
    }
    if (!target) {
        const D3_Plane facing(drag_direction_.cross(view_direction).cross(drag_direction_), origin_at_move_start_);
        // Follows the line of sight through the feature onto a plane that holds the drag axis. A
        // view almost in that plane gives no target, and the step then ends without changing the
        // feature.
        target = pct_meet(facing, feature->getPosition(), view_direction, p);
    }
    // Without a target the feature keeps what the last step gave it.
    if (!target) return true;

    if (current_branch_segment_ == nullptr) {
        console_output_line("ERROR: ensure that <m_currentBranchSegment> exists");
        recordResult(p, p0, pct_translation(p - p0) * component_transform_);
        return true;
    }
    // The vector from the grabbed point to the frame's origin. Distances are shown for the origin
    // while p follows the grabbed point, so it is taken off before rounding and added back
    // afterwards.
    const D3_Vector off = origin_at_move_start_ - move_start_point_;
    const D3_Vector towards = ((p + off) - handle_.currentPosition()).unit();
    // Points along the axis towards the target as seen from the handle's current position, and
    // tells the search for another place which way the run is going. A target exactly level with
    // the handle gives the negative direction.
    const D3_Vector move_direction = drag_direction_.dot(towards) > 0.0 ? drag_direction_ : -drag_direction_;
    D3_Point measured;
    D3_Point reference;
    D3_Point q;
    if (measureDistance(measured, reference, distance_reference_) && legFoot(*current_branch_segment_, p, q)) {
        // If q lies 537 from the reference and the offset is 30 long, the distance to round is
        // 507. Should rounding give 500, new_dist is 530 and p is set 530 from the reference on
        // the line towards q.
        const double dist = reference.distance(q) - off.length();
        const double shown = stickyDistance(dist, increment, last_distance_, last_distance_valid_);
        const double new_dist = shown + off.length();
        // A point-like target keeps its exact crossing and is not rounded, though the call above
        // still updates the sticky state.
        if (!point_like) p = reference - (reference - q).unit() * new_dist;
    } else if (!legFoot(*current_branch_segment_, p, q)) {
        // A leg without length takes no placement: the run stays.
        p = p0;
    }
    D3_Transform moved = pct_translation(p - p0) * component_transform_;
    D3_Point a = moved.apply(arrive);
    D3_Point l = moved.apply(leave);
    if (!spanFits(*current_branch_segment_, a, l)) {
        D3_Point a2;
        D3_Point l2;
        // When the span does not fit, the run takes the other place the leg offers; without one it
        // stays at p0. The ends are then computed again, because the alignment below must see
        // those of the final placement.
        if (alternativePosition(*current_branch_segment_, move_direction, p, a, l, a2, l2)) {
            p = a2 + (p - a);
        } else {
            p = p0;
        }
        moved = pct_translation(p - p0) * component_transform_;
        a = moved.apply(arrive);
        l = moved.apply(leave);
    }
    D3_Point aligned = p + off;
    // Alignment is done for the origin's point, so the offset is added before and removed after. A
    // neighbour without a usable direction gives no axis, and the run stays where it was.
    p = alignWithLeg(a, l, *current_branch_segment_, aligned) ? aligned - off : p0;
    recordResult(p, p0, pct_translation(p - p0) * component_transform_);
    return true;
}

// ---- Leg alignment and the distance measurement ---------------------------------------

bool GFX_PCM_FrameOfRef::alignWithLeg(const D3_Point& arrive, const D3_Point& leave,
                                      const MUVO_PipeBranchSegment& segment, D3_Point& point) const {
    // Shifts the point so that one end of the run falls on its neighbour's axis. On a leg before
    // the bound one the arrive end is matched to the upstream neighbour, otherwise the leave end
    // to the downstream one. An arrive end at (100,2,0) beside an axis along x through the origin
    // gives a shift of (0,-2,0). With no neighbour on that side the point is kept and the result
    // is true.
    const NeighbourPiece* around = neighboursAt(point, &segment);
    if (around == nullptr) return true;
    D3_Point foot;
    D3_Vector shift;
    const bool upstream_leg = bound_branch_segment_ != nullptr && segment.index() < bound_branch_segment_->index();
    if (upstream_leg) {
        if (around->upstream == nullptr) return true;
        if (!pct_foot(arrive, around->upstream_leave, around->upstream_leave_direction, foot)) return false;
        shift = foot - arrive;
    } else {
        if (around->downstream == nullptr) return true;
        if (!pct_foot(leave, around->downstream_arrive, around->downstream_arrive_direction, foot)) return false;
        shift = foot - leave;
    }
    point = point + shift;
    return true;
}

void GFX_PCM_FrameOfRef::directionChanges(D3_Point& upstream, D3_Point& downstream) const {
    // Both walks along the branch are done once per current leg. Without a current leg the
    // condition holds at every call, and both points come back as defaults.
    if (changes_leg_ != current_branch_segment_ || changes_leg_ == nullptr) {
        const std::unique_ptr<MUVO_Element> up = findDirectionChange(GFX_Movemode::XAxis());
        const std::unique_ptr<MUVO_Element> down = findDirectionChange(GFX_Movemode::XAxisNeg());
        upstream_change_ = up != nullptr ? up->getPosition() : D3_Point();
        downstream_change_ = down != nullptr ? down->getPosition() : D3_Point();
        changes_leg_ = current_branch_segment_;
    }
    upstream = upstream_change_;
    downstream = downstream_change_;
}

bool GFX_PCM_FrameOfRef::measureDistance(D3_Point& point, D3_Point& reference, int32_t kind) const {
    // Both outputs may already be overwritten when false is returned, so they count only after
    // true.
    point = handle_.currentPosition();
    const NeighbourPiece* around = neighboursAt(point, current_branch_segment_);
    if (around == nullptr) return false;
    const bool u = around->upstream != nullptr;
    const bool d = around->downstream != nullptr;
    D3_Point a_up;
    D3_Point a_down;
    directionChanges(a_up, a_down);
    // The direction changes are the starting values, and a neighbour replaces them where the kind
    // asks for it. An unlisted kind, or a side without a neighbour, therefore measures from the
    // direction change.
    if (kind == kFromOrigin) {
        if (u) a_up = around->upstream_position;
        if (d) a_down = around->downstream_position;
    } else if (kind == kFromArriveLeave) {
        if (u) a_up = around->upstream_leave;
        if (d) a_down = around->downstream_arrive;
    }
    D3_Point foot = point;
    if (getMoveMode() != nullptr && *getMoveMode() == GFX_Movemode::XAxisNeg()) {
        reference = a_down;
        // The point is projected onto the axis through the reference, so the distance the callers
        // take is measured along the pipe and not slantwise.
        if (d && !pct_foot(point, a_down, around->downstream_arrive_direction, foot)) return false;
    } else {
        reference = a_up;
        if (u && !pct_foot(point, a_up, around->upstream_leave_direction, foot)) return false;
    }
    point = foot;
    return true;
}

// Walks outward from the leg's start or end element and returns the first element at which the
// straight run stops: one that is no pipe component, an elbow, a tube that is not orthogonal, or
// the last one of the branch. The caller owns the result.
std::unique_ptr<MUVO_Element> GFX_PCM_FrameOfRef::findDirectionChange(const GFX_Movemode& mode) const {
    if (current_branch_segment_ == nullptr) return nullptr;
    const bool upstream = mode != GFX_Movemode::XAxisNeg();
    const MUVO_PipeBranchSegment& leg = *current_branch_segment_;
    const MUVO_Element* from = upstream ? leg.startElement() : leg.endElement();
    if (from == nullptr) return nullptr;
    // A copy, because the walk replaces and deletes the element it holds, and the leg's own must
    // survive.
    std::unique_ptr<MUVO_Element> at(from->objectCopy());
    // Bounded by the branch's members, so that a member list that changes
    // under the walk cannot keep it going.
    for (int guard = 0; at != nullptr && guard < 100000; ++guard) {
        const auto* component = dynamic_cast<const MUVO_PipeElement*>(at.get());
        if (component == nullptr || component->behavesAsElbow()) return at;
        const auto* tube = dynamic_cast<const MUVO_TubiElement*>(at.get());
        if (tube != nullptr && !tube->isOrthogonal()) return at;
        std::unique_ptr<MUVO_Element> next(upstream ? at->prevElement() : at->nextElement());
        if (next == nullptr) return at;
        at = std::move(next);
    }
    return at;
}

bool GFX_PCM_FrameOfRef::isBranchEndReference(const GFX_Movemode& mode) const {
    const auto read = [&] {
        const std::unique_ptr<MUVO_Element> at = findDirectionChange(mode);
        return dynamic_cast<const MUVO_AttrElement*>(at.get()) != nullptr;
    };
    if (current_branch_segment_ == nullptr || keptReads(*current_branch_segment_) == nullptr) return read();
    // A change of leg puts both answers back to -1, not yet known; 0 and 1 stand for no and yes.
    // The two sides are filled separately, so asking about one does not walk the other.
    if (branch_end_leg_ != current_branch_segment_) {
        branch_end_leg_ = current_branch_segment_;
        branch_end_upstream_ = -1;
        branch_end_downstream_ = -1;
    }
    int& known = mode != GFX_Movemode::XAxisNeg() ? branch_end_upstream_ : branch_end_downstream_;
    if (known < 0) known = read() ? 1 : 0;
    return known == 1;
}

// ---- The turn -------------------------------------------------------------------------

bool GFX_PCM_FrameOfRef::calcXFormRotation(const GFX_SetIncrement& increment, const D3_Vector& view_direction) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::calcXFormRotation");
    increment_.setLinearIncrement(increment.linearIncrement());
    increment_.setAngularIncrement(increment.angularIncrement());
    increment_.setFineEnabled(increment.fineEnabled());
    GFX_Feature* feature = currentFeature();
    if (feature == nullptr) return false;
    D3_Vector v = feature->direction();
    if (v.isZero()) v = view_direction;
    const D3_Vector n = move_plane_.normal();
    const D3_Point& o = origin_at_move_start_;
    // The arm the angle is counted from: the fixed drag direction in exact mode, otherwise the
    // line from the origin to the grabbed point.
    const D3_Vector ref = exact_ ? drag_direction_ : move_start_point_ - o;
    D3_Vector w;
    const int32_t kind = feature->kind();
    if (feature->hasDirectedKind() || feature->isLineKind() || kind == feature_kind::PPOINT) {
        // Removes the part of v along the axis, leaving the arm in the turning plane: n = (1,0,0)
        // and v = (1,2,0) give (0,2,0).
        w = n.cross(v.cross(n));
    } else if (feature->isPointKind()) {
        w = n.cross((feature->getPosition() - o).cross(n));
    } else {
        D3_Point crossing;
        // When the line of sight grazes the plane w stays zero, and the test below turns the step
        // into a failure.
        if (pct_meet(move_plane_, feature->getPosition(), view_direction, crossing)) w = crossing - o;
    }
    if (!(w.length() > kPctNoArm)) return false;
    // Both points are put on one circle around the origin, so the cursor's distance from the axis
    // has no effect on the turn, only its direction.
    const double radius = (move_start_point_ - o).length();
    D3_Point start_point = o + ref.unit() * radius;
    D3_Point new_point = o + w.unit() * radius;
    D3_Transform turned;
    calcXFormRotationSigMove(increment, turned, new_point, start_point);
    recordResult(new_point, start_point, turned);
    return true;
}

void GFX_PCM_FrameOfRef::calcXFormRotationSigMove(const GFX_SetIncrement& increment, D3_Transform& transform,
                                                  D3_Point& new_point, D3_Point& start_point) {
    const D3_Point& o = origin_at_move_start_;
    const D3_Vector n = move_plane_.normal().unit();
    const D3_Vector u = (start_point - o).unit();
    const D3_Vector w = (new_point - o).unit();
    double cosine = u.dot(w);
    double sine = u.cross(w).length();
    double angle = u.angle(w) * kPctDegreesPerRadian;
    // The angle between two vectors carries no sign, so it is taken from the side of the normal.
    // With n = (0,0,1), u = (1,0,0) and w = (0,-1,0) the cross product is (0,0,-1), and 90 degrees
    // becomes -90 with sine -1.
    if (n.dot(u.cross(w)) < 0.0) {
        angle = -angle;
        sine = -sine;
    }
    if (!exact_) {
        // Sine and cosine must be taken again from the rounded angle, or the matrix would turn by
        // the measured angle while the rounded one is reported.
        angle = increment.roundToAngle(angle);
        cosine = std::cos(angle * kPctRadiansPerDegree);
        sine = std::sin(angle * kPctRadiansPerDegree);
    }
    const D3_Vector r_start = start_point - o;
    // The start arm is snapped to the nearest axis of the frame, with its length kept. Both the
    // start and the new point are built from the snapped arm, so the two stay apart by exactly the
    // angle applied.
    const D3_Vector local_axis = inverse().applyToVector(r_start).nearestAxis();
    const D3_Vector r = rotation() * local_axis * r_start.length();
    start_point = o + r;
    if (std::fabs(angle) > kPctNoAngle) {
        setRotationAngle(angle);
        const D3_Transform rot = gfx_axis_rotation(n, sine, cosine);
        const D3_Vector h = origin().asVector();
        // Moves the frame's origin to zero, turns, and moves back, which keeps that origin in
        // place. The turn is applied after whatever the transform already holds; calcXFormRotation
        // hands in a fresh one.
        transform = pct_translation(h) * rot * pct_translation(-h) * transform;
        new_point = o + rot.applyToVector(r);
    } else {
        // The angle is set to zero explicitly so that a value from an earlier step does not
        // remain; the transform is left as it was passed in.
        setRotationAngle(0.0);
        new_point = start_point;
    }
}

}  // namespace krv
