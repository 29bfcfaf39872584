// Coordinates and picks. The toolkit counts y from the top of the canvas,
// the library's positions from the bottom row (row 0), so toolkit row y is
// library row height - 1 - y; the library's picks take toolkit pixels.
#include <algorithm>
#include <cmath>

#include "graphics/managers/interaction/pick_tolerance.h"
#include "graphics/managers/views/v3_view.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

constexpr int32_t kWhollyInside = 10;
// The kinds are single bits, and pickFeatures' found and list arguments carry the same numbers:
// kind 8, for example, fills found8 and list8.
constexpr int32_t kPPoint = 1;
constexpr int32_t kPLine = 2;
constexpr int32_t kVertex = 4;
constexpr int32_t kEdge = 8;
constexpr int32_t kFace = 16;
// The most points a feature has: a face's four corners.
constexpr std::size_t kFeaturePoints = 4;
// The detail's face: at most this many corners.
constexpr std::size_t kFaceCorners = 64;
constexpr double kRectangleDepthMargin = 1.1;

D3_Point point_of(const std::array<float, 3>& p) { return {p[0], p[1], p[2]}; }

// The caller must pass the first of three consecutive floats.
D3_Point point_at(const float* p) { return {p[0], p[1], p[2]}; }

// The library's matrix as a transform (rows 1 to 3 the axes, row 4 the
// shift), applied after the given one's other side: given * matrix.
D3_Transform through(const D3_Transform& given, const std::array<float, 16>& m) {
    // The fourth column of each row is left out, so sixteen numbers become the twelve that
    // D3_Transform is built from; the shift is read from m[12] to m[14].
    std::vector<double> twelve;
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t col = 0; col < 3; ++col) twelve.push_back(m[4 * row + col]);
    }
    return given * D3_Transform(twelve);
}

pelvane::SegmentName name_of(const std::array<int32_t, 2>& words) { return {words[0], words[1]}; }

}  // namespace

// Asked of the toolkit at each call rather than stored, so a resized canvas gives correct rows
// without further work.
int32_t V3_View::canvas_height() const { return kandor::UI_get_int(canvas_, 7); }

// With a height of 600, the top row 0 becomes 599 and the bottom row 599 becomes 0.
int32_t V3_View::library_row(int32_t y) const { return canvas_height() - 1 - y; }

D3_Point V3_View::cursorToModel(int32_t x, int32_t y) const {
    std::array<float, 3> at{};
    pelvane::VRG_get_pos(window_, x, library_row(y), at);
    return point_of(at);
}

D3_Point V3_View::cursorToModelAtDepth(int32_t x, int32_t y, double depth) const {
    std::array<float, 3> at{};
    pelvane::VRG_get_pos3(window_, x, library_row(y), static_cast<float>(depth), at);
    return point_of(at);
}

// Turns the rubber band, from its stored start to the given pixel, into two opposite corners of a
// model box, the point in its middle and a depth.
void V3_View::rectangleToModel(int32_t x, int32_t y, D3_Point& near_corner, D3_Point& far_corner, D3_Point& centre,
                               double& depth) const {
    const int32_t x1 = std::min(rect_x_, x), x2 = std::max(rect_x_, x);
    // Sorted after the flip, since the flip reverses the order of the rows. The near corner is
    // thus the lower left one whichever way the rectangle was dragged.
    const int32_t y1 = std::min(library_row(rect_y_), library_row(y)), y2 = std::max(library_row(rect_y_), library_row(y));
    float zmin = 0, zmax = 0;
    pelvane::VRG_pick_zrange(zmin, zmax);
    // The picked z range is scaled by the view's range and lengthened by a tenth: 0.5 with a range
    // of 100 gives 55.
    depth = static_cast<double>(zmax - zmin) * range() * kRectangleDepthMargin;
    std::array<float, 3> at{};
    pelvane::VRG_get_pos3(window_, x1, y1, zmin, at);
    near_corner = point_of(at);
    pelvane::VRG_get_pos3(window_, x2, y2, zmax, at);
    far_corner = point_of(at);
    pelvane::VRG_get_pos3(window_, (x1 + x2) / 2, (y1 + y2) / 2, (zmin + zmax) / 2, at);
    centre = point_of(at);
}

