/*
 * Holds one spine segment, as a straight or an arc, and draws it as modelling-library curves. The
 * data comes from download, which reads the segment's element, or from one of the two synthesize
 * calls, which work it out or take it as given; each sets m_downloaded on success. Before that
 * draw_me refuses to draw, while the readers only print a warning and answer what is held. The
 * spine points are kept as bare pointers that draw_me follows later, so they must still exist when
 * the segment is drawn.
 */
#include "model/elements/items/db_curve.h"

#include <cmath>
#include <sstream>
#include <string>

#include "geometry/backend/access/catalogue_section_access.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "model/elements/items/db_spine.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"

namespace ea = krv::element_access;

namespace {

inline constexpr int kCurveTraceFlag = 31;
inline constexpr int kCurveTraceDetail = 2;
inline constexpr double kShortestPiece = 1e-6;
inline constexpr int32_t kSpineModule = 73;
inline constexpr int32_t kDirectionsUnreadable = 37;

// One trace line: the label and the value.
template <typename Value>
void trace(std::string_view label, const Value& value) {
    std::ostringstream line;
    line << label << value;
    krv::console_output_line(line.str());
}

// A missing spine point gives a default point or reference here, so the callers need no null test
// of their own.
D3_Point position_of(const DB_Poinsp* point) { return point != nullptr ? point->position() : D3_Point(); }
DB_Ref reference_of(const DB_Poinsp* point) { return point != nullptr ? point->reference() : DB_Ref(); }

}  // namespace

