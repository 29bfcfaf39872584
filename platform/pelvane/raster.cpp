/*
 * Turns world points into pixels and back for one view, and draws triangles and lines into a
 * target's colour, depth and ID buffers. A ViewFrame fixes the eye, axes and scale once; its
 * project gives screen points whose key orders them by depth, smaller being nearer, and the fill
 * and line routines compare that key with the depth buffer. Colour, depth and ID are written under
 * the same test, so that picking can later read what a pixel shows and unproject can find where it
 * is. Pixel rows count from the top.
 */
#include "platform/pelvane/raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelvane {
namespace {

using Vec = std::array<double, 3>;

double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vec unit(const Vec& v) {
    const double length = std::sqrt(dot(v, v));
    // Written as a negated test so that a NaN length is caught too. Callers tell a failed result
    // by its being the zero vector.
    if (!(length > 0.0) || !std::isfinite(length)) return {0, 0, 0};
    return {v[0] / length, v[1] / length, v[2] / length};
}
Vec minus(const Point3& p, const Vec& q) { return {p[0] - q[0], p[1] - q[1], p[2] - q[2]}; }

constexpr std::array<std::array<int32_t, 4>, 4> kBayer{{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

bool finite(const ScreenPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.key); }

// A pixel column or row of a coordinate, kept inside the raster's reach.
int32_t clamped_floor(float v, int32_t low, int32_t high) {
    // The negated comparisons send NaN to low, and values beyond the range never reach the cast,
    // which is undefined for floats that do not fit an int32_t.
    if (!(v > static_cast<float>(low))) return low;
    if (!(v < static_cast<float>(high))) return high;
    return static_cast<int32_t>(std::floor(v));
}

}  // namespace

// Builds the view's axes: u_ points from the centre towards the eye, with right_ and up_ at right
// angles to it. Degenerate input gets a replacement: a zero direction looks along z, and a zero
// distance counts as 1 where it is divided by.
ViewFrame::ViewFrame(const View& view)
    : width_(view.width), height_(view.height), perspective_(view.projection == 2) {
    u_ = unit({view.direction[0], view.direction[1], view.direction[2]});
    if (u_ == Vec{0, 0, 0}) u_ = {0, 0, 1};
    Vec up{0, 0, 1};
    // Takes from the z axis its part along u_, which leaves the upright direction as seen on the
    // screen. Looking straight along z nothing is left, so the y axis is used instead.
    Vec flat{up[0] - u_[2] * u_[0], up[1] - u_[2] * u_[1], up[2] - u_[2] * u_[2]};
    if (std::sqrt(dot(flat, flat)) < 1e-6) flat = {-u_[1] * u_[0], 1 - u_[1] * u_[1], -u_[1] * u_[2]};
    up = unit(flat);
    const double c = std::cos(static_cast<double>(view.twist)), s = std::sin(static_cast<double>(view.twist));
    const Vec side = cross(u_, up);
    // The twist, in radians, turns the up vector about the line of sight; a positive one tips it
    // towards the left of the screen.
    up_ = unit({up[0] * c + side[0] * s, up[1] * c + side[1] * s, up[2] * c + side[2] * s});
    right_ = cross(up_, u_);
    centre_ = {view.centre[0], view.centre[1], view.centre[2]};
    const double distance = view.distance;
    // Kept without its sign for depth ratios, while the eye below uses the signed distance.
    distance_ = std::abs(distance) > 0.0 ? std::abs(distance) : 1.0;
    eye_ = {centre_[0] + u_[0] * distance, centre_[1] + u_[1] * distance, centre_[2] + u_[2] * distance};
    const double half = std::min(width_, height_) / 2.0;
    // Pixels per world unit in a parallel view, based on the shorter side so that a view keeps its
    // content when widened. At 800 by 600 with a scale of 0.1 it is 300 * 0.1 = 30, and the height
    // spans 20 units.
    scale_ = half * static_cast<double>(view.scale);
    // The angle spans the shorter side. The clamp keeps the tangent of its half away from zero and
    // from its pole near pi; 600 pixels at a right angle give a focal length of 300 pixels.
    const double angle = std::clamp(static_cast<double>(view.angle), 1e-4, 3.1);
    focal_ = half / std::tan(angle / 2.0);
    constexpr double kFar = std::numeric_limits<double>::infinity();
    if (view.depth_limits) {
        front_ = view.front;
        back_ = view.back;
    } else {
        front_ = perspective_ ? 0.0 : -kFar;
        back_ = kFar;
    }
    // Nothing at or behind the eye projects in perspective.
    if (perspective_) front_ = std::max(front_, std::max(1e-6, 1e-6 * std::abs(distance)));
}

// Distance from the eye along the line of sight, positive in front of it and the same in both
// projections.
double ViewFrame::depth(const Point3& p) const { return -dot(minus(p, eye_), u_); }

// Screen y grows downwards, hence the minus before up_. In perspective the key is -1/z, which
// varies linearly across the screen, so fill_triangle can blend it with plain weights. It still
// grows with distance: z = 2 gives -0.5 and z = 4 gives -0.25.
ScreenPoint ViewFrame::project(const Point3& p) const {
    if (perspective_) {
        const Vec d = minus(p, eye_);
        const double z = -dot(d, u_);
        return {static_cast<float>(width_ / 2.0 + focal_ * dot(d, right_) / z),
                static_cast<float>(height_ / 2.0 - focal_ * dot(d, up_) / z), static_cast<float>(-1.0 / z)};
    }
    const Vec d = minus(p, centre_);
    return {static_cast<float>(width_ / 2.0 + scale_ * dot(d, right_)),
            static_cast<float>(height_ / 2.0 - scale_ * dot(d, up_)), static_cast<float>(depth(p))};
}

// How far the key changes over a depth step as long as three pixels are wide at that place. In
// perspective a pixel covers z / focal_ units and the key changes by 1/z² per unit, which leaves
// |key| / focal_ for each pixel. The small terms added absorb float rounding.
float ViewFrame::marker_allowance(float key) const {
    constexpr double kPixels = 3.0;
    const double allowance = perspective_ ? kPixels * std::abs(key) / focal_ : kPixels / scale_;
    return static_cast<float>(allowance) + 1e-4F * std::abs(key) + 1e-6F;
}

// The inverse of project: recovers z from the key, scales the offset from the middle of the screen
// back to world units, and walks from the eye. In perspective the key must not be 0.
Point3 ViewFrame::unproject(double x, double y, double key) const {
    double z = key, a = 0, b = 0;
    if (perspective_) {
        z = -1.0 / key;
        a = (x - width_ / 2.0) * z / focal_;
        b = (height_ / 2.0 - y) * z / focal_;
    } else {
        a = (x - width_ / 2.0) / scale_;
        b = (height_ / 2.0 - y) / scale_;
    }
    Point3 p{};
    for (std::size_t i = 0; i < 3; ++i) p[i] = static_cast<float>(eye_[i] - z * u_[i] + a * right_[i] + b * up_[i]);
    return p;
}

// The key that project would give the view's centre; picking uses it where a pixel has no depth.
float ViewFrame::centre_key() const {
    const double d = depth({static_cast<float>(centre_[0]), static_cast<float>(centre_[1]), static_cast<float>(centre_[2])});
    return static_cast<float>(perspective_ ? -1.0 / d : d);
}

// In a parallel view the direction is the same for every point. In perspective a point at the eye
// itself has no direction, so u_ is used.
std::array<double, 3> ViewFrame::towards_eye(const Point3& p) const {
    if (!perspective_) return u_;
    const Vec v = unit({eye_[0] - p[0], eye_[1] - p[1], eye_[2] - p[2]});
    return v == Vec{0, 0, 0} ? u_ : v;
}

// Laid out for row vectors, with the translation in elements 12 to 14. Eye space has z pointing
// towards the viewer, so what lies in front has a negative z: a point 5 units ahead gets -5.
Matrix ViewFrame::to_eye() const {
    Matrix m{};
    for (std::size_t i = 0; i < 3; ++i) {
        m[4 * i] = static_cast<float>(right_[i]);
        m[4 * i + 1] = static_cast<float>(up_[i]);
        m[4 * i + 2] = static_cast<float>(u_[i]);
    }
    m[12] = static_cast<float>(-dot(eye_, right_));
    m[13] = static_cast<float>(-dot(eye_, up_));
    m[14] = static_cast<float>(-dot(eye_, u_));
    m[15] = 1.0F;
    return m;
}

// Planes in the order left, right, top, bottom for the pixel rectangle, each as (n, d) with n . p
// + d >= 0 inside. There is none for front or back. In perspective the normals are not of unit
// length, so the values give a side and not a distance.
std::array<std::array<double, 4>, 4> ViewFrame::screen_planes(double x0, double y0, double x1, double y1) const {
    std::array<std::array<double, 4>, 4> planes{};
    // Each plane as a normal n and a point q on it: n . (p - q) >= 0.
    const auto put = [&planes](std::size_t i, const Vec& n, const Vec& q) { planes[i] = {n[0], n[1], n[2], -dot(n, q)}; };
    const double cx = width_ / 2.0, cy = height_ / 2.0;
    if (perspective_) {
        // Column x: focal (right . d) = (x - cx) z with d = p - eye, z = -(u . d).
        const auto along = [&](const Vec& axis, double k, double sign) {
            return Vec{sign * (focal_ * axis[0] + k * u_[0]), sign * (focal_ * axis[1] + k * u_[1]),
                       sign * (focal_ * axis[2] + k * u_[2])};
        };
        // Each perspective plane passes through the eye. The sign flips for the right and top
        // borders, where inside means below the bound.
        put(0, along(right_, x0 - cx, 1.0), eye_);
        put(1, along(right_, x1 - cx, -1.0), eye_);
        put(2, along(up_, cy - y0, -1.0), eye_);
        put(3, along(up_, cy - y1, 1.0), eye_);
        return planes;
    }
    const auto shifted = [&](const Vec& axis, double by) {
        return Vec{centre_[0] + axis[0] * by, centre_[1] + axis[1] * by, centre_[2] + axis[2] * by};
    };
    const Vec left{-right_[0], -right_[1], -right_[2]}, down{-up_[0], -up_[1], -up_[2]};
    // In a parallel view the planes face along the screen axes, and pixel offsets become world
    // units through scale_.
    put(0, right_, shifted(right_, (x0 - cx) / scale_));
    put(1, left, shifted(right_, (x1 - cx) / scale_));
    put(2, down, shifted(up_, (cy - y0) / scale_));
    put(3, up_, shifted(up_, (cy - y1) / scale_));
    return planes;
}

// Depth as a multiple of the eye's distance from the centre, so the centre lies at 1.
// key_of_pick_depth undoes it: at distance 10, a depth of 1.5 becomes 15, with the key -1/15 in
// perspective or 15 in a parallel view.
float ViewFrame::pick_depth(float key) const {
    const double depth = perspective_ ? -1.0 / static_cast<double>(key) : static_cast<double>(key);
    return static_cast<float>(depth / distance_);
}

float ViewFrame::key_of_pick_depth(float depth) const {
    const double d = static_cast<double>(depth) * distance_;
    return static_cast<float>(perspective_ ? -1.0 / d : d);
}

// Turns a translucency in percent into how many of each 16 pixels are left out: 50 gives 8. From
// 97 up the rounding reaches 16, and then no pixel is drawn.
int32_t door_threshold(int32_t translucency) {
    const int32_t t = std::clamp(translucency, 0, 99);
    return static_cast<int32_t>(std::lround(16.0 * t / 100.0));
}

// The table holds each value from 0 to 15 once, so a threshold of n skips n pixels of every 4 by 4
// block. The pattern is fixed to the screen, so surfaces with equal thresholds skip the same
// pixels.
bool door_skips(int32_t x, int32_t y, int32_t threshold) {
    return kBayer[static_cast<std::size_t>(y & 3)][static_cast<std::size_t>(x & 3)] < threshold;
}

// Fills the pixels whose centres lie inside, in either winding, where the triangle is nearer than
// what is stored. Corners that are not finite drop the whole triangle.
void fill_triangle(Target& target, const ScreenPoint& a, const ScreenPoint& b0, const ScreenPoint& c0, uint32_t colour,
                   const PixelId& id, int32_t threshold) {
    if (!finite(a) || !finite(b0) || !finite(c0)) return;
    ScreenPoint b = b0, c = c0;
    const auto edge = [](const ScreenPoint& p, const ScreenPoint& q, float x, float y) {
        return (x - p.x) * (q.y - p.y) - (y - p.y) * (q.x - p.x);
    };
    float area = edge(a, b, c.x, c.y);
    if (area < 0.0F) {
        // Swapping two corners makes the area positive, so that inside always means three weights
        // of zero or more.
        std::swap(b, c);
        area = -area;
    }
    if (!(area > 0.0F) || !std::isfinite(area)) return;
    // The limits are an inclusive rectangle, left, top, right, bottom, that can confine drawing to
    // part of the target.
    const int32_t x0 = std::max(clamped_floor(std::min({a.x, b.x, c.x}), 0, target.width - 1), target.limits[0]);
    const int32_t x1 = std::min(clamped_floor(std::max({a.x, b.x, c.x}), 0, target.width - 1), target.limits[2]);
    const int32_t y0 = std::max(clamped_floor(std::min({a.y, b.y, c.y}), 0, target.height - 1), target.limits[1]);
    const int32_t y1 = std::min(clamped_floor(std::max({a.y, b.y, c.y}), 0, target.height - 1), target.limits[3]);
    // The clamping above pulls a triangle wholly off the raster onto a border row or column;
    // leaving here saves testing those pixels.
    if (std::max({a.x, b.x, c.x}) < 0.0F || std::max({a.y, b.y, c.y}) < 0.0F ||
        std::min({a.x, b.x, c.x}) > static_cast<float>(target.width) ||
        std::min({a.y, b.y, c.y}) > static_cast<float>(target.height)) {
        return;
    }
    // Pixels on an edge belong to the triangle on its left or top side.
    const auto owns_ties = [](const ScreenPoint& p, const ScreenPoint& q) {
        const float dy = q.y - p.y, dx = q.x - p.x;
        return dy > 0.0F || (dy == 0.0F && dx < 0.0F);
    };
    // Two triangles wound alike run along a shared edge in opposite directions, so owns_ties holds
    // for just one of them: (0, 0) to (0, 8) is true and the way back false. A pixel centre on the
    // edge is thus drawn once, with no gap.
    const bool tie_bc = owns_ties(b, c), tie_ca = owns_ties(c, a), tie_ab = owns_ties(a, b);
    const float inverse = 1.0F / area;
    for (int32_t y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5F;
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width);
        for (int32_t x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5F;
            // Each weight is measured against the side opposite its corner. The three add up to
            // the area, so multiplying by its inverse makes them fractions that blend the corner
            // keys.
            const float wa = edge(b, c, px, py), wb = edge(c, a, px, py), wc = edge(a, b, px, py);
            if (wa < 0.0F || wb < 0.0F || wc < 0.0F) continue;
            if ((wa == 0.0F && !tie_bc) || (wb == 0.0F && !tie_ca) || (wc == 0.0F && !tie_ab)) continue;
            // A skipped pixel keeps its depth and ID as well as its colour, so what lies behind
            // shows through and can be picked there.
            if (threshold > 0 && door_skips(x, y, threshold)) continue;
            const float key = (wa * a.key + wb * b.key + wc * c.key) * inverse;
            const std::size_t at = row + static_cast<std::size_t>(x);
            // With equal keys the first one drawn stays, and a NaN key is never stored.
            if (!(key < target.depth[at])) continue;
            target.depth[at] = key;
            target.colour[at] = colour;
            target.ids[at] = id;
        }
    }
}

