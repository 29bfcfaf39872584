// Feature picks: the p-points, p-lines, vertex, edge and face of what is
// drawn at a pixel, listed for the caller to read one by one.
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/pelvane/library.h"
#include "platform/pelvane/pick_detail.h"
#include "platform/pelvane/raster.h"

namespace pelvane {
namespace {

constexpr int32_t kPPoint = 1;
constexpr int32_t kPLine = 2;
constexpr int32_t kVertex = 4;
constexpr int32_t kEdge = 8;
constexpr int32_t kFace = 16;
constexpr int32_t kPointPrimitive = 10;
constexpr int32_t kPLinePrimitive = 19;
// Pixels, used twice: as the half side of the square searched for segments, and as the greatest
// distance at which a pin is taken. A pick at column 100 searches columns 94 to 106.
constexpr int32_t kFeatureReach = 6;
// A direction in the primitive's frame: its z axis.
constexpr Point3 kAxis{0, 0, 1};

// Carries p by m to the world and by the frame to the screen, so the result is in pixels whatever
// the scale of the view.
float pixel_distance(const ViewFrame& frame, const Matrix& m, const Point3& p, float x, float y) {
    const ScreenPoint s = frame.project(transform_point(m, p));
    return std::hypot(s.x - x, s.y - y);
}

// The p-points and p-lines of the segment within reach of the pixel.
void list_pins(const View& view, const Segment& segment, int32_t kinds, int32_t x, int32_t y,
               std::vector<FeatureHit>& into) {
    const ViewFrame frame(view);
    // Distances run from the pixel's centre: column 10 is measured from 10.5.
    const float px = static_cast<float>(x) + 0.5F, py = static_cast<float>(y) + 0.5F;
    const Matrix segment_world = world_matrix(segment);
    for (const Primitive& primitive : segment.primitives) {
        if (!primitive.shown) continue;
        // The primitive's own matrix acts first, then the segment's and its owners'; the other
        // order would turn and move the points in the wrong frame.
        const Matrix m = multiply(primitive.matrix, segment_world);
        const auto& d = primitive.data;
        if (primitive.kind == kPointPrimitive && (kinds & kPPoint) != 0 && d.size() >= 3) {
            const Point3 p{d[0], d[1], d[2]};
            // The points stay in the primitive's frame and the matrix goes with them, so the
            // reader applies it. The axis follows as a second entry.
            if (pixel_distance(frame, m, p, px, py) <= kFeatureReach) into.push_back({kPPoint, segment.name, m, {p, kAxis}});
        }
        if (primitive.kind == kPLinePrimitive && (kinds & kPLine) != 0 && d.size() >= 6) {
            const Point3 a{d[0], d[1], d[2]}, b{d[3], d[4], d[5]};
            const Point3 middle{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
            // A p-line is judged at three places, its two ends and its middle, and the nearest of
            // them decides.
            const float nearest = std::min({pixel_distance(frame, m, a, px, py), pixel_distance(frame, m, b, px, py),
                                            pixel_distance(frame, m, middle, px, py)});
            if (nearest <= kFeatureReach) into.push_back({kPLine, segment.name, m, {a, b, kAxis}});
        }
    }
}

}  // namespace

int32_t VRG_pick_feature(int32_t view, int32_t x, int32_t y, const SegmentName& start, int32_t kinds,
                         int32_t /*mode*/) {
    Library& lib = library();
    // The list and its cursor are shared through the library. They are reset before the view is
    // looked up, so a pick that fails leaves nothing of the last one to be read.
    lib.features.clear();
    lib.next_feature = 0;
    const View* v = view_for_pick(view);
    if (v == nullptr || v->picture.width == 0) return 0;
    // The segments drawn near the pixel give their p-points and p-lines.
    std::set<uint64_t> seen;
    // The square is cut to the picture: with y at 2 the rows run from 0 to 8.
    for (int32_t row = std::max(0, y - kFeatureReach); row <= std::min(v->picture.height - 1, y + kFeatureReach); ++row) {
        for (int32_t col = std::max(0, x - kFeatureReach); col <= std::min(v->picture.width - 1, x + kFeatureReach); ++col) {
            const PixelId* id = id_at(*v, col, row);
            // A segment usually covers many of these pixels; the set lets it through once, or its
            // pins would be listed again for each pixel.
            if (id == nullptr || id->segment == kNullName || !seen.insert(name_key(id->segment)).second) continue;
            const Segment* segment = find_segment(id->segment);
            if (segment != nullptr && under(segment, start)) list_pins(*v, *segment, kinds, x, y, lib.features);
        }
    }
    // Vertex, edge and face come from the primitive at this very pixel, not from the square around
    // it, and are listed after the pins.
    const PixelId* hit = id_at(*v, x, y);
    const Segment* segment = hit != nullptr ? find_segment(hit->segment) : nullptr;
    PrimitiveDetail detail;
    if (segment != nullptr && under(segment, start) && primitive_detail(*v, *segment, *hit, x, y, detail)) {
        // kinds is a sum of the wanted features: 20 asks for vertex and face and passes over the
        // edge.
        if ((kinds & kVertex) != 0 && detail.vertex) lib.features.push_back({kVertex, segment->name, detail.matrix, {*detail.vertex}});
        if ((kinds & kEdge) != 0 && detail.edge) {
            lib.features.push_back({kEdge, segment->name, detail.matrix, {(*detail.edge)[0], (*detail.edge)[1]}});
        }
        if ((kinds & kFace) != 0 && detail.face.size() >= 3) {
            // A triangle is passed as a quad whose last corner repeats.
            std::vector<Point3> corners;
            corners.reserve(4);
            // A face with more than four corners gives its first four.
            corners.assign(detail.face.begin(), detail.face.begin() + std::min<std::ptrdiff_t>(4, std::ssize(detail.face)));
            if (corners.size() == 3) {
                const Point3 last = corners.back();
                corners.push_back(last);
            }
            lib.features.push_back({kFace, segment->name, detail.matrix, std::move(corners)});
        }
    }
    return static_cast<int32_t>(lib.features.size());
}

// Hands out one feature a call and returns its count of points: 1 for a vertex, 2 for a p-point or
// edge, 3 for a p-line, 4 for a face. At the end of the list it returns 0 and leaves the outputs
// as they were.
int32_t VRG_pick_next_feature(int32_t& kind, SegmentName& segment, std::span<float, 16> matrix,
                              std::span<float> coordinates) {
    Library& lib = library();
    if (lib.next_feature >= lib.features.size()) return 0;
    const FeatureHit& feature = lib.features[lib.next_feature++];
    kind = feature.kind;
    segment = feature.segment;
    std::copy(feature.matrix.begin(), feature.matrix.end(), matrix.begin());
    std::size_t written = 0;
    for (const Point3& p : feature.points) {
        // Only whole points are written: room for 9 floats takes three corners of a face, and the
        // cursor has moved on all the same.
        if (3 * (written + 1) > coordinates.size()) break;
        std::copy(p.begin(), p.end(), coordinates.begin() + static_cast<std::ptrdiff_t>(3 * written));
        ++written;
    }
    return static_cast<int32_t>(written);
}

}  // namespace pelvane
