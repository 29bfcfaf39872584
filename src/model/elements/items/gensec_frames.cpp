// The generic section's segment frames: mitre directions where segments
// meet, the transform of each segment's local frame onto the spine, and the
// implied bang of each arc.
#include <cmath>
#include <numbers>

#include "model/elements/items/db_curve.h"
#include "model/elements/items/db_gensec.h"
#include "model/elements/items/db_spine.h"
#include "model/elements/items/gensec_support.h"

using krv::gensec_support::line;
using krv::gensec_support::kDegrees;
using krv::gensec_support::small;
using krv::gensec_support::turned_about_x;

namespace {

// In degrees, between the reversed end tangent and the next start tangent. A path turning by 176
// degrees leaves 4 and is refused; one turning by 170 leaves 10 and passes.
inline constexpr double kSmallestFold = 5.0;

// Zero stands for "no mitre" in this code, so it has to pass through without being normalised.
D3_Vector unit_or_zero(const D3_Vector& v) { return v.isZero() ? v : v.unit(); }

// Also true when either vector is zero, which is how an absent end direction ends up without a
// mitre.
bool is_perpendicular(const D3_Vector& a, const D3_Vector& b) { return small(a.dot(b)); }

D2_Vector rotated(const D2_Vector& v, double degrees) {
    const double a = degrees / kDegrees;
    return D2_Vector(v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a));
}

}  // namespace

bool DB_Gensec::pointsCoincide(const D3_Point& a, const D3_Point& b) {
    return small(a.x() - b.x()) && small(a.y() - b.y()) && small(a.z() - b.z());
}

// Compares component by component, length included, so directions must be brought to unit length
// first.
bool DB_Gensec::vectorsEqual(const D3_Vector& a, const D3_Vector& b) {
    return small(a.x() - b.x()) && small(a.y() - b.y()) && small(a.z() - b.z());
}

// Signed angle in radians from current to next, seen along pseudo_z, in the range above -pi up to
// and including pi. A zero pseudo_z means the normal of the two vectors is used. xy_tran is an
// output too: setMitrePlanes uses it to flatten its vector into the same plane, and its inverse to
// come back.
double DB_Gensec::mySweepAngle(D3_Vector pseudo_z, D3_Vector current, D3_Vector next, D3_Transform& xy_tran) {
    const bool tracing = s_traceLevel >= 1;
    if (tracing) line("mySweepAngle [");
    if (pseudo_z.isZero()) pseudo_z = current.cross(next);
    // Parallel or opposite vectors have no cross product to give a normal, so the z axis stands
    // in.
    if (pseudo_z.isZero()) pseudo_z = D3_Vector(0.0, 0.0, 1.0);
    xy_tran.setIdentity();
    xy_tran.setZDirection(pseudo_z.unit());
    current = xy_tran.applyToVector(current);
    next = xy_tran.applyToVector(next);
    const double sweep1 = std::atan2(current.y(), current.x());
    const double sweep2 = std::atan2(next.y(), next.x());
    // Two atan2 values differ by up to two turns: a fold across the seam at
    // 180 degrees would read as almost a full turn the other way.
    double theta = sweep2 - sweep1;
    // From 170 to -170 degrees the difference is -340, which becomes 20 here.
    if (theta > std::numbers::pi) theta -= 2.0 * std::numbers::pi;
    if (theta <= -std::numbers::pi) theta += 2.0 * std::numbers::pi;
    if (tracing) {
        line(" pseudoZdir ", pseudo_z);
        line(" xy_tran ", xy_tran);
        line("  After xy_tran: segCurr ", current);
        line("  After xy_tran: segNext ", next);
        line("sweep1 ", sweep1 * kDegrees);
        line("sweep2 ", sweep2 * kDegrees);
        line("theta ", theta * kDegrees);
        line("]");
    }
    return theta;
}

