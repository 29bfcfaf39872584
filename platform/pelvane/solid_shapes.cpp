// The solids and curves of the primitive kinds, placed as the modelling
// library places its items of the same shape: box, cylinder, snout and
// pyramid centred on the origin along Z, the sphere on the origin, tori
// about Z sweeping from the X axis, the dish standing on z = 0.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/pelvane/shapes.h"

namespace pelvane {

// Makes the mesh for kind 16. Its data has already been checked for finite words, and a null
// result is handed on by build_shape as a refusal.
std::shared_ptr<Mesh> build_outline_shape(std::span<const int32_t> aux, std::span<const float> data);
// The same for kind 18.
std::shared_ptr<Mesh> build_facet_shape(std::span<const int32_t> aux, std::span<const float> data);

namespace {

constexpr double kStep = 2.0 * std::numbers::pi / kCircleSides;
constexpr double kHalfTurn = std::numbers::pi;

// Coordinates are worked out in double and rounded to float only here. The index returned is how
// faces and curves refer to the point.
int32_t add_point(Mesh& mesh, double x, double y, double z) {
    mesh.points.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    return static_cast<int32_t>(mesh.points.size() - 1);
}

// A ring of points around an axis point, in the plane of two unit vectors;
// a radius of 0 is one point (a pole) repeated.
std::vector<int32_t> ring(Mesh& mesh, const std::array<double, 3>& centre, const std::array<double, 3>& across,
                          const std::array<double, 3>& up, double radius, int32_t sides) {
    std::vector<int32_t> indices;
    // The single index is repeated to the full number of sides, so that loft can still pair the
    // ring with its neighbour. The test is exact, so callers pass a plain 0.0 for a pole, not a
    // sine that only comes close.
    if (radius == 0.0) {
        indices.assign(static_cast<std::size_t>(sides), add_point(mesh, centre[0], centre[1], centre[2]));
        return indices;
    }
    // The step is fixed at 11.25 degrees, so the ring closes only when sides equals kCircleSides,
    // as it does in all calls here.
    for (int32_t k = 0; k < sides; ++k) {
        const double c = std::cos(k * kStep) * radius;
        const double s = std::sin(k * kStep) * radius;
        indices.push_back(add_point(mesh, centre[0] + c * across[0] + s * up[0], centre[1] + c * across[1] + s * up[1],
                                    centre[2] + c * across[2] + s * up[2]));
    }
    return indices;
}

// Drops repeated neighbours, the last against the first included. At a pole {5, 5, 9, 8} becomes
// the triangle {5, 9, 8}; with poles at both ends {5, 5, 9, 9} leaves two corners, which loft
// skips.
std::vector<int32_t> distinct_corners(std::initializer_list<int32_t> corners) {
    std::vector<int32_t> outline;
    for (const int32_t c : corners) {
        if (outline.empty() || outline.back() != c) outline.push_back(c);
    }
    while (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    return outline;
}

// A pole's ring shrinks to one corner here, and add_face then adds nothing, so a cone has no cap
// at its tip.
void add_cap(Mesh& mesh, std::vector<int32_t> outline, bool reversed) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (reversed) std::reverse(outline.begin(), outline.end());
    add_face(mesh, outline);
}

// Joins rings of equal size with quads, the first ring to the last when
// closed, capping both ends otherwise.
void loft(Mesh& mesh, const std::vector<std::vector<int32_t>>& rings, bool closed) {
    const std::size_t count = rings.size();
    // Three rings make three joins when closed and two when open.
    const std::size_t joins = closed ? count : count - 1;
    for (std::size_t i = 0; i < joins; ++i) {
        const std::vector<int32_t>& a = rings[i];
        const std::vector<int32_t>& b = rings[(i + 1) % count];
        for (std::size_t j = 0; j < a.size(); ++j) {
            const std::size_t n = (j + 1) % a.size();
            // With rings that run anticlockwise about the direction from a to b, this order makes
            // the quad face outward. The first cap is reversed for the same reason: it looks back,
            // against that direction.
            const std::vector<int32_t> quad = distinct_corners({a[j], a[n], b[n], b[j]});
            if (quad.size() >= 3) add_face(mesh, quad);
        }
    }
    if (!closed) {
        add_cap(mesh, rings.front(), true);
        add_cap(mesh, rings.back(), false);
    }
}

// Turns every face outward when the shape came out inside out.
void face_outward(Mesh& mesh) {
    // Sums six times the signed volume of the tetrahedra between the origin and each triangle;
    // only the sign matters. It is negative for a box with one negative side, and for a torus with
    // a positive angle, whose sections run against the sweep.
    double volume = 0.0;
    for (const Mesh::Triangle& t : mesh.triangles) {
        const Point3& a = mesh.points[static_cast<std::size_t>(t.corner[0])];
        const Point3& b = mesh.points[static_cast<std::size_t>(t.corner[1])];
        const Point3& c = mesh.points[static_cast<std::size_t>(t.corner[2])];
        volume += static_cast<double>(a[0]) * (static_cast<double>(b[1]) * c[2] - static_cast<double>(b[2]) * c[1]) -
                  static_cast<double>(a[1]) * (static_cast<double>(b[0]) * c[2] - static_cast<double>(b[2]) * c[0]) +
                  static_cast<double>(a[2]) * (static_cast<double>(b[0]) * c[1] - static_cast<double>(b[1]) * c[0]);
    }
    // Written this way round so that a flat shape, or a sum that is not a number, is left as it
    // is.
    if (!(volume < 0.0)) return;
    // Triangles and outlines are turned together, so that both keep describing the same side.
    for (Mesh::Triangle& t : mesh.triangles) std::swap(t.corner[1], t.corner[2]);
    for (std::vector<int32_t>& face : mesh.faces) std::reverse(face.begin(), face.end());
}

constexpr std::array<double, 3> kX{1, 0, 0};
constexpr std::array<double, 3> kY{0, 1, 0};
constexpr std::array<double, 3> kZ{0, 0, 1};

// Here x and y are full side lengths about the centre; the corners run anticlockwise seen from +Z
// when both are positive.
std::vector<int32_t> rectangle(Mesh& mesh, double cx, double cy, double z, double x, double y) {
    return {add_point(mesh, cx - x / 2, cy - y / 2, z), add_point(mesh, cx + x / 2, cy - y / 2, z),
            add_point(mesh, cx + x / 2, cy + y / 2, z), add_point(mesh, cx - x / 2, cy + y / 2, z)};
}

// The offset is shared between the ends: xs = 4 moves the bottom to x = -2 and the top to x = 2. A
// top of no size still has four points at one place, not a pole, and find_creases passes over the
// edges between them.
void pyramid(Mesh& mesh, double xb, double yb, double xt, double yt, double h, double xs, double ys) {
    loft(mesh, {rectangle(mesh, -xs / 2, -ys / 2, -h / 2, xb, yb), rectangle(mesh, xs / 2, ys / 2, h / 2, xt, yt)},
         false);
}

// Equal radii without offset give a cylinder, and a radius of 0 at one end gives a cone. The
// offset is split as in pyramid.
void snout(Mesh& mesh, double r1, double r2, double h, double xs, double ys) {
    loft(mesh,
         {ring(mesh, {-xs / 2, -ys / 2, -h / 2}, kX, kY, r1, kCircleSides),
          ring(mesh, {xs / 2, ys / 2, h / 2}, kX, kY, r2, kCircleSides)},
         false);
}

void sphere(Mesh& mesh, double r) {
    constexpr int32_t kBands = 16;
    std::vector<std::vector<int32_t>> rings;
    for (int32_t band = 0; band <= kBands; ++band) {
        const double polar = kHalfTurn * band / kBands;
        // Forced to 0 at both ends, since the computed sine of a half turn is not exactly 0 and
        // would make a tiny ring instead of a pole.
        const double radius = (band == 0 || band == kBands) ? 0.0 : r * std::sin(polar);
        rings.push_back(ring(mesh, {0, 0, -r * std::cos(polar)}, kX, kY, radius, kCircleSides));
    }
    loft(mesh, rings, false);
}

// Sections along a sweep about Z: two steps per 11.25 degrees.
template <typename Section>
void sweep(Mesh& mesh, double angle, Section section) {
    const double turn = 2.0 * std::numbers::pi;
    // An angle within 1e-6 of a whole turn, or beyond it, counts as whole: the sweep is then
    // closed and has no caps.
    const bool full = std::abs(angle) >= turn - 1e-6;
    const double swept = full ? turn : angle;
    // A quarter turn is 90 / 5.625 = 16 steps. The 1e-9 keeps a rounding error from adding a
    // seventeenth, and the lower limit of 1 keeps an angle of 0 from dividing by 0 below.
    const auto steps =
        std::clamp(static_cast<int32_t>(std::ceil(std::abs(swept) / (kStep / 2.0) - 1e-9)), 1, 2 * kCircleSides);
    std::vector<std::vector<int32_t>> rings;
    // An open sweep needs one section more than it has steps. In a whole turn that last one would
    // lie on the first, and loft joins back to the first instead.
    for (int32_t i = 0; i < (full ? steps : steps + 1); ++i) rings.push_back(section(swept * i / steps));
    loft(mesh, rings, full);
}

// The modelling library's circular torus item gives its bend radius and its
// tube radius, and the draw list hands them on as they are.
void circular_torus(Mesh& mesh, double middle, double tube, double angle) {
    // Each section stands upright, spanned by the outward direction at phi and Z, with its centre
    // on the bend circle.
    sweep(mesh, angle, [&](double phi) {
        const std::array<double, 3> radial{std::cos(phi), std::sin(phi), 0};
        return ring(mesh, {middle * radial[0], middle * radial[1], 0}, radial, kZ, tube, kCircleSides);
    });
}

// The first two values are the radii of the inner and outer walls; each section is a rectangle of
// four points centred on z = 0.
void rectangular_torus(Mesh& mesh, double inner, double outer, double h, double angle) {
    sweep(mesh, angle, [&](double phi) {
        const double c = std::cos(phi), s = std::sin(phi);
        return std::vector<int32_t>{add_point(mesh, inner * c, inner * s, -h / 2),
                                    add_point(mesh, outer * c, outer * s, -h / 2),
                                    add_point(mesh, outer * c, outer * s, h / 2),
                                    add_point(mesh, inner * c, inner * s, h / 2)};
    });
}

// A dish of base radius r and height h on z = 0: a spherical cap while it is
// no higher than its radius, else half an ellipsoid.
void dish(Mesh& mesh, double r, double h) {
    constexpr int32_t kBands = 8;
    std::vector<std::vector<int32_t>> rings;
    const bool cap = h <= r;
    // The radius of the sphere through the rim and the top: r = 4 and h = 2 give 20 / 4 = 5. The
    // rim then lies asin(4 / 5), about 53.1 degrees, from the top. A height of 0 would divide by
    // 0, so it takes the ellipsoid's way and comes out flat.
    const double sphere_radius = cap && h != 0.0 ? (r * r + h * h) / (2 * h) : 0.0;
    const double top_angle = cap && h != 0.0 ? std::asin(std::clamp(r / sphere_radius, -1.0, 1.0)) : kHalfTurn / 2;
    for (int32_t band = 0; band <= kBands; ++band) {
        // Runs from the rim at band 0 up to 0 at the top.
        const double polar = top_angle * (kBands - band) / kBands;
        double radius = 0, z = 0;
        if (cap && h != 0.0) {
            radius = sphere_radius * std::sin(polar);
            z = h - sphere_radius * (1 - std::cos(polar));
        } else {
            radius = r * std::sin(polar);
            z = h * std::cos(polar);
        }
        // Sets the rim exactly on the base circle at z = 0, free of rounding.
        if (band == 0) z = 0, radius = r;
        rings.push_back(ring(mesh, {0, 0, z}, kX, kY, band == kBands ? 0.0 : radius, kCircleSides));
    }
    // The rim's ring gets a cap, which closes the dish below; the top is a pole and gets none.
    loft(mesh, rings, false);
}

void arc(Mesh& mesh, double radius, double swept) {
    const double turn = 2.0 * std::numbers::pi;
    std::vector<int32_t> curve;
    if (std::abs(swept) >= turn - 1e-6) {
        curve = ring(mesh, {0, 0, 0}, kX, kY, radius, kCircleSides);
        // Repeating the first index closes the line without a second point at the same place.
        curve.push_back(curve.front());
    } else {
        const double sign = swept < 0 ? -1.0 : 1.0;
        // Points stand at whole steps, and the end is added exactly afterwards: 90 degrees gives k
        // = 0 to 7 and the end, nine points. The 1e-9 stops a step from landing on the end twice.
        // An angle of 0 leaves the end alone, a single point.
        for (int32_t k = 0; k * kStep < std::abs(swept) - 1e-9; ++k) {
            curve.push_back(add_point(mesh, radius * std::cos(sign * k * kStep), radius * std::sin(sign * k * kStep), 0));
        }
        curve.push_back(add_point(mesh, radius * std::cos(swept), radius * std::sin(swept), 0));
    }
    mesh.curves.push_back(std::move(curve));
}

bool all_finite(std::span<const float> data) {
    return std::all_of(data.begin(), data.end(), [](float v) { return std::isfinite(v); });
}

// Words beyond the record's end read as 0.
double word(std::span<const float> data, std::size_t i) { return i < data.size() ? data[i] : 0.0; }

// The fewest data words each kind needs.
std::size_t least_words(int32_t kind) {
    // An answer of 0 makes build_shape refuse the kind. Words that may be missing are not counted:
    // kind 8 needs five, and its two offsets read as 0 when left out.
    switch (kind) {
        case 1: case 10: case 12: case 21: return 3;
        case 2: case 3: case 9: case 20: return 2;
        case 4: case 7: return 3;
        case 5: return 4;
        case 6: return 1;
        case 8: return 5;
        case 11: case 19: return 6;
        default: return 0;
    }
}

}  // namespace

bool solid_kind(int32_t kind) {
    // Kind 58 is tested as 8, so the variants are 51 to 59, 66 and 68.
    const int32_t plain = kind > 50 ? kind - 50 : kind;
    return (plain >= 1 && plain <= 9) || plain == 16 || plain == 18;
}

std::shared_ptr<const Mesh> build_shape(int32_t kind, std::span<const int32_t> aux, std::span<const float> data) {
    if (!all_finite(data)) return nullptr;
    // Only solids have variants. Kind 62 is not read as 12: it stays 62, finds no least number of
    // words and is refused.
    const bool variant = kind > 50 && solid_kind(kind);
    const int32_t plain = variant ? kind - 50 : kind;
    std::shared_ptr<Mesh> mesh;
    if (plain == 16) {
        mesh = build_outline_shape(aux, data);
    } else if (plain == 18) {
        mesh = build_facet_shape(aux, data);
    } else {
        const std::size_t least = least_words(plain);
        // This test lets the cases below index data directly, without going through w.
        if (least == 0 || data.size() < least) return nullptr;
        mesh = std::make_shared<Mesh>();
        const auto w = [&](std::size_t i) { return word(data, i); };
        switch (plain) {
            case 1: pyramid(*mesh, w(0), w(1), w(0), w(1), w(2), 0, 0); break;
            case 2: snout(*mesh, w(0), w(0), w(1), 0, 0); break;
            case 3: snout(*mesh, w(0), 0, w(1), 0, 0); break;
            case 4: circular_torus(*mesh, w(0), w(1), w(2)); break;
            case 5: rectangular_torus(*mesh, w(0), w(1), w(2), w(3)); break;
            case 6: sphere(*mesh, w(0)); break;
            case 7: snout(*mesh, w(0), w(1), w(2), w(3), w(4)); break;
            case 8: pyramid(*mesh, w(0), w(1), w(2), w(3), w(4), w(5), w(6)); break;
            case 9: dish(*mesh, w(0), w(1)); break;
            case 10:
            // One point and a curve of one index, the form in which a mesh holds a point.
            case 21: mesh->points.push_back({data[0], data[1], data[2]}); mesh->curves.push_back({0}); break;
            case 12: {
                // The count says how many points, but never more than given.
                const std::size_t given = data.size() / 3;
                const std::size_t count =
                    aux.empty() || aux[0] < 1 ? given : std::min(given, static_cast<std::size_t>(aux[0]));
                std::vector<int32_t> curve;
                for (std::size_t i = 0; i < count; ++i) {
                    mesh->points.push_back({data[3 * i], data[3 * i + 1], data[3 * i + 2]});
                    curve.push_back(static_cast<int32_t>(i));
                }
                mesh->curves.push_back(std::move(curve));
                break;
            }
            case 11:
            case 19:
                mesh->points = {{data[0], data[1], data[2]}, {data[3], data[4], data[5]}};
                mesh->curves.push_back({0, 1});
                break;
            case 20: arc(*mesh, w(0), w(1)); break;
            default: return nullptr;
        }
        // The other kinds handled in this branch have only curves and no faces to turn or search.
        // Kinds 16 and 18 do not pass through here.
        if (plain <= 9) {
            face_outward(*mesh);
            find_creases(*mesh);
        }
    }
    if (mesh == nullptr) return nullptr;
    mesh->dashed = variant;
    // Done last, when all points are in place; points that no face uses count as well.
    for (const Point3& p : mesh->points) mesh->bounds.add(p);
    return mesh;
}

}  // namespace pelvane
