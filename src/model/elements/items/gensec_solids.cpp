// The generic section's solids: one swept solid a segment, extension pieces
// out to its spine points and mitre planes, and the mitre cuts.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/backend/elements/db_scan.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_cc_trees.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_user_object.h"
#include "geometry/modeller/gm_output.h"
#include "model/elements/items/db_curve.h"
#include "model/elements/items/db_gensec.h"
#include "model/elements/items/db_spine.h"
#include "model/elements/items/gensec_support.h"

using krv::gensec_support::add_placed;
using krv::gensec_support::kValidProfile;
using krv::gensec_support::line;
using krv::gensec_support::point_position;
using krv::gensec_support::kDegrees;
using krv::gensec_support::small;
using krv::gensec_support::turned_about_x;

namespace {

// Builds the section's solid by sweeping the catalogue profile along its spine, curve by curve.
// do_solid_segments gets the profiles, prepares the curves, then calls makeSegmentSolid and after
// it mitreSegment for a curve whose ends differ. The first leaves widths and extension lengths in
// the curve's mitre values and the second sizes its cutting blocks from them, so the two cannot
// change places. An id of 0 means that nothing was built, and a method that gives up part way
// removes the pieces it had collected.
inline constexpr int32_t kCutOperation = 3;
// Scales the diagonal of the mitre's bounding box to the side of the square cutting block: a
// diagonal of 500 gives a side of 1100, or 550 each way from the centre.
inline constexpr double kMitreFactor = 2.2;
inline constexpr double kFarBack = 1000.0;

bool holes_shown() { return krv::ovx_scan_options().hole_mode_is_not_2; }

// Takes the library's +Z to z, its +Y to y and (0, 0, 0) to origin, so an extrusion placed with it
// runs along z. If mapped comes back false the transform must not be used; each caller tests it
// first.
D3_Transform frame_at(const D3_Point& origin, const D3_Vector& z, const D3_Vector& y, bool& mapped) {
    D3_Transform t;
    mapped = t.setMappingByAxes(D3_Point(), origin, D3_Vector(0.0, 0.0, 1.0), z, D3_Vector(0.0, 1.0, 0.0), y);
    return t;
}


}  // namespace

// Returns one id for the whole section: the solid itself for a single segment, the group for
// several. A segment that has no length or cannot be made is left out and the others stand, while
// a null curve or a failed preparation step drops everything.
int32_t DB_Gensec::do_solid_segments(const DB_Ref& section, const D3_Transform& transform) {
    const bool tracing = s_traceLevel >= 1;
    if (tracing) line("DB_Gensec::do_solid_segments ", transform);
    if (m_segmentCount == 0 || m_scan == nullptr) return 0;
    int32_t group = 0;
    if (m_segmentCount > 1) {
        group = m_scan->newCombination5();
        if (group == 0) return 0;
    }
    // Whatever the section fails on after this, the group goes with it.
    const auto fail = [&group]() {
        if (group != 0) gm_RemoveTree(group);
        return 0;
    };
    D2_Profile profile(0);
    D2_Profile top(0);
    int32_t profile_id = 0;
    int32_t top_id = 0;
    const int32_t ierr = getCatalogueInfo(section, profile, profile_id, top, top_id);
    // getCatalogueInfo removes any library profile it made before it reports failure, so only the
    // group is left to clear here.
    if (ierr != 0) {
        line("!!! getCatalogueInfo, ierr = ", ierr);
        return fail();
    }
    // The profiles are shared by the solids made of them; once the build is
    // over, one that no solid took is removed.
    const auto release_profiles = [&]() {
        for (const int32_t id : {profile_id, top_id})
            if (const GM_UserObject* object = GM_ObjectRegistry::instance().find(id);
                object != nullptr && object->isUnreferenced())
                gm_RemoveObject(id);
    };
    const int32_t mitre_error = setMitrePlanes();
    if (mitre_error != 0) {
        line("!!! setMitrePlanes, ierr = ", mitre_error);
        release_profiles();
        return fail();
    }
    if (setSpineSegmentTransforms() != 0) {
        release_profiles();
        return fail();
    }
    // makeSegmentSolid reads the curves' segment transforms and implied bangs, so both have to be
    // set before the loop starts.
    setImpliedBangs();
    // For a single segment group is 0, so the result stays 0 when that segment is skipped.
    int32_t result = group;
    for (int32_t i = 0; i < m_segmentCount; ++i) {
        if (tracing) line("Segment ", i, "...");
        DB_Curve* curve = segment(i);
        if (curve == nullptr) {
            line("!!! NULL DB_Curve");
            release_profiles();
            return fail();
        }
        if (pointsCoincide(curve->startPoint(), curve->endPoint())) {
            if (tracing) line("!!! Curve start and end are the same");
            continue;
        }
        int32_t solid = makeSegmentSolid(*curve, profile, profile_id, top, top_id);
        if (solid == 0) continue;
        // The cut may put a section around the solid and change its id, so the solid joins the
        // group only afterwards.
        mitreSegment(*curve, solid);
        if (m_segmentCount == 1) {
            result = solid;
        } else {
            add_placed(solid, D3_Transform(), group);
        }
    }
    // This waits for the last segment because all of them draw on the same two ids. A lone curved
    // segment without extensions, for example, spins a profile of its own and leaves profile_id
    // unused.
    release_profiles();
    if (s_traceLevel >= 2) {
        line(" CSG subtree for final solid: ");
        gm_OutputTreeBrief(result);
    }
    return result;
}