bool V3_View::pickSegment(int32_t x, int32_t y, std::array<int32_t, 2>& segment) const {
    std::array<int32_t, 2> filter{};
    return pickSegmentWith(x, y, segment, filter);
}

// Takes just the first of the segments hit. On failure the segment is zeroed but the filter keeps
// what the caller put in it.
bool V3_View::pickSegmentWith(int32_t x, int32_t y, std::array<int32_t, 2>& segment,
                              std::array<int32_t, 2>& filter) const {
    segment = {0, 0};
    // The pick has to run first, because VRG_pick_next hands out the results it gathered.
    if (pick(x, y, kGfxPickTolerance, {0, 0}) < 1) return false;
    pelvane::SegmentName name{}, key{};
    if (pelvane::VRG_pick_next(name, key) == 0) return false;
    segment = {name[0], name[1]};
    filter = {key[0], key[1]};
    return true;
}

int32_t V3_View::pick(int32_t x, int32_t y, int32_t tolerance, const std::array<int32_t, 2>& start) const {
    int32_t count = 0;
    pelvane::VRG_pick(window_, x, y, tolerance, name_of(start), 0, count);
    return count;
}

// The first corner is the one startRectangle stored, so that must have been called before.
int32_t V3_View::pickInRectangle(int32_t x, int32_t y, bool inside) const {
    return pickInRectangleAt(rect_x_, rect_y_, x, y, inside);
}

int32_t V3_View::pickInRectangleAt(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool inside) const {
    int32_t count = 0;
    pelvane::VRG_pick_rectangle(window_, x1, y1, x2, y2, inside ? kWhollyInside : 0, count);
    return count;
}

int32_t V3_View::pickInRectangleCorners(const std::array<int32_t, 2>& corner1, const std::array<int32_t, 2>& corner2,
                                        bool inside) const {
    return pickInRectangleAt(corner1[0], corner1[1], corner2[0], corner2[1], inside);
}

// Each call yields at most one feature: one found flag is set and its list or point filled in the
// caller's space. To walk through several, call first with new_pick and then without it until the
// result is false.
bool V3_View::pickFeatures(int32_t x, int32_t y, int32_t kinds, int32_t mode, bool new_pick,
                           const std::array<int32_t, 2>& start, const D3_Transform& transform, bool& found1,
                           std::vector<D3_Point>& list1, bool& found2, std::vector<D3_Point>& list2, bool& found4,
                           D3_Point& point4, bool& found8, std::vector<D3_Point>& list8, bool& found16,
                           std::vector<D3_Point>& list16, std::array<int32_t, 2>& segment) const {
    // Only the flags and the segment are reset. The lists and the point keep their old contents,
    // so a caller must test the flag before reading them.
    found1 = found2 = found4 = found8 = found16 = false;
    segment = {0, 0};
    if (new_pick) {
        pelvane::VRG_pick_feature(window_, x, y, name_of(start), kinds, mode);
    } else if (mode != 1) {
        return false;
    }
    int32_t kind = 0;
    pelvane::SegmentName name{};
    std::array<float, 16> matrix{};
    std::array<float, 3 * kFeaturePoints> coordinates{};
    const int32_t written = pelvane::VRG_pick_next_feature(kind, name, matrix, coordinates);
    if (written <= 0) return false;
    segment = {name[0], name[1]};
    const D3_Transform t = through(transform, matrix);
    const auto p = [&](std::size_t i) { return t.apply(point_at(&coordinates[3 * i])); };
    // Directions go through applyToVector instead of apply, because the shift of a transform must
    // move points but not directions.
    const auto v = [&](std::size_t i) {
        const D3_Point d = point_at(&coordinates[3 * i]);
        return t.applyToVector(D3_Vector(d.x(), d.y(), d.z()));
    };
    // The library says how many points it wrote: a kind short of its points
    // gives no feature rather than reading what was never written.
    const auto have = [&](std::size_t needed) { return static_cast<std::size_t>(written) >= needed; };
    switch (kind) {
        case kPPoint:
            if (!have(2)) break;
            // The second entry is a direction, not a position; it is stored as a point measured
            // from the origin so that one list can hold both. The last entry of list2 is the same.
            list1 = {p(0), D3_Point() + v(1)};
            found1 = true;
            break;
        case kPLine:
            if (!have(3)) break;
            list2 = {p(0), p(1), D3_Point() + v(2)};
            found2 = true;
            break;
        case kVertex:
            if (!have(1)) break;
            point4 = p(0);
            found4 = true;
            break;
        case kEdge:
            if (!have(2)) break;
            list8 = {p(0), p(1)};
            found8 = true;
            break;
        case kFace:
            if (!have(4)) break;
            list16 = {p(0), p(1), p(2), p(3)};
            found16 = true;
            break;
        default: break;
    }
    return found1 || found2 || found4 || found8 || found16;
}