// Gives each segment a start and an end direction, both pointing into the segment, with zero for a
// square end. Returns 0 on success and 1 for no segments, a null curve or a fold back; segments
// before the failing one keep the directions already set.
int32_t DB_Gensec::setMitrePlanes() {
    if (m_segmentCount == 0) return 1;
    const bool tracing = s_traceLevel >= 1;
    auto* spine = dynamic_cast<DB_Spine*>(m_spine);
    const D3_Vector drns = spine != nullptr ? spine->drns() : D3_Vector();
    const D3_Vector drne = spine != nullptr ? spine->drne() : D3_Vector();
    D3_Vector previous_end;
    for (int32_t i = 0; i < m_segmentCount; ++i) {
        DB_Curve* curve = segment(i);
        if (curve == nullptr) {
            line("!!! NULL DB_Curve");
            return 1;
        }
        D3_Vector start;
        if (i == 0) {
            start = drns;
            const D3_Vector tangent = unit_or_zero(curve->startTangent());
            // A plane normal equal to the tangent is a square cut, which the segment's end has
            // anyway.
            if (vectorsEqual(unit_or_zero(start), tangent)) {
                if (tracing) line("DRNS is actually perp; no mitre");
                start = D3_Vector();
            }
            // A normal at right angles to the tangent means the plane runs along the segment and
            // could never cut it across.
            if (is_perpendicular(unit_or_zero(start), tangent)) {
                if (tracing) line("DRNS is parallel ; suppress the mitre");
                start = D3_Vector();
            }
        } else {
            // Both sides of a joint share one plane, so the start is the previous end reversed. A
            // joint without a mitre passes on zero.
            start = -previous_end;
        }
        D3_Vector end;
        if (i == m_segmentCount - 1) {
            end = drne;
            // The tangent is reversed because end directions point back into the segment, against
            // the direction of travel.
            const D3_Vector tangent = unit_or_zero(-curve->endTangent());
            if (vectorsEqual(unit_or_zero(end), tangent)) {
                if (tracing) line("DRNE is actually perp; no mitre");
                end = D3_Vector();
            }
            if (is_perpendicular(unit_or_zero(end), tangent)) {
                if (tracing) line("DRNE is parallel; suppress the mitre");
                end = D3_Vector();
            }
        } else {
            D3_Vector a = curve->endTangent();
            const D3_Vector b = segment(i + 1) != nullptr ? segment(i + 1)->startTangent() : D3_Vector();
            if (vectorsEqual(unit_or_zero(a), unit_or_zero(b))) {
                if (tracing) line("   segCurrEnd direction == segNextStart; no mitre");
            } else {
                a = -a;
                D3_Transform xy_tran;
                // Both vectors now lead away from the joint, so theta is the inside angle: a
                // right-angled bend gives 90, and a fold straight back gives 0.
                const double theta = mySweepAngle(D3_Vector(), a, b, xy_tran);
                if (std::fabs(theta * kDegrees) < kSmallestFold) {
                    report(krv::gensec_support::kFoldBack);
                    return 1;
                }
                const D3_Vector flat = xy_tran.applyToVector(a);
                D2_Vector k(flat.x(), flat.y());
                if (tracing) line("bisector init ", k);
                // Half of theta brings the reversed tangent onto the bisector, which lies in the
                // mitre plane. The quarter turn below makes it the plane's normal. Going along +x
                // and then +y, the stored end is (-0.707, -0.707, 0) and the next start (0.707,
                // 0.707, 0).
                k = rotated(k, theta * kDegrees / 2.0);
                if (tracing) line("bisector rot by theta/2 ", k);
                // The quarter turn follows the sign of theta so that the normal points forward
                // along the path either way; the negation below then turns it back into the
                // segment.
                const double normal_rotation = theta < -1e-6 ? -90.0 : 90.0;
                k = rotated(k, normal_rotation);
                if (tracing) line("normal_rotation ", normal_rotation, " bisector rotated 90 ", k);
                end = unit_or_zero(D3_Vector(k.x(), k.y(), 0.0));
                end = -end;
                if (tracing) line("seg_end_dir reversed: ", end);
                xy_tran.invert();
                end = xy_tran.applyToVector(end);
                if (tracing) line(" seg_end_dir flipped back from XY plane ", end);
            }
        }
        curve->setSegStartDir(start);
        curve->setSegEndDir(end);
        if (tracing) {
            line(" seg_start_dir ", start);
            line(" seg_end_dir ", end);
        }
        previous_end = end;
    }
    return 0;
}