// Collects the swept solid and its end extensions in one combination. A straight curve gives an
// extrusion, or a ruled solid from profile to top when top_id is not 0; any other gives a
// revolution. The two ids stay the caller's to release, and a failure once the group exists takes
// the group with it.
int32_t DB_Gensec::makeSegmentSolid(DB_Curve& curve, const D2_Profile& profile, int32_t profile_id,
                                    const D2_Profile& top, int32_t top_id) {
    const bool tracing = s_traceLevel >= 1;
    const int32_t group = m_scan != nullptr ? m_scan->newCombination1() : 0;
    if (group == 0) return 0;
    const double len = curve.startPoint().distance(curve.endPoint());
    if (tracing) line("   len ", len);
    const bool tapered = top_id != 0;
    const bool straight = curve.subtype() == DB_Curve::kStraight;
    int32_t seg = 0;
    if (straight) {
        seg = tapered ? gm_CreateRuledSolid(len, profile_id, top_id) : gm_CreateExtrusion(profile_id, len);
        if (s_traceLevel >= 2) line(tapered ? " RULED segment: " : " EXTR segment: ", seg);
    } else {
        D2_Profile turned = profile;
        if (!small(curve.impliedBang())) turned.rotate(curve.impliedBang());
        const double r = curve.radius();
        // The test needs the outline after the implied turn, since that is the one to be spun. It
        // runs before a library profile is made, so only the group has to go.
        if (crossesSpinAxis(turned, r)) {
            gm_RemoveTree(group);
            return 0;
        }
        const int32_t revo_profile = gm_CreateProfile(turned);
        if (tracing) line(" revoProfId ", revo_profile);
        const int32_t validity = revo_profile != 0 ? gm_ValidateObject(revo_profile) : 0;
        if (tracing) line(" gm_ValidateObject: ", validity);
        if (revo_profile == 0 || validity != kValidProfile) {
            report(krv::gensec_support::kInvalidProfile);
            if (revo_profile != 0) gm_RemoveObject(revo_profile);
            gm_RemoveTree(group);
            return 0;
        }
        // The library gets degrees and never a negative sweep: -pi/2 radians becomes 90.
        const double sweep = std::fabs(curve.sweepAngle()) * kDegrees;
        if (tracing) line(" sweepAngle ", sweep, " pAxis ", D2_Point(0.0, r));
        seg = gm_CreateRevolution(0.0, sweep, D2_Point(0.0, r), 180.0, revo_profile);
        // release_profiles knows only the two catalogue ids, so a turned profile that no
        // revolution took has to be removed here.
        if (seg == 0) gm_RemoveObject(revo_profile);
        if (s_traceLevel >= 2) line(" REVO segment: ", seg);
    }
    if (seg == 0) {
        gm_RemoveTree(group);
        return 0;
    }
    add_placed(seg, curve.segmentTransform(), group);
    if (!holes_shown() && straight && !tapered) return group;
    const D3_Point ps = point_position(curve.startPoinsp());
    const D3_Point pe = point_position(curve.endPoinsp());
    if (tracing) {
        line(" startPoinsp: ", ps);
        line(" endPoinsp:   ", pe);
    }
    const D3_Vector s = curve.segStartDir();
    const D3_Vector e = curve.segEndDir();
    double start_width = 0.0;
    double end_width = 0.0;
    double start_extension = 0.0;
    double end_extension = 0.0;
    const auto map_failed = [&]() {
        line("!!! D3_Transform::map failed for spine segment ", " (extension)");
        gm_RemoveTree(group);
        return 0;
    };
    const D3_Point pos_start = curve.startPoint();
    const D3_Vector start_tangent = curve.startTangent();
    // An extension is needed for two separate reasons: the end is mitred, or the spine point lies
    // away from the point where the curve starts.
    if (!s.isZero() || !pointsCoincide(pos_start, ps)) {
        bool mapped = false;
        // This frame only turns the mitre normal into the profile's axes. The one that places the
        // extension is mapped below, once its length is known.
        D3_Transform t = frame_at(pos_start - start_tangent * kFarBack, start_tangent, curve.startYdir(), mapped);
        if (!mapped) return map_failed();
        double l = pointsCoincide(pos_start, ps) ? 0.0 : pos_start.distance(ps);
        if (!s.isZero()) {
            const double w = extendProfileToPlane(profile, t.inverse().applyToVector(s), D3_Vector(0.0, 0.0, -1.0),
                                                  start_width);
            start_extension = w;
            // The gap to the spine point and the reach of the mitre add up: a gap of 20 and a
            // reach of 35 give 55. The piece then starts 55 behind the curve's start and runs
            // forward to meet it.
            l += w;
        }
        t = frame_at(pos_start - start_tangent * l, start_tangent, curve.startYdir(), mapped);
        if (!mapped) return map_failed();
        if (l > 0.0) {
            const int32_t ext = gm_CreateExtrusion(profile_id, l);
            if (s_traceLevel >= 2) line(" Start-mitre extension: ", ext);
            if (ext != 0) add_placed(ext, t, group);
        }
    }
    const D3_Point pos_end = curve.endPoint();
    if (!e.isZero() || !pointsCoincide(pos_end, pe)) {
        bool mapped = false;
        const D3_Transform t = frame_at(pos_end, curve.endTangent(), curve.endYdir(), mapped);
        if (!mapped) return map_failed();
        double l = pointsCoincide(pos_end, pe) ? 0.0 : pos_end.distance(pe);
        if (!e.isZero()) {
            // At this end a tapered segment has the top outline, so both the reach and the
            // extruded piece come from it.
            const double w = extendProfileToPlane(tapered ? top : profile, t.inverse().applyToVector(e),
                                                  D3_Vector(0.0, 0.0, 1.0), end_width);
            end_extension = w;
            l += w;
        }
        if (l > 0.0) {
            const int32_t ext = gm_CreateExtrusion(tapered ? top_id : profile_id, l);
            if (s_traceLevel >= 2) line(" End-mitre extension: ", ext);
            if (ext != 0) add_placed(ext, t, group);
        }
    }
    // mitreSegment reads these four for curved segments. An end without a mitre keeps 0.0 for both
    // of its values, and makeMitreBlock refuses such a size.
    curve.setMitreValue1(start_width);
    curve.setMitreValue2(end_width);
    curve.setMitreValue3(start_extension);
    curve.setMitreValue4(end_extension);
    return group;
}

