/*
 * Builds the flat profile of a vertex loop, with its corners rounded. The loop is found from the
 * current element, its vertices are read into a list, and their greatest coordinate and signed
 * area set the join distance and the direction of travel. A builder then places the corners one by
 * one, each starting from the point the last one left, and closes the ring. The same path runs
 * twice for a base and a top, which part only where catalogue vertices carry offsets.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "geometry/backend/access/catalogue_section_access.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/builders/profile_shapes.h"
#include "geometry/backend/builders/profile_trace.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

namespace ea = element_access;

inline constexpr int32_t kSectionProfileType = 840259;
inline constexpr std::array<int32_t, 9> kLoopOwnerTypes{900968, 900977, 942751, 1008005, 842877,
                                                        968612, 968617, 643505, 640105};
inline constexpr std::array<int32_t, 3> kLoopTypes{857721, 837964, 837961};
inline constexpr std::array<int32_t, 2> kModelVertexTypes{938380, 645937};
inline constexpr std::array<int32_t, 2> kCatalogueVertexTypes{889993, 646345};
inline constexpr int32_t kPositionCode = 545713;
inline constexpr int32_t kCornerRadiusCode = 611394;
// In the order x, y, corner radius, which read_vertices relies on by index; the offset codes below
// follow the same order.
inline constexpr std::array<int32_t, 3> kCatalogueVertexCodes{532105, 532132, 611404};
inline constexpr std::array<int32_t, 3> kCatalogueOffsetCodes{532093, 532120, 611392};
inline constexpr double kOffsetTolerance = 1e-6;
inline constexpr double kJoinFraction = 1e-5;

template <std::size_t N>
bool is_one_of(int32_t type, const std::array<int32_t, N>& types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

struct LoopVertex {
    D2_Point point;
    double radius = 0.0;
};

// The vertices of the current loop; false for a member that is no vertex.
bool read_vertices(int which, const ea::SectionPlace& axis, std::vector<LoopVertex>& out, bool& top_differs) {
    bool good = true;
    ea::for_each_member([&](const DB_Ref&) {
        const int32_t type = ea::element_type();
        LoopVertex vertex;
        if (is_one_of(type, kModelVertexTypes)) {
            std::array<double, 3> position{};
            ea::real_array(position, kPositionCode, 3);
            vertex = {D2_Point(position[0], position[1]), ea::real_attribute(kCornerRadiusCode)};
        } else if (is_one_of(type, kCatalogueVertexTypes)) {
            std::array<double, 3> values{};
            for (std::size_t i = 0; i < 3; ++i) ea::catalogue_parameter(kCatalogueVertexCodes[i], values[i]);
            // A turn about the origin by the angle whose sine and cosine the place holds: with
            // sine 1 and cosine 0, (2, 0) becomes (0, 2). Model vertices are not turned.
            vertex = {D2_Point(values[0] * axis.plaxcos - values[1] * axis.plaxsin,
                               values[0] * axis.plaxsin + values[1] * axis.plaxcos),
                      values[2]};
            // Offsets are read on the top's pass alone, so a pass with which 0 can never set
            // top_differs.
            if (which == 1) {
                std::array<double, 3> offsets{};
                for (std::size_t i = 0; i < 3; ++i) ea::catalogue_parameter(kCatalogueOffsetCodes[i], offsets[i]);
                // Offsets within the tolerance on all three values are dropped whole, so such a
                // vertex stays exactly as in the base and does not call for a separate top.
                if (std::any_of(offsets.begin(), offsets.end(),
                                [](double v) { return std::fabs(v) > kOffsetTolerance; })) {
                    trace_profile_value("  DX ", offsets[0]);
                    trace_profile_value("  DY ", offsets[1]);
                    trace_profile_value("  DRAD ", offsets[2]);
                    vertex.point = D2_Point(vertex.point.x() + offsets[0], vertex.point.y() + offsets[1]);
                    vertex.radius += offsets[2];
                    top_differs = true;
                }
            }
        } else {
            // One foreign member spoils the whole loop: the caller drops the vertices already read
            // and returns an empty profile.
            good = false;
            return false;
        }
        out.push_back(vertex);
        return true;
    });
    return good;
}

// The profile as it is placed: its points and the bulge of the span that
// ends at each point after the first.
class ProfileBuilder {
public:
    explicit ProfileBuilder(double join) : join_(join) {}

    bool started() const { return !points_.empty(); }
    // Needs a started profile, as does far_from_last, which measures from it.
    const D2_Point& last() const { return points_.back(); }

    void start(const D2_Point& p) { points_.push_back(p); }
    // Called only after start, which keeps bulges_ one shorter than points_: bulges_[i - 1]
    // belongs to the span ending at points_[i].
    void add(double bulge, const D2_Point& p) {
        points_.push_back(p);
        bulges_.push_back(bulge);
    }
    bool far_from_last(const D2_Point& p) const {
        return std::hypot(p.x() - last().x(), p.y() - last().y()) > join_;
    }

    // The corner at b between the reference point and c.
    void round(const D2_Point& reference, const LoopVertex& b, const D2_Point& c) {
        const OVX_RoundedCorner corner = ovx_round_corner(reference, b.point, c, b.radius);
        if (!started()) {
            start(corner.t1);
        } else if (far_from_last(corner.t1)) {
            // A straight side leads up to the rounding. When t1 is within the join distance of the
            // last point it is left out, and the arc starts from that last point instead.
            add(0.0, corner.t1);
        }
        if (far_from_last(corner.t2)) add(corner.bulge, corner.t2);
    }

    D2_Profile close(const D2_Vector& shift) {
        // Reached by loops of one or two vertices, for which profile_of places no corner.
        if (!started()) return D2_Profile(0);
        const D2_Point& first = points_.front();
        // A last point within the join distance is moved exactly onto the first, because the test
        // for a closed ring below compares coordinates for equality.
        if (points_.size() > 1 && !far_from_last(first) &&
            (last().x() != first.x() || last().y() != first.y())) {
            points_.back() = first;
        }
        // A last point on the first already closes the profile: its span is
        // the closing one, with no zero-length straight after it.
        double closing_bulge = 0.0;
        if (points_.size() > 1 && last().x() == first.x() && last().y() == first.y()) {
            closing_bulge = bulges_.back();
            points_.pop_back();
            bulges_.pop_back();
        }
        D2_Profile profile(points_.front(), static_cast<int>(points_.size()));
        for (std::size_t i = 1; i < points_.size(); ++i) profile.addSpan(bulges_[i - 1], points_[i]);
        profile.close(closing_bulge);
        // Undoes the move to the centroid that profile_of made before placing the corners.
        profile.shift(shift);
        return profile;
    }

private:
    double join_;
    std::vector<D2_Point> points_;
    std::vector<double> bulges_;
};

// Takes the vertices by value, since it recentres them and may reverse them. The centroid is the
// plain mean of the vertices, not that of the area.
D2_Profile profile_of(std::vector<LoopVertex> vertices, double largest, double area) {
    const std::size_t n = vertices.size();
    if (n == 0) return D2_Profile(0);
    double sx = 0.0;
    double sy = 0.0;
    for (const LoopVertex& v : vertices) {
        sx += v.point.x();
        sy += v.point.y();
    }
    const D2_Vector centroid(sx / static_cast<double>(n), sy / static_cast<double>(n));
    for (LoopVertex& v : vertices) v.point = D2_Point(v.point.x() - centroid.x(), v.point.y() - centroid.y());
    // Anticlockwise whichever way the loop lists its vertices.
    if (area <= 0.0) std::reverse(vertices.begin(), vertices.end());
    // The join distance grows with the loop: a greatest coordinate of 2000 gives 0.02.
    ProfileBuilder builder(kJoinFraction * largest);
    // Corner 0 comes last, because its rounding needs the side arriving from vertex n - 1. Four
    // vertices are placed as corners 1, 2, 3, 0, so the profile starts at the rounding of corner 1
    // and the closing span runs along the side from vertex 0 to vertex 1.
    for (std::size_t k = 2; k < n; ++k) {
        const D2_Point reference = builder.started() ? builder.last() : vertices[0].point;
        builder.round(reference, vertices[k - 1], vertices[k].point);
    }
    if (n > 2) {
        builder.round(builder.last(), vertices[n - 1], vertices[0].point);
        // Where the roundings of corners 0 and 1 use up the side between them, this ends on the
        // profile's first point, and close makes the arc the closing span.
        builder.round(builder.last(), vertices[0], vertices[1].point);
    }
    return builder.close(centroid);
}

// Makes the loop of the current element current: itself, or the first loop
// among the members of a loop owner. False when there is none.
bool enter_loop(bool& entered) {
    // Set only when the current element has moved down to a member; the caller must then go up
    // once.
    entered = false;
    const int32_t type = ea::element_type();
    if (!is_one_of(type, kLoopOwnerTypes)) return is_one_of(type, kLoopTypes) || type == kSectionProfileType;
    DB_Ref member;
    for (bool first = true; ea::step(member, first); first = false) {
        if (is_one_of(ea::element_type(), kLoopTypes)) {
            entered = true;
            return true;
        }
        // Leaves a member that is no loop before stepping to the next one.
        ea::go_up();
    }
    return false;
}

}  // namespace

D2_Profile DB_Create_D2_Profile(int which, bool axis, bool& top_differs) {
    const RoutineTrace<kProfileTraceFlag> trace("DB_Create_D2_Profile");
    top_differs = false;
    ea::SectionPlace place;
    // Only a section profile asked for with its axis reads the place, and a nonzero status gives
    // an empty profile.
    if (ea::element_type() == kSectionProfileType && axis) {
        const int32_t ierr = ea::section_profile_values(place);
        trace_profile_value("  PLAXSIN ", place.plaxsin);
        trace_profile_value("  PLAXCOS ", place.plaxcos);
        trace_profile_value("  IERR ", ierr);
        if (ierr != 0) return D2_Profile(0);
    }
    bool entered = false;
    if (!enter_loop(entered)) return D2_Profile(0);
    std::vector<LoopVertex> vertices;
    const bool good = read_vertices(which, place, vertices, top_differs);
    // Comes before the check of good, so a failed read also leaves the caller's element current.
    if (entered) ea::go_up();
    if (!good) return D2_Profile(0);
    double largest = -1e9;
    double area = 0.0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const D2_Point& p = vertices[i].point;
        largest = std::max({largest, std::fabs(p.x()), std::fabs(p.y())});
        if (i >= 2) {
            const D2_Point& o = vertices[0].point;
            const D2_Point& q = vertices[i - 1].point;
            // Adds up twice the signed area by triangles about vertex 0; only its sign is used.
            // (0,0), (0,1), (1,1), (1,0) gives -1 and -1, a clockwise loop that profile_of
            // reverses.
            area += (q.x() - o.x()) * (p.y() - o.y()) - (q.y() - o.y()) * (p.x() - o.x());
        }
    }
    return profile_of(std::move(vertices), largest, area);
}

// An empty top means it equals the base. Each call clears differs first, so after the second it
// speaks for the top alone. The result is 0 even when the base is empty.
int32_t DB_Create_D2_Profiles(D2_Profile& base, D2_Profile& top, bool axis) {
    bool differs = false;
    base = DB_Create_D2_Profile(0, axis, differs);
    top = DB_Create_D2_Profile(1, axis, differs);
    if (!differs) top = D2_Profile(0);
    return 0;
}

}  // namespace krv