// Steps from a to b pixel by pixel, testing depth with the pen's bias. The phase belongs to the
// caller and carries the dash pattern from one piece of a polyline to the next.
void draw_line(Target& target, ScreenPoint a, ScreenPoint b, const LinePen& pen, int32_t& phase) {
    if (!finite(a) || !finite(b)) return;
    // Cut the line to the raster so that its steps are few.
    double t0 = 0.0, t1 = 1.0;
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const auto cut = [&](double p, double q) {
        // A line parallel to a border is wholly inside or outside it. Otherwise r is where it
        // crosses: from x = -10 to 30, the left border gives -10 / -40 = 0.25, so the line starts
        // a quarter of the way along.
        if (p == 0.0) return q >= 0.0;
        const double r = q / p;
        if (p < 0.0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    // The tiny margin keeps the far end inside the last column or row instead of just past it.
    if (!cut(-dx, a.x - 0.0) || !cut(dx, target.width - 1e-3 - a.x) || !cut(-dy, a.y - 0.0) ||
        !cut(dy, target.height - 1e-3 - a.y)) {
        return;
    }
    const auto at = [&](double t) {
        return ScreenPoint{static_cast<float>(a.x + dx * t), static_cast<float>(a.y + dy * t),
                           static_cast<float>(a.key + (static_cast<double>(b.key) - a.key) * t)};
    };
    const ScreenPoint p = at(t0), q = at(t1);
    const int32_t x0 = clamped_floor(p.x, 0, target.width - 1), y0 = clamped_floor(p.y, 0, target.height - 1);
    const int32_t x1 = clamped_floor(q.x, 0, target.width - 1), y1 = clamped_floor(q.y, 0, target.height - 1);
    const int32_t steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    const int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const int32_t ax = std::abs(x1 - x0), ay = std::abs(y1 - y0);
    int32_t error = ax - ay, x = x0, y = y0;
    for (int32_t step = 0; step <= steps; ++step, ++phase) {
        // Dashes are 6 pixels on and 4 off. Pixels outside the limits still advance the phase, so
        // redrawing a part of the picture puts the dashes where they were.
        const bool on = (!pen.dashed || phase % 10 < 6) && x >= target.limits[0] && x <= target.limits[2] &&
                        y >= target.limits[1] && y <= target.limits[3];
        if (on && !(pen.threshold > 0 && door_skips(x, y, pen.threshold))) {
            const float t = steps == 0 ? 0.0F : static_cast<float>(step) / static_cast<float>(steps);
            const float key = p.key + (q.key - p.key) * t;
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width) +
                                  static_cast<std::size_t>(x);
            // The bias lets a line win over a surface slightly nearer than itself, such as the
            // face it borders. With a bias of 0.1, a line at 5.05 shows over a stored 5.0, and the
            // stored depth stays 5.0 because the smaller value is kept.
            if (key - pen.bias < target.depth[i]) {
                target.depth[i] = std::min(key, target.depth[i]);
                target.colour[i] = pen.colour;
                // Without write_id the pixel changes colour but a pick still finds what was there
                // before.
                if (pen.write_id) target.ids[i] = pen.id;
            }
        }
        // Leaves before the phase is advanced, so the pixel shared with the next piece of a
        // polyline counts once in the dash pattern.
        if (x == x1 && y == y1) break;
        // Taken once, before either step changes the error, so both tests judge the same value and
        // a diagonal step moves x and y together.
        const int32_t twice = 2 * error;
        if (twice > -ay) error -= ay, x += sx;
        if (twice < ax) error += ax, y += sy;
    }
}

// The absolute value lights both sides of a face alike, so winding does not matter. Both vectors
// should be of unit length or zero: a channel of 200 stays 200 when seen face on and drops to 50
// edge on or with a zero normal.
uint32_t shade(uint32_t rgb, const std::array<double, 3>& normal, const std::array<double, 3>& towards_eye) {
    const double intensity = 0.25 + 0.75 * std::abs(dot(normal, towards_eye));
    const auto channel = [intensity](uint32_t c) {
        return static_cast<uint32_t>(std::clamp(std::lround(c * intensity), 0L, 255L));
    };
    return (channel((rgb >> 16) & 0xFF) << 16) | (channel((rgb >> 8) & 0xFF) << 8) | channel(rgb & 0xFF);
}

// The corners are widened to double before subtracting, to keep precision for small triangles far
// from the origin. A triangle with no area gives the zero vector, which shade turns into its
// darkest level.
std::array<double, 3> triangle_normal(const Point3& a, const Point3& b, const Point3& c) {
    const Vec ab{static_cast<double>(b[0]) - a[0], static_cast<double>(b[1]) - a[1], static_cast<double>(b[2]) - a[2]};
    const Vec ac{static_cast<double>(c[0]) - a[0], static_cast<double>(c[1]) - a[1], static_cast<double>(c[2]) - a[2]};
    return unit(cross(ab, ac));
}

}  // namespace pelvane