DB_Curve::DB_Curve(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {
    const MTR_Entry entry("DB_Curve::DB_Curve");
    // The level is static, so making one item also changes what the existing ones trace.
    s_traceLevel = MTR_Entry::GetTraceFlag(kCurveTraceFlag);
}

// A segment adds nothing to the solid model: these three overrides answer 0, and its curves come
// from draw_me instead.
int32_t DB_Curve::DB_makeCSG(D3_Transform& /*transform*/) { return 0; }
int32_t DB_Curve::buildGeometry(D3_Transform& /*transform*/, int32_t /*negative*/) { return 0; }
int32_t DB_Curve::buildGeometrySet(const DB_Ref& /*source*/, int32_t /*negative*/, D3_Transform& /*transform*/) {
    return 0;
}

// The array holds the start Y, end Y, start tangent and end tangent, in that order. The members
// change only when the error word is 0, so after a failure they keep their earlier values.
int32_t DB_Curve::readSegmentDirections(const DB_Ref& point, bool tangents) {
    std::array<D3_Vector, 4> directions{};
    const int32_t error = ea::spine_directions(point, directions);
    if (error == 0) {
        m_startYdir = directions[0];
        m_endYdir = directions[1];
        if (tangents) {
            m_startTangent = directions[2];
            m_endTangent = directions[3];
        }
    }
    if (s_traceLevel != 0) {
        trace(" m_startYdir ", m_startYdir);
        trace(" m_endYdir ", m_endYdir);
        trace(" m_startTangent ", m_startTangent);
        trace(" m_endTangent ", m_endTangent);
        trace(" getSpineSegmentDirs ierr ", error);
    } else if (error != 0) {
        // The trace shows the error word instead.
        ea::message(kSpineModule, kDirectionsUnreadable);
    }
    return error;
}

void DB_Curve::tracePoints() const {
    trace(" subtype ", m_subtype);
    trace(" posCentre ", m_posCentre);
    trace(" posStart ", m_posStart);
    trace(" posThru ", m_posThru);
    trace(" posEnd ", m_posEnd);
    trace(" bulge ", m_bulge);
}

int32_t DB_Curve::download(DB_Poinsp* start, DB_Poinsp* end) {
    const bool tracing = s_traceLevel != 0;
    if (tracing) krv::console_output_line("DB_Curve::download [");
    const DB_Ref point = reference_of(start);
    if (tracing && s_traceLevel >= kCurveTraceDetail) trace(" poinsp_ref ", point);
    ea::SpineSegmentGeometry segment;
    const int32_t geometry_error = ea::generic_section_data(point, segment);
    // With these two codes the members keep what they held; with any other code the segment's
    // values are copied. The geometry code does not decide the return value, which depends on the
    // directions alone.
    if (geometry_error != krv::kPlineUnsuitableElement && geometry_error != krv::kPlineDataMissing) {
        m_subtype = segment.subtype;
        m_posCentre = segment.centre;
        m_posStart = segment.start;
        m_posThru = segment.through;
        m_posEnd = segment.end;
        m_bulge = segment.bulge;
        m_radius = segment.radius;
    }
    // For a straight, the ends are taken from the spine points themselves and replace those just
    // read.
    if (m_subtype == kStraight) {
        if (tracing) krv::console_output_line("  Curve collapses to a LINE");
        m_posStart = position_of(start);
        m_posEnd = position_of(end);
    }
    if (tracing) {
        tracePoints();
        trace(" radius ", m_radius);
        trace(" getSpineSegmentGeometry ierr ", geometry_error);
    }
    // Returning here leaves the spine points and m_downloaded unset, so a new item still counts as
    // having no data.
    if (readSegmentDirections(point, true) != 0) return 1;
    m_startPoinsp = start;
    m_endPoinsp = end;
    m_downloaded = 1;
    if (tracing) krv::console_output_line("]");
    return 0;
}

int32_t DB_Curve::synthesize(DB_Poinsp* start, DB_Poinsp* end) {
    const bool tracing = s_traceLevel != 0;
    if (tracing) krv::console_output_line("DB_Curve::synthesize [");
    m_startPoinsp = start;
    m_endPoinsp = end;
    m_posStart = position_of(start);
    m_posEnd = position_of(end);
    const D3_Vector along = m_posEnd - m_posStart;
    const double length = along.length();
    // Points that coincide have no direction, so the test avoids a division by zero and leaves the
    // default vector. From (0, 0, 0) to (0, 0, 250) the length is 250 and the tangent (0, 0, 1),
    // the same at both ends.
    m_startTangent = length > 0.0 ? along * (1.0 / length) : D3_Vector();
    m_endTangent = m_startTangent;
    const DB_Ref point = reference_of(start);
    if (tracing && s_traceLevel >= kCurveTraceDetail) trace(" poinsp_ref ", point);
    // Passing false keeps the tangents just computed from being overwritten. A null start
    // reference skips the read, and the Y directions then stay as they were.
    if (!point.isNull() && readSegmentDirections(point, false) != 0) return 1;
    m_subtype = kStraight;
    m_synthetic = 1;
    m_downloaded = 1;
    if (tracing) krv::console_output_line("]");
    return 0;
}

// The caller must pass points, centre and sweep that agree with each other, as they are stored as
// given. The radius, the tangents and the Y directions keep their previous values.
int32_t DB_Curve::synthesize(DB_Poinsp* start, DB_Poinsp* end, int32_t subtype, const D3_Point& centre,
                             const D3_Point& start_point, const D3_Point& through, const D3_Point& end_point,
                             double sweep) {
    m_startPoinsp = start;
    m_endPoinsp = end;
    m_subtype = subtype;
    m_posCentre = centre;
    m_posStart = start_point;
    m_posThru = through;
    m_posEnd = end_point;
    // The bulge is the tangent of a quarter of the sweep: a half circle, with sweep pi, gives 1,
    // and a quarter circle about 0.414. The sweep must stay below 2 pi in size, where the tangent
    // has no finite value.
    m_bulge = std::tan(sweep / 4.0);
    m_synthetic = 1;
    m_downloaded = 1;
    if (s_traceLevel != 0) {
        krv::console_output_line("DB_Curve::synthesize (curve) [");
        tracePoints();
        krv::console_output_line("]");
    }
    return 0;
}

int32_t DB_Curve::draw_me(int32_t owner, const D3_Transform& transform) {
    if (m_downloaded == 0) return 1;
    const bool tracing = s_traceLevel != 0;
    if (tracing) {
        trace("DB_Curve::draw_me ", transform);
        trace(" curve posStart ", m_posStart);
        trace(" curve posEnd ", m_posEnd);
    }
    const int32_t placement = gm_CreateTransform();
    if (m_subtype == kStraight) {
        if (tracing) krv::console_output_line("  create 3D line segment ");
        // A straight is given in model coordinates, so the placement is used just as it was
        // created.
        gm_AddMember(gm_CreateStraight(m_posStart, m_posEnd), placement, owner);
        return 0;
    }
    const D3_Vector v1 = m_posStart - m_posCentre;
    const D3_Vector v2 = m_posThru - m_posCentre;
    // The normal follows the turn from the start to the through point. With these at (1, 0, 0) and
    // (0, 1, 0) from the centre it is (0, 0, 1). Start, through point and centre must not lie in
    // one line, or the product is zero and gives no plane.
    const D3_Vector normal = v1.cross(v2);
    if (tracing) {
        trace(" v1 ", v1);
        trace(" v2 ", v2);
        trace(" pseudoZdir ", normal);
    }
    // Into the arc's plane, where the pieces are drawn in two dimensions.
    D3_Transform into_plane;
    // The centre goes to the origin and the normal onto Z, so flat can drop the third coordinate,
    // which is zero for points in the arc's plane.
    into_plane.setMapping(m_posCentre, D3_Point(), normal, D3_Vector(0.0, 0.0, 1.0));
    const auto flat = [&into_plane](const D3_Point& p) {
        const D3_Point q = into_plane.apply(p);
        return D2_Point(q.x(), q.y());
    };
    const D2_Point p2A = flat(position_of(m_startPoinsp));
    const D2_Point p2B = flat(position_of(m_endPoinsp));
    const D2_Point q2A = flat(m_posStart);
    const D2_Point q2B = flat(m_posEnd);
    if (tracing) {
        trace(" p2A ", p2A);
        trace(" p2B ", p2B);
        trace(" q2A ", q2A);
        trace(" q2B ", q2B);
    }
    // The inverse carries the flat pieces back to their place in the model; the pieces share this
    // one placement.
    gm_SetTransform(placement, into_plane.inverse());
    const auto piece = [&](const D2_Point& from, double bulge, const D2_Point& to, std::string_view made,
                           std::string_view skipped) {
        // Ends that practically coincide give no curve, as when a spine point sits on the end of
        // the arc and leaves no implied straight to draw.
        if (from.distance(to) > kShortestPiece) {
            if (tracing) krv::console_output_line(made);
            gm_AddMember(gm_CreateArc(from, bulge, to), placement, owner);
        } else if (tracing) {
            krv::console_output_line(skipped);
        }
    };
    if (m_subtype == kArcWithStraights) {
        // A bulge of 0 makes the arc call yield a straight. The pieces run head to tail, from p2A
        // to q2A, along the arc to q2B and on to p2B.
        piece(p2A, 0.0, q2A, "  create straight ", " zero-length implied straight (preceding)");
    }
    piece(q2A, m_bulge, q2B, "  create arc ", " zero-length arc!");
    if (m_subtype == kArcWithStraights) {
        piece(q2B, 0.0, p2B, "  create straight ", " zero-length implied straight (following)");
    }
    return 0;
}

void DB_Curve::warnUnlessDownloaded() const {
    if (m_downloaded == 0) krv::console_output_line("!!! DB_Curve: info not downloaded from DB yet");
}

int32_t DB_Curve::subtype() const { return reported(m_subtype); }
bool DB_Curve::isSynthetic() const { return reported(m_synthetic != 0); }
double DB_Curve::radius() const { return reported(m_radius); }
D3_Point DB_Curve::centre() const { return reported(m_posCentre); }
D3_Point DB_Curve::startPoint() const { return reported(m_posStart); }
D3_Point DB_Curve::endPoint() const { return reported(m_posEnd); }
D3_Point DB_Curve::throughPoint() const { return reported(m_posThru); }
// Undoes the tan(sweep / 4) of synthesize: a bulge of 1 gives 4 * pi / 4, which is pi, and a
// negative bulge gives a negative sweep.
double DB_Curve::sweepAngle() const { return reported(4.0 * std::atan(m_bulge)); }
D3_Vector DB_Curve::startTangent() const { return reported(m_startTangent); }
D3_Vector DB_Curve::endTangent() const { return reported(m_endTangent); }
D3_Vector DB_Curve::startYdir() const { return reported(m_startYdir); }
D3_Vector DB_Curve::endYdir() const { return reported(m_endYdir); }
DB_Poinsp* DB_Curve::startPoinsp() const { return reported(m_startPoinsp); }
DB_Poinsp* DB_Curve::endPoinsp() const { return reported(m_endPoinsp); }
