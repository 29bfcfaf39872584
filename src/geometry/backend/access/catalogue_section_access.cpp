/*
 * Runs the kernel's section, p-line, spine and joint queries and widens their floats and word
 * pairs to doubles, points, vectors and references. The usual path is zeroed locals, the query,
 * status_after, and then the copy to the outputs. status_after also clears the kernel error, so
 * one query's failure is not counted against the next. Functions without a reference argument work
 * on the current element or section, which the caller must have set. The two profile lookups build
 * on pline_differences and take x and y from the front of its records.
 */
#include <cmath>

#include "database/changes/frame_transforms.h"
#include "geometry/backend/access/access_values.h"
#include "geometry/backend/access/catalogue_section_access.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_points.h"
#include "geometry/backend/section_frames.h"
#include "geometry/backend/spine_segments.h"
#include "geometry/values/mathlib_intersections.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "system/text/name_codes.h"

namespace krv::element_access {

namespace {

inline constexpr double kSnap = 1e-6;

// Removes rounding noise around zero, so that a right angle gives a clean axis: -4.4e-8 becomes
// 0.0, while 2e-6 is kept. The limit itself counts as zero.
double snapped(double value) { return std::fabs(value) <= kSnap ? 0.0 : value; }

// A status that also counts a kernel error the routine left.
int32_t status_after(int32_t status) {
    // Called before the status is looked at, since the call is also what clears the error; testing
    // the status first could leave the error pending for the next query. A status of 210 with an
    // error stays 210, and 0 with an error becomes 1.
    const bool kernel_failed = pending_error();
    return status != 0 ? status : (kernel_failed ? 1 : 0);
}

// The sine and cosine of the section's x axis from a query's orientation
// (its first column), values within 1e-6 of 0 made 0.
void axis_of(std::span<const float, 9> orientation, SectionPlace& place) {
    place.plaxcos = snapped(orientation[0]);
    place.plaxsin = snapped(orientation[1]);
}

// Does not look at the kernel error itself; the section functions do so once, with
// status_after(0), after their last parameter.
double parameter(int32_t code) { return YPARAM(code); }

// A p-line point that one of the p-line routines gives.
int32_t pline_point(void (*routine)(std::span<const int32_t, 2>, std::span<float, 3>, int32_t&), const DB_Ref& pline,
                    D3_Point& out) {
    std::array<float, 3> p{};
    int32_t status = 0;
    routine(words_of(pline), p, status);
    status = status_after(status);
    // The point is written only on success, so a caller may preset a fallback in out.
    if (status == 0) out = point_of(p);
    return status;
}

}  // namespace

int32_t catalogue_parameter(int32_t code, double& value) {
    // Read into a local first, so that value keeps what it held when the parameter cannot be read.
    const float read = YPARAM(code);
    if (pending_error()) return 1;
    value = read;
    return 0;
}

int32_t section_profile_values(SectionPlace& out) {
    std::array<float, 9> orientation{};
    std::array<float, 3> position{};
    int32_t status = 0;
    QSPROF(orientation, position, status);
    status = status_after(status);
    if (status != 0) return status;
    // Here the place comes from the query's position, unlike the rectangle and the annulus, which
    // read PX and PY by name.
    out.px = position[0];
    out.py = position[1];
    axis_of(orientation, out);
    return 0;
}

// The rectangle is built from its corner, unturned: its place and sizes are
// the catalogue's own values; the query gives the top's offset and growth.
int32_t section_rectangle_values(SectionRectangle& out) {
    std::array<float, 9> orientation{};
    std::array<float, 3> centre{};
    float dx = 0.0F;
    float dy = 0.0F;
    float x_size = 0.0F;
    float y_size = 0.0F;
    float dxl = 0.0F;
    float dyl = 0.0F;
    int32_t status = 0;
    QSRECT(orientation, centre, dx, dy, 0.0F, x_size, y_size, dxl, dyl, status);
    status = status_after(status);
    if (status != 0) return status;
    // The sine and cosine of the place are not set: they keep the values that out came with, 0 and
    // 1 by default, which is the unturned axis.
    out.place.px = parameter(name_code("PX"));
    out.place.py = parameter(name_code("PY"));
    out.pxlen = parameter(name_code("PXLE"));
    out.pylen = parameter(name_code("PYLE"));
    out.dx = dx;
    out.dy = dy;
    out.dxl = dxl;
    out.dyl = dyl;
    status = status_after(0);
    return status;
}

int32_t section_annulus_values(SectionAnnulus& out) {
    std::array<float, 9> orientation{};
    std::array<float, 3> position{};
    float dx = 0.0F;
    float dy = 0.0F;
    float angle = 0.0F;
    float x_size = 0.0F;
    float y_size = 0.0F;
    float drad = 0.0F;
    float dwid = 0.0F;
    int32_t status = 0;
    QSANNU(orientation, position, dx, dy, angle, 0.0F, x_size, y_size, drad, dwid, status);
    status = status_after(status);
    if (status != 0) return status;
    out.place.px = parameter(name_code("PX"));
    out.place.py = parameter(name_code("PY"));
    axis_of(orientation, out.place);
    out.pradi = parameter(name_code("PRAD"));
    out.pwidt = parameter(name_code("PWID"));
    // The angle is the query's own result, while the radius and width beside it are read by name
    // from the catalogue.
    out.pang = angle;
    out.dx = dx;
    out.dy = dy;
    out.drad = drad;
    out.dwid = dwid;
    return status_after(0);
}

// The caller sets first to true once and passes the same variable on each call, because the
// routine changes it to go on from the first primitive to the next.
int32_t primitive_member(int32_t& type, bool& first) {
    int32_t status = 0;
    GTPRIM(type, first, status);
    return status_after(status);
}

int32_t generic_section_data(const DB_Ref& reference, SpineSegmentGeometry& out) {
    SpineSegment segment;
    int32_t status = 0;
    GSGDAT(words_of(reference), segment, status);
    status = status_after(status);
    // Only these two statuses stop here. With another nonzero status the segment is still copied
    // and the status returned, so a caller must not take a nonzero answer to mean that out is
    // unchanged.
    if (status == kPlineUnsuitableElement || status == kPlineDataMissing) return status;
    out.subtype = segment.converted;
    out.centre = point_of(segment.centre);
    out.start = point_of(segment.start);
    out.through = point_of(segment.through);
    out.end = point_of(segment.end);
    out.bulge = segment.bulge;
    out.radius = segment.radius;
    return status;
}

int32_t section_position(const DB_Ref& reference, int32_t type, D3_Point& out) {
    std::array<float, 3> p{};
    int32_t status = 0;
    GTSEPS(words_of(reference), type, p, status);
    status = status_after(status);
    if (status == 0) out = point_of(p);
    return status;
}

int32_t origin_position(D3_Point& out) {
    std::array<float, 3> p{};
    int32_t status = 0;
    PICOPS(p, status);
    status = status_after(status);
    if (status == 0) out = point_of(p);
    return status;
}

int32_t joint_orientation_values(const DB_Ref& reference, const D3_Matrix& orientation, D3_Matrix& turned,
                                 double& x, double& y) {
    std::array<float, 9> in{};
    const std::vector<double> columns = orientation.asVector();
    // Narrowed to the routine's floats entry by entry, keeping the order of asVector; the result
    // is widened in the same order.
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<float>(columns[i]);
    std::array<float, 9> result{};
    float rx = 0.0F;
    float ry = 0.0F;
    int32_t status = 0;
    GJLORI(words_of(reference), in, result, rx, ry, status);
    status = status_after(status);
    if (status != 0) return status;
    turned = D3_Matrix(std::vector<double>(result.begin(), result.end()));
    x = rx;
    y = ry;
    return 0;
}

int32_t spine_directions(const DB_Ref& reference, std::array<D3_Vector, 4>& directions) {
    std::array<float, 9> y{};
    std::array<float, 9> z{};
    std::array<float, 3> start_tangent{};
    std::array<float, 3> end_tangent{};
    int32_t status = 0;
    GSPINY(words_of(reference), y, z, start_tangent, end_tangent, status);
    status = status_after(status);
    if (status != 0) return status;
    auto snapped_vector = [](const float* v) { return D3_Vector(snapped(v[0]), snapped(v[1]), snapped(v[2])); };
    // y holds three vectors of three components. The second (entries 3 to 5) and the third (6 to
    // 8) are the ones handed on; the first, and all of z, are fetched because the routine gives
    // them but are not used.
    directions[0] = snapped_vector(y.data() + 3);
    directions[1] = snapped_vector(y.data() + 6);
    directions[2] = snapped_vector(start_tangent.data());
    directions[3] = snapped_vector(end_tangent.data());
    return 0;
}

void pline_id(int32_t key, DB_Ref& pline, DB_Ref& set) {
    std::array<int32_t, 2> p{};
    std::array<int32_t, 2> s{};
    GTPLID(key, p, s);
    // The answer is dropped and the call made just to clear the error. The words begin as zeros,
    // and a pair of zeros means that there is no p-line or set.
    pending_error();
    pline = DB_Ref(p[0], p[1]);
    set = DB_Ref(s[0], s[1]);
}

// Tries the joint line first and then the neutral axis. A failed query and a reference of two zero
// words both count as not found, and each dead end returns 0 with x and y at the 0.0 set at the
// start.
int32_t profile_origin(double& x, double& y) {
    x = 0.0;
    y = 0.0;
    int32_t key = 0;
    std::array<int32_t, 2> p{};
    std::array<int32_t, 2> s{};
    int32_t status = 0;
    PIJLID(key, p, s, status);
    if (status_after(status) != 0 || (p[0] == 0 && p[1] == 0)) {
        // Reset so that a failure of the joint line query is not counted against the neutral axis
        // query.
        status = 0;
        PINAID(key, p, s, status);
        if (status_after(status) != 0 || (p[0] == 0 && p[1] == 0)) return 0;
    }
    std::vector<double> data;
    std::vector<double> axis;
    std::vector<double> joint;
    if (pline_differences(DB_Ref(p[0], p[1]), data, axis, joint) != 0) return 0;
    x = data[0];
    y = data[1];
    return 0;
}

// The four outputs are zeroed before anything can fail, so they are zeros whenever the status is
// not 0. A null p-line is replaced by the neutral axis of the current section, looked up with key
// 0.
int32_t pline_profile_offsets(const DB_Ref& pline, double& x, double& y, double& axis_x, double& axis_y) {
    x = y = axis_x = axis_y = 0.0;
    DB_Ref line = pline;
    if (line.isNull()) {
        int32_t key = 0;
        std::array<int32_t, 2> p{};
        std::array<int32_t, 2> s{};
        int32_t status = 0;
        PINAID(key, p, s, status);
        status = status_after(status);
        if (status != 0) return status;
        line = DB_Ref(p[0], p[1]);
    }
    std::vector<double> data;
    std::vector<double> axis;
    std::vector<double> joint;
    const int32_t status = pline_differences(line, data, axis, joint);
    if (status != 0) return status;
    x = data[0];
    y = data[1];
    // The neutral axis has its own record from the same query, so one call serves both positions.
    axis_x = axis[0];
    axis_y = axis[1];
    return 0;
}

int32_t pline_start(const DB_Ref& pline, D3_Point& out) { return pline_point(PIPLST, pline, out); }

int32_t pline_end(const DB_Ref& pline, D3_Point& out) { return pline_point(PIPLEN, pline, out); }

// The vectors are replaced only after success and keep their former contents otherwise. On success
// each has kPlineRecordSize entries with x at 0 and y at 1, the positions that profile_origin and
// pline_profile_offsets index without a size check.
int32_t pline_differences(const DB_Ref& pline, std::vector<double>& pline_data, std::vector<double>& neutral_axis,
                          std::vector<double>& joint_line) {
    // Each record: x, y, angle, and the changes of x and y along the member.
    std::array<float, kPlineRecordSize> a{};
    std::array<float, kPlineRecordSize> b{};
    std::array<float, kPlineRecordSize> c{};
    int32_t status = 0;
    GPDATA(words_of(pline), a, b, c, status);
    status = status_after(status);
    if (status != 0) return status;
    pline_data.assign(a.begin(), a.end());
    neutral_axis.assign(b.begin(), b.end());
    joint_line.assign(c.begin(), c.end());
    return 0;
}

int32_t member_extents(const DB_Ref& reference, D3_Point& start, D3_Point& end) {
    const int32_t type = type_of(reference);
    std::array<float, 3> s{};
    std::array<float, 3> e{};
    int32_t status = 0;
    // The third argument picks the end: 1 for the start of the member and 2 for its end.
    GTMLEX(words_of(reference), type, 1, s, status);
    status = status_after(status);
    if (status != 0) return status;
    GTMLEX(words_of(reference), type, 2, e, status);
    status = status_after(status);
    if (status != 0) return status;
    // Both points are written only after both queries succeed, so a failure at the second end does
    // not leave a new start beside an old end.
    start = point_of(s);
    end = point_of(e);
    return 0;
}

int32_t joint_fitting_data() {
    int32_t status = 0;
    GSJFDT(status);
    return status_after(status);
}

// The centre and radius come from the float routine, the normal from the cross product of b - a
// and c - a in doubles. For (0,0,0), (1,0,0) and (0,1,0) the normal is (0,0,1) and the radius
// about 0.707; swapping b and c turns the normal round to (0,0,-1).
int32_t circle_through(const D3_Point& a, const D3_Point& b, const D3_Point& c, D3_Point& centre,
                       D3_Vector& normal, double& radius) {
    const auto narrow = [](const D3_Point& p) {
        return std::array<float, 3>{static_cast<float>(p.x()), static_cast<float>(p.y()), static_cast<float>(p.z())};
    };
    const std::array<float, 3> pa = narrow(a);
    const std::array<float, 3> pb = narrow(b);
    const std::array<float, 3> pc = narrow(c);
    std::array<float, 3> centre_out{};
    float rad = 0.0F;
    float bulge = 0.0F;
    CIR3PT(pa, pb, pc, centre_out, rad, bulge);
    const D3_Vector n = cross(D3_Vector(b.x() - a.x(), b.y() - a.y(), b.z() - a.z()),
                              D3_Vector(c.x() - a.x(), c.y() - a.y(), c.z() - a.z()));
    // Tested before any output is written and before unit() is asked of a zero vector. Points
    // (0,0,0), (1,0,0) and (2,0,0) give a zero cross product and so status 1.
    if (rad <= 0.0F || n.isZero()) return 1;
    centre = point_of(centre_out);
    normal = n.unit();
    radius = rad;
    return 0;
}

}  // namespace krv::element_access