// The edges and faces are appended to the caller's lists, which are not emptied here, so lists
// used again go on growing.
bool V3_View::pickFeature(int32_t x, int32_t y, const std::array<int32_t, 2>& start, const D3_Transform& transform,
                          int32_t& point_count, D3_Point& point, int32_t& edge_count, std::vector<D3_Point>& edges,
                          int32_t& face_count, std::vector<D3_Point>& faces, std::array<int32_t, 2>& segment) const {
    pelvane::SegmentName name{};
    std::array<float, 3> vertex{};
    std::array<float, 6> edge{};
    std::array<float, 3 * kFaceCorners> face{};
    std::array<float, 16> matrix{};
    pelvane::VRG_pick_detail(window_, x, y, name_of(start), name, vertex, point_count, edge, edge_count, face,
                             face_count, matrix);
    // Written before the test for an empty result, so the segment is replaced even when false is
    // returned.
    segment = {name[0], name[1]};
    // The library counts the face's corners; the view counts faces.
    const int32_t corners = face_count;
    // Fewer than three corners do not make a face. This also keeps corners - 1 from going below
    // zero in the loop further down.
    face_count = corners >= 3 ? 1 : 0;
    if (point_count + edge_count + face_count <= 0) return false;
    const D3_Transform t = through(transform, matrix);
    if (point_count > 0) point = t.apply(point_of(vertex));
    for (int32_t i = 0; i < edge_count; ++i) {
        edges.push_back(t.apply(point_at(&edge[0])));
        edges.push_back(t.apply(point_at(&edge[3])));
    }
    // The library gives one face; its first four corners stand for it.
    if (face_count > 0) {
        for (std::size_t i = 0; i < kFeaturePoints; ++i) {
            // The last corner is repeated when there are fewer than four, so a triangle gives
            // corners 0, 1, 2 and 2 and a face adds four points in either case.
            const std::size_t corner = std::min<std::size_t>(i, static_cast<std::size_t>(corners) - 1);
            faces.push_back(t.apply(point_at(&face[3 * corner])));
        }
    }
    return true;
}

// The model length that size_pixels_ pixels cover, taking the canvas height to span twice the
// radius: a radius of 50, a height of 500 and 5 pixels give 1. A canvas without height gives 0
// instead of a division by zero.
double V3_View::modelSizeOfPixels() const {
    double r = radius();
    if (projection() == 2) r = std::min(r, range());
    const int32_t height = canvas_height();
    return height > 0 ? 2.0 * r * size_pixels_ / height : 0.0;
}

}  // namespace krv