// Takes the plane through the profile's origin with normal n and gives the distance along d for
// the point. For p (0, 100), n (0, 0.6, 0.8) and d (0, 0, 1) that is 60 / 0.8 = 75. Divisors
// within the tolerance give 0.
double DB_Gensec::extendPointToPlane(const D2_Point& p, const D3_Vector& n, const D3_Vector& d) {
    if (small(n.z()) || small(d.dot(n))) return 0.0;
    return D3_Vector(p.x(), p.y(), 0.0).dot(n) / d.dot(n);
}

// Returns the longest reach any tested point needs and sets width for the cutting block. An
// outline of x ±200 and y ±100 with n (0, 0.6, 0.8) reaches 75 either way; its box of 400 by 200
// by 150 has a diagonal of about 471.7, so width is about 1038. On the early return width keeps
// the caller's value.
double DB_Gensec::extendProfileToPlane(const D2_Profile& profile, const D3_Vector& n, const D3_Vector& d,
                                       double& width) {
    // A plane holding the profile's normal meets the extension nowhere, and
    // one nearly so a kilometre away: neither gets a mitre.
    if (small(n.z())) return 0.0;
    // The x and y limits start inside out so that the first vertex sets them. z starts at 0, which
    // keeps the profile's own plane in the box.
    D3_Point low(1e10, 1e10, 0.0);
    D3_Point high(-1e10, -1e10, 0.0);
    const auto widen = [&](const D2_Point& v) {
        const double z = extendPointToPlane(v, n, d);
        low = D3_Point(std::min(low.x(), v.x()), std::min(low.y(), v.y()), std::min(low.z(), z));
        high = D3_Point(std::max(high.x(), v.x()), std::max(high.y(), v.y()), std::max(high.z(), z));
    };
    for (int i = 0; i < profile.numberOfVertices(); ++i) widen(profile.vertex(i));
    // An arc can bulge past its end vertices, so its midpoint counts too. Spans are numbered from
    // 1, vertices from 0.
    for (int i = 1; i <= profile.numberOfSpans(); ++i)
        if (!small(profile.bulge(i))) widen(profile.span(i).midPoint());
    width = kMitreFactor * low.distance(high);
    if (s_traceLevel >= 1) line("mitreWidth: ", low.distance(high));
    return std::max(std::fabs(low.z()), std::fabs(high.z()));
}

