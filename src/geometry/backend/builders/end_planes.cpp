// The end-plane adjustment of section solids: a solid runs along the third
// axis of its transform from 0 to its length, and its ends are carried out
// to the start and end planes wherever a corner line reaches them beyond.
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/builders/primitive_builders.h"
#include "geometry/modeller/gm_forms_profiles.h"

namespace krv {

namespace {

namespace ea = element_access;

// A normal this close to the solid's cross-section plane meets no corner
// line within reach.
inline constexpr double kLeastAxial = 0.0001;

struct LocalPlane {
    D3_Point point;
    D3_Vector normal;
    bool used = false;
};

// A corner line of the solid from its bottom (z = 0) to its top (z = length).
struct CornerLine {
    D3_Point bottom;
    D3_Point top;
};

struct LocalPlanes {
    LocalPlane start;
    LocalPlane end;
};

LocalPlane local_plane(const D3_Transform& inverse, std::span<const float, 3> point, std::span<const float, 3> normal) {
    LocalPlane plane;
    plane.point = inverse.apply(D3_Point(point[0], point[1], point[2]));
    plane.normal = inverse.applyToVector(D3_Vector(normal[0], normal[1], normal[2]));
    plane.used = std::fabs(plane.normal.z()) > kLeastAxial;
    return plane;
}

LocalPlanes local_planes(std::span<const float, 12> transform, const OVX_EndPlanes& planes) {
    const D3_Transform inverse = ea::transform_from_reals(transform).inverse();
    return {local_plane(inverse, planes.start_point, planes.start_normal),
            local_plane(inverse, planes.end_point, planes.end_normal)};
}

// Where the line meets the plane, along the axis; none for a line parallel
// to it.
bool meeting(const CornerLine& line, const LocalPlane& plane, double& z) {
    const D3_Vector along = line.top - line.bottom;
    const double across = plane.normal.dot(along);
    if (std::fabs(across) < 1e-12) return false;
    const double s = plane.normal.dot(plane.point - line.bottom) / across;
    z = line.bottom.z() + s * along.z();
    return std::isfinite(z);
}

// The new start and end of the solid along its axis.
std::pair<double, double> reach(const std::vector<CornerLine>& lines, const LocalPlanes& planes, double length) {
    double start = 0.0;
    double end = length;
    for (const CornerLine& line : lines) {
        double z = 0.0;
        if (planes.start.used && meeting(line, planes.start, z) && z < start) start = z;
        if (planes.end.used && meeting(line, planes.end, z) && z > end) end = z;
    }
    return {start, end};
}

// Carries the solid's length and start to the new ends; true when they moved.
bool apply(std::span<float, 12> transform, float& length, double start, double end) {
    if (!(start < 0.0 || end > length)) return false;
    length = static_cast<float>(end - start);
    if (start < 0.0) {
        for (std::size_t i = 0; i < 3; ++i) transform[9 + i] += static_cast<float>(start) * transform[6 + i];
    }
    return true;
}

// A size at both ends taken to the new ends along the solid's taper
// (t0 and t1: the new ends as fractions of the old length).
void stretch(float& at_start, float& at_end, double t0, double t1) {
    const double a = at_start;
    const double b = at_end;
    at_start = static_cast<float>(a + (b - a) * t0);
    at_end = static_cast<float>(a + (b - a) * t1);
}

}  // namespace

void XSEXTR(int32_t profile, std::span<float, 12> transform, float& length, const OVX_EndPlanes& planes) {
    LocalPlanes local = local_planes(transform, planes);
    if (local.start.normal.z() < 0.0 || local.end.normal.z() > 0.0) std::swap(local.start, local.end);
    std::vector<CornerLine> lines;
    const int32_t spans = GMQNSP(profile);
    for (int32_t i = 1; i <= spans; ++i) {
        std::array<float, 5> span{};
        GMQSPN(profile, i, span);
        lines.push_back({D3_Point(span[0], span[1], 0.0), D3_Point(span[0], span[1], length)});
    }
    const auto [start, end] = reach(lines, local, length);
    apply(transform, length, start, end);
}

void XSPYR(OVX_TaperedSection& s, std::span<float, 12> transform, float& length, const OVX_EndPlanes& planes) {
    // The pyramid is centred on its transform: its bottom lies half its
    // length back and half the top's offset aside.
    const double half = length / 2.0;
    for (std::size_t i = 0; i < 3; ++i) transform[9 + i] -= static_cast<float>(half) * transform[6 + i];
    const LocalPlanes local = local_planes(transform, planes);
    std::vector<CornerLine> lines;
    for (const double sx : {-0.5, 0.5}) {
        for (const double sy : {-0.5, 0.5}) {
            lines.push_back({D3_Point(-s.x_offset / 2.0 + sx * s.x_bottom, -s.y_offset / 2.0 + sy * s.y_bottom, 0.0),
                             D3_Point(s.x_offset / 2.0 + sx * s.x_top, s.y_offset / 2.0 + sy * s.y_top, length)});
        }
    }
    const float old_length = length;
    const auto [start, end] = reach(lines, local, length);
    if (apply(transform, length, start, end) && old_length > 0.0F) {
        const double t0 = start / old_length;
        const double t1 = end / old_length;
        // The centre moves aside with the ends along the top's offset.
        const double aside_x = s.x_offset * (t0 + t1 - 1.0) / 2.0;
        const double aside_y = s.y_offset * (t0 + t1 - 1.0) / 2.0;
        stretch(s.x_bottom, s.x_top, t0, t1);
        stretch(s.y_bottom, s.y_top, t0, t1);
        s.x_offset = static_cast<float>(s.x_offset * (t1 - t0));
        s.y_offset = static_cast<float>(s.y_offset * (t1 - t0));
        for (std::size_t i = 0; i < 3; ++i) {
            transform[9 + i] += static_cast<float>(aside_x * transform[i] + aside_y * transform[3 + i]);
        }
    }
    for (std::size_t i = 0; i < 3; ++i) transform[9 + i] += (length / 2.0F) * transform[6 + i];
}

void XSRSLD(OVX_AnnularSection& s, std::span<float, 12> transform, float& length, const OVX_EndPlanes& planes) {
    const LocalPlanes local = local_planes(transform, planes);
    const auto corners = [](double radius, double width, double angle, double dx, double dy, double z) {
        const double inner = radius - width;
        return std::array<D3_Point, 4>{D3_Point(radius + dx, dy, z),
                                       D3_Point(radius * std::cos(angle) + dx, radius * std::sin(angle) + dy, z),
                                       D3_Point(inner * std::cos(angle) + dx, inner * std::sin(angle) + dy, z),
                                       D3_Point(inner + dx, dy, z)};
    };
    const auto bottom = corners(s.radius, s.width, s.angle, 0.0, 0.0, 0.0);
    const auto top = corners(s.end_radius, s.end_width, s.angle, s.x_offset, s.y_offset, length);
    std::vector<CornerLine> lines;
    for (std::size_t i = 0; i < 4; ++i) lines.push_back({bottom[i], top[i]});
    const float old_length = length;
    const auto [start, end] = reach(lines, local, length);
    if (apply(transform, length, start, end) && old_length > 0.0F) {
        const double t0 = start / old_length;
        const double t1 = end / old_length;
        // The new start lies aside along the end's offset.
        for (std::size_t i = 0; i < 3; ++i) {
            transform[9 + i] += static_cast<float>(s.x_offset * t0 * transform[i] + s.y_offset * t0 * transform[3 + i]);
        }
        stretch(s.radius, s.end_radius, t0, t1);
        stretch(s.width, s.end_width, t0, t1);
        s.x_offset = static_cast<float>(s.x_offset * (t1 - t0));
        s.y_offset = static_cast<float>(s.y_offset * (t1 - t0));
    }
}

}  // namespace krv