int32_t DB_Gensec::setSpineSegmentTransforms() {
    if (m_segmentCount == 0) return 1;
    const bool tracing = s_traceLevel >= 1;
    for (int32_t i = 0; i < m_segmentCount; ++i) {
        DB_Curve* curve = segment(i);
        if (curve == nullptr) {
            line("!!! NULL DB_Curve");
            return 1;
        }
        if (!curve->isDownloaded()) return 1;
        D3_Transform transform;
        bool mapped = false;
        const bool straight = curve->subtype() == DB_Curve::kStraight;
        if (straight) {
            if (tracing) {
                line(" posFrom ", D3_Point());
                line(" posTo ", curve->startPoint());
                line(" vec1To ", curve->startTangent());
                line(" vec2To ", curve->startYdir());
            }
            // Local z goes to the start tangent and local y to the start y direction, so a profile
            // drawn in local x and y stands square to the spine at its start.
            mapped = transform.setMappingByAxes(D3_Point(), curve->startPoint(), D3_Vector(0.0, 0.0, 1.0),
                                                curve->startTangent(), D3_Vector(0.0, 1.0, 0.0), curve->startYdir());
        } else {
            // The sign is dropped because the local arc turns one way only; mapping onto the real
            // start and far points carries the actual sense.
            const double sweep = std::fabs(curve->sweepAngle()) * kDegrees;
            // At 180 degrees the directions from the centre to start and end are opposite and fix
            // no plane. The through point, half the sweep or 90 degrees round, does.
            const bool use_thru = std::fabs(sweep - 180.0) <= 1e-6;
            if (tracing) line(" sweepAngle ", sweep, " useThruPt ", use_thru);
            const D3_Vector down(0.0, -1.0, 0.0);
            const D3_Point centre = curve->centre();
            const D3_Point far_point = use_thru ? curve->throughPoint() : curve->endPoint();
            mapped = transform.setMappingByAxes(D3_Point(0.0, curve->radius(), 0.0), centre, down,
                                                curve->startPoint() - centre,
                                                turned_about_x(down, use_thru ? -sweep / 2.0 : -sweep),
                                                far_point - centre);
        }
        if (!mapped) {
            line("!!! D3_Transform::map failed for spine segment ", i, straight ? " (extrusion)" : " (revolution)");
            return 1;
        }
        curve->setSegmentTransform(transform);
    }
    return 0;
}

// Needs the transforms from setSpineSegmentTransforms. A straight segment gets 0, as its mapping
// already aligns local y; an arc's mapping is fixed by its own plane, so the leftover turn about
// local z is measured here.
void DB_Gensec::setImpliedBangs() {
    const bool tracing = s_traceLevel >= 1;
    for (int32_t i = 0; i < m_segmentCount; ++i) {
        DB_Curve* curve = segment(i);
        if (curve == nullptr) {
            line("!!! NULL DB_Curve");
            return;
        }
        double bang = 0.0;
        if (curve->subtype() != DB_Curve::kStraight) {
            const D3_Vector raw = curve->segmentTransform().inverse().applyToVector(curve->startYdir());
            const D3_Vector y(small(raw.x()) ? 0.0 : raw.x(), small(raw.y()) ? 0.0 : raw.y(),
                              small(raw.z()) ? 0.0 : raw.z());
            if (tracing) line("  After to_revo_create_tran, currYdir ", y);
            D3_Transform scratch;
            bang = mySweepAngle(D3_Vector(0.0, 0.0, 1.0), D3_Vector(0.0, 1.0, 0.0), y, scratch) * kDegrees;
            if (tracing) line("  My implied_bang ", bang);
        }
        curve->setImpliedBang(bang);
    }
}