// The axis of revolution lies at y = r. A vertex beyond it is reported and stops the segment,
// while one on it is reported but still allowed.
bool DB_Gensec::crossesSpinAxis(const D2_Profile& profile, double r) const {
    const bool tracing = s_traceLevel >= 1;
    if (tracing) line("crossesSpinAxis [", " yOffset ", r);
    bool touches = false;
    for (int i = 0; i < profile.numberOfVertices(); ++i) {
        const D2_Point& v = profile.vertex(i);
        if (tracing) line("Point ", i, ": ", v);
        // The tolerance test comes first, so with r 100 a vertex at 100.0000005 touches the axis
        // and one at 100.01 crosses it.
        if (small(v.y() - r)) {
            touches = true;
        } else if (v.y() > r) {
            report(krv::gensec_support::kProfileCrossesAxis);
            return true;
        }
    }
    if (touches) report(krv::gensec_support::kProfileTouchesAxis);
    return false;
}

// Replaces solid with the id of the cut result, or leaves it as it was when neither end could be
// cut.
void DB_Gensec::mitreSegment(DB_Curve& curve, int32_t& solid) {
    if (m_scan == nullptr) return;
    const bool tracing = s_traceLevel >= 1;
    if (s_traceLevel >= 2) {
        line(" Pre-mitre CSG subtree for segment: ");
        gm_OutputTreeBrief(solid);
    }
    const D3_Vector s = curve.segStartDir();
    const D3_Vector e = curve.segEndDir();
    const D3_Point ps = point_position(curve.startPoinsp());
    const D3_Point pe = point_position(curve.endPoinsp());
    const bool straight = curve.subtype() == DB_Curve::kStraight;
    if (!straight && !holes_shown()) {
        if (tracing) line("Mitring not performed (REPRE HOLES OFF)");
        return;
    }
    // The block starts twice the extension length behind the spine point and ends on the mitre
    // plane: an extension of 50 gives a block 100 long. What lies on the far side of the plane
    // from s is cut away.
    const auto start_cut = [&](int32_t target) {
        if (straight) return m_scan->cutByPlane(ps, s, target, true);
        return makeMitreBlock(ps - s * (2.0 * curve.mitreValue(3)), s, curve.startYdir(), curve.mitreValue(1),
                              2.0 * curve.mitreValue(3), target, true);
    };
    // Starts on the plane and runs along -e, so here too the material on the side away from the
    // normal goes.
    const auto end_cut = [&](int32_t target, bool make_section) {
        if (straight) return m_scan->cutByPlane(pe, e, target, make_section);
        return makeMitreBlock(pe, -e, curve.endYdir(), curve.mitreValue(2), 2.0 * curve.mitreValue(4), target,
                              make_section);
    };
    int32_t r = 0;
    const int32_t c = start_cut(solid);
    if (c != 0) {
        if (tracing) line(" Start-mitre performed");
        // The start cut has already made the section, so the end cut joins it instead of wrapping
        // it in another.
        r = end_cut(c, false);
        if (r == 0) {
            if (tracing) line(" End-mitre not performed");
            r = c;
        } else if (tracing) {
            line(" End-mitre performed");
        }
    } else {
        r = end_cut(solid, true);
        if (tracing) line(" - Start-mitre not performed", r != 0 ? " - End-mitre performed" : " - End-mitre not performed");
    }
    if (r != 0) solid = r;
    if (s_traceLevel >= 2) {
        line(" Post-mitre CSG subtree for segment: ");
        gm_OutputTreeBrief(solid);
    }
}

// Returns the id that now holds the solid and the block, or 0 with the solid left as it was.
// make_section says whether the solid must first be wrapped in a new section or is already one.
int32_t DB_Gensec::makeMitreBlock(const D3_Point& point, const D3_Vector& direction, const D3_Vector& ydir,
                                  double width, double length, int32_t solid, bool make_section) {
    // A mitre square to the sweep has a reach of 0 and so a length of 0, and needs no block.
    if (direction.isZero() || width < 1e-6 || length < 1e-6) return 0;
    const double h = width / 2.0;
    D2_Profile square(D2_Point(-h, -h), 4);
    square.addSpan(0.0, D2_Point(-h, h));
    square.addSpan(0.0, D2_Point(h, h));
    square.addSpan(0.0, D2_Point(h, -h));
    square.close(0.0);
    square.shift(m_profileOrigin - D2_Point());
    if (!small(m_bangle)) square.rotate(m_bangle);
    if (m_mirror) square.mirrorX();
    bool mapped = false;
    const D3_Transform t = frame_at(point, direction, ydir, mapped);
    if (!mapped) return 0;
    const int32_t id = gm_CreateProfile(square);
    if (s_traceLevel >= 2) line(" gm_CreateProfile: ", id);
    if (id == 0) return 0;
    gm_ValidateObject(id);
    const int32_t block = gm_CreateExtrusion(id, length);
    if (s_traceLevel >= 2) line(" Mitre extrusion block: ", block);
    if (block == 0) {
        gm_RemoveObject(id);
        return 0;
    }
    // The section is made last, when the block exists, so that an earlier failure cannot leave the
    // solid wrapped with nothing to cut it.
    const int32_t owner = make_section ? gm_CreateSection(solid, kCutOperation, 0) : solid;
    if (owner == 0) {
        gm_RemoveTree(block);
        return 0;
    }
    add_placed(block, t, owner);
    return owner;
}
