// Picking from the ID buffer of a view's last picture. The routine layer's
// pixels have y from the top (GLGTPK, GLPKPR, GLPKDT) or from the bottom
// (GLGPOS); the core's have it from the bottom.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/pelvane/library.h"
#include "platform/pelvane/pick_detail.h"
#include "platform/pelvane/raster.h"

namespace pelvane {

// Gives the ID stored for a pixel, or null when the pixel lies outside the picture, so callers
// need no bounds check of their own. Row 0 is the top of the picture; callers whose y runs from
// the bottom must turn it over first.
const PixelId* id_at(const View& view, int32_t x, int32_t row) {
    const Picture& p = view.picture;
    if (x < 0 || row < 0 || x >= p.width || row >= p.height) return nullptr;
    return &p.ids[static_cast<std::size_t>(row) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)];
}

// Climbs the owner chain, starting with the segment itself, so a segment counts as within its own
// name. A null segment gives false.
bool within(const Segment* segment, const SegmentName& top) {
    for (; segment != nullptr; segment = segment->owner) {
        if (segment->name == top) return true;
    }
    return false;
}

// A null start name puts no limit on the search, which is why it is tested before the walk up the
// owners.
bool under(const Segment* segment, const SegmentName& start) { return start == kNullName || within(segment, start); }

namespace {

// Refines the name to what the pixel shows: unchanged while over the named
// segment or one under it, else the segment hit; the pick number is the
// identifier's first word there, 100 elsewhere.
const Segment* refine(const View& view, SegmentName& name, int32_t& pick, int32_t x, int32_t y, const PixelId*& hit) {
    // Set before the early returns, so that each failure below leaves the caller with no pick
    // number.
    pick = kNoPick;
    hit = id_at(view, x, y);
    if (hit == nullptr || hit->segment == kNullName) return nullptr;
    const Segment* segment = find_segment(hit->segment);
    // The picture may still hold the name of a segment that the lookup no longer finds; that pixel
    // then counts as empty and the name stays as it was.
    if (segment == nullptr) return nullptr;
    // Moving onto another segment takes two calls: the first changes the name and returns null,
    // and a second at the same pixel finds the segment within that name and yields the pick
    // number.
    if (!within(segment, name)) {
        name = hit->segment;
        return nullptr;
    }
    pick = hit->identifier[0];
    return segment;
}

// Distance in pixels from (x, y) to the nearest point of the stretch from a to b, not of the
// endless line through them. With a = (0, 0), b = (10, 0) and the point (13, 4), t is 1.3, clamped
// to 1, so the distance is measured from b and is 5.
float distance_to_segment(const ScreenPoint& a, const ScreenPoint& b, float x, float y) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = dx * dx + dy * dy;
    // When a and b fall on the same spot the length is 0; t = 0 then avoids the division and
    // measures from a.
    float t = length > 0.0F ? ((x - a.x) * dx + (y - a.y) * dy) / length : 0.0F;
    t = std::clamp(t, 0.0F, 1.0F);
    const float ex = a.x + t * dx - x, ey = a.y + t * dy - y;
    return std::sqrt(ex * ex + ey * ey);
}

// Takes corners in either winding, since a face seen from behind projects with the opposite sign:
// the three edge values must agree in sign, and a zero, a point on an edge, fits both.
bool covers(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c, float x, float y) {
    const auto edge = [](const ScreenPoint& p, const ScreenPoint& q, float px, float py) {
        return (px - p.x) * (q.y - p.y) - (py - p.y) * (q.x - p.x);
    };
    const float e1 = edge(a, b, x, y), e2 = edge(b, c, x, y), e3 = edge(c, a, x, y);
    return (e1 >= 0 && e2 >= 0 && e3 >= 0) || (e1 <= 0 && e2 <= 0 && e3 <= 0);
}

}  // namespace

// Finds the world point under a pixel whose y runs from the bottom. The view is looked up first
// because its height is needed to turn y into the row that view_for_pick takes. The point is left
// untouched when either lookup fails.
void VRG_get_pos(int32_t view, int32_t x, int32_t y, std::span<float, 3> point) {
    const View* found = find_view(view);
    const View* v = found != nullptr ? view_for_pick(view, x, found->height - 1 - y) : nullptr;
    if (v == nullptr) return;
    const ViewFrame frame(*v);
    const int32_t row = v->height - 1 - y;
    // The depth of the view's centre stands in when the pixel is outside the picture or has no
    // finite depth, so a click on empty background still gives a point, in the plane through the
    // centre.
    float key = frame.centre_key();
    const Picture& p = v->picture;
    if (x >= 0 && row >= 0 && x < p.width && row < p.height) {
        const float stored = p.depth[static_cast<std::size_t>(row) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)];
        if (std::isfinite(stored)) key = stored;
    }
    // The half pixel aims at the pixel's centre, the same spot at which fill_triangle samples
    // depth.
    const Point3 at = frame.unproject(x + 0.5, row + 0.5, key);
    std::copy(at.begin(), at.end(), point.begin());
}

// Like VRG_get_pos, but the caller gives the depth, as a multiple of the eye's distance from the
// centre, and the picture is not read. Zero or negative depths are refused before the conversion,
// which divides by the depth in perspective. The point stays untouched on refusal.
void VRG_get_pos3(int32_t view, int32_t x, int32_t y, float depth, std::span<float, 3> point) {
    const View* v = find_view(view);
    if (v == nullptr || !std::isfinite(depth) || depth <= 0.0F) return;
    const ViewFrame frame(*v);
    const Point3 at = frame.unproject(x + 0.5, v->height - 1 - y + 0.5, frame.key_of_pick_depth(depth));
    std::copy(at.begin(), at.end(), point.begin());
}

void GLGTPK(int32_t view, int32_t& count, std::span<int32_t> buffer, int32_t x, int32_t y) {
    const View* v = find_view(view);
    // On entry count is the room the caller claims. It is cut to the real buffer and to the
    // longest path, and a negative count becomes 0: a count of 50 with a buffer of 10 words gives
    // at most 10.
    const auto words = static_cast<std::size_t>(std::clamp<int64_t>(count, 0, std::min<int64_t>(kLargestPickPath, static_cast<int64_t>(buffer.size()))));
    // VRG_pick takes y from the bottom, so the row is turned over here. With no view, count comes
    // back as 0.
    count = v == nullptr ? 0 : VRG_pick(view, x, v->picture.height - 1 - y, buffer.first(words));
}

// The pick number stays at kNoPick unless the pixel shows the named segment or one under it. When
// it shows another segment, name changes instead, ready for the next call.
void GLPKPR(int32_t view, SegmentName& name, int32_t& pick, int32_t x, int32_t y) {
    pick = kNoPick;
    const View* v = view_for_pick(view, x, y);
    const PixelId* hit = nullptr;
    if (v != nullptr) refine(*v, name, pick, x, y, hit);
}

// Does the same as the overload above but hands back both words of the identifier. The name can
// change even when pick keeps its starting value, because refine works on it directly.
void GLPKPR(int32_t view, SegmentName& name, SegmentName& pick, int32_t x, int32_t y) {
    pick = {kNoPick, 0};
    const View* v = view_for_pick(view, x, y);
    const PixelId* hit = nullptr;
    int32_t first = kNoPick;
    // A solid's identifier (100, label) tells the element's geometry, as
    // (100, 0) does.
    if (v != nullptr && refine(*v, name, first, x, y, hit) != nullptr && hit != nullptr && first != kNoPick) {
        pick = hit->identifier;
    }
}

// Finds which primitive of the segment made the hit, then its vertex, edge and face nearest the
// pixel. The points stay in the mesh's own coordinates, and detail.matrix takes them to world
// ones. y must be a row from the top. When no primitive fits, the result is false and detail is
// left empty.
bool primitive_detail(const View& view, const Segment& segment, const PixelId& hit, int32_t x, int32_t y,
                      PrimitiveDetail& detail) {
    detail = {};
    const ViewFrame frame(view);
    const float px = static_cast<float>(x) + 0.5F, py = static_cast<float>(y) + 0.5F;
    const Matrix segment_world = world_matrix(segment);
    // The primitive drawn at the pixel: the nearest of those with the
    // identifier whose face there covers it.
    const Primitive* found = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Primitive& primitive : segment.primitives) {
        if (primitive.identifier != hit.identifier || !primitive.shown) continue;
        // The primitive's matrix acts first, then the segment's, so mesh points land in world
        // coordinates as frame.project expects.
        const Matrix m = multiply(primitive.matrix, segment_world);
        const Mesh& mesh = *primitive.mesh;
        // Curves have no area to test, so a hit on face 0 accepts a primitive with curves straight
        // away, with key 0.
        bool over = hit.face == 0 && !mesh.curves.empty();
        // Starting from the nearest key so far means that a primitive takes over just when a
        // covering triangle has a corner nearer than that. On equal keys the earlier primitive in
        // the list stays.
        float key = over ? 0.0F : nearest;
        for (const Mesh::Triangle& t : mesh.triangles) {
            if (t.face != hit.face) continue;
            const ScreenPoint a = frame.project(transform_point(m, mesh.points[static_cast<std::size_t>(t.corner[0])]));
            const ScreenPoint b = frame.project(transform_point(m, mesh.points[static_cast<std::size_t>(t.corner[1])]));
            const ScreenPoint c = frame.project(transform_point(m, mesh.points[static_cast<std::size_t>(t.corner[2])]));
            if (covers(a, b, c, px, py)) {
                over = true;
                key = std::min({key, a.key, b.key, c.key});
            }
        }
        if (over && (found == nullptr || key < nearest)) {
            found = &primitive;
            detail.matrix = m;
            nearest = key;
        }
    }
    if (found == nullptr) return false;
    detail.primitive = found;
    const Mesh& mesh = *found->mesh;
    const auto local = [&](int32_t i) { return mesh.points[static_cast<std::size_t>(i)]; };
    const auto on_screen = [&](const Point3& p) { return frame.project(transform_point(detail.matrix, p)); };
    // A vertex counts up to 5 pixels from the pixel's centre; beyond that detail.vertex stays
    // empty. Among equally near ones the last wins, because the test is <=.
    float best = 5.0F;
    for (const Point3& p : mesh.points) {
        const ScreenPoint s = on_screen(p);
        const float d = std::hypot(s.x - px, s.y - py);
        if (d <= best) {
            best = d;
            detail.vertex = p;
        }
    }
    std::vector<int32_t> outline;
    // Face numbers start at 1, as 0 marks a hit on no face: face 3 is faces[2].
    if (hit.face > 0 && static_cast<std::size_t>(hit.face) <= mesh.faces.size()) {
        outline = mesh.faces[static_cast<std::size_t>(hit.face - 1)];
    } else if (!mesh.curves.empty()) {
        outline = mesh.curves.front();
    }
    float closest = std::numeric_limits<float>::infinity();
    // A face is a closed loop with as many sides as corners, while a curve is open and has one
    // fewer: four points make 4 sides or 3. The empty case is split off because size() - 1 would
    // wrap round to a huge number.
    const std::size_t sides = hit.face > 0 ? outline.size() : (outline.empty() ? 0 : outline.size() - 1);
    for (std::size_t i = 0; i < sides; ++i) {
        // The remainder joins a face's last corner back to its first; for a curve the index never
        // reaches that far.
        const Point3 a = local(outline[i]), b = local(outline[(i + 1) % outline.size()]);
        const float d = distance_to_segment(on_screen(a), on_screen(b), px, py);
        // Unlike the vertex, the edge has no limit of distance, so a long side far from the pixel
        // can still be the one reported.
        if (d < closest) {
            closest = d;
            detail.edge = std::array<Point3, 2>{a, b};
        }
    }
    if (hit.face > 0) {
        for (const int32_t corner : outline) detail.face.push_back(local(corner));
    }
    return true;
}

namespace {

// The offset counts floats, not points, and the caller must make sure that three floats fit from
// there.
void put_point(const Point3& p, std::span<float> into, std::size_t at) {
    std::copy(p.begin(), p.end(), into.begin() + static_cast<std::ptrdiff_t>(at));
}

// The detail's points through the transform into the out words.
void write_detail(const PrimitiveDetail& detail, const Matrix& through, std::span<float, 3> vertex,
                  int32_t& vertex_count, std::span<float, 6> edge, int32_t& edge_count, std::span<float> face,
                  int32_t& face_count, std::span<float, 16> matrix) {
    std::copy(detail.matrix.begin(), detail.matrix.end(), matrix.begin());
    if (detail.vertex) {
        put_point(transform_point(through, *detail.vertex), vertex, 0);
        vertex_count = 1;
    }
    if (detail.edge) {
        put_point(transform_point(through, (*detail.edge)[0]), edge, 0);
        put_point(transform_point(through, (*detail.edge)[1]), edge, 3);
        edge_count = 1;
    }
    // Writes whole points while they fit: room for 10 floats takes 3 corners, and further corners
    // are dropped. face_count tells how many were written.
    for (std::size_t i = 0; i < detail.face.size() && 3 * (i + 1) <= face.size(); ++i) {
        put_point(transform_point(through, detail.face[i]), face, 3 * i);
        face_count = static_cast<int32_t>(i + 1);
    }
}

}  // namespace

void GLPKDT(int32_t view, SegmentName& name, int32_t& pick, int32_t x, int32_t y, std::span<float, 3> vertex,
            int32_t& vertex_count, std::span<float, 6> edge, int32_t& edge_count, std::span<float> face,
            int32_t& face_count, std::span<float, 16> matrix) {
    // Cleared before the first return, as write_detail leaves the counts of absent parts alone.
    vertex_count = edge_count = face_count = 0;
    pick = kNoPick;
    const View* v = view_for_pick(view, x, y);
    if (v == nullptr) return;
    const PixelId* hit = nullptr;
    const Segment* segment = refine(*v, name, pick, x, y, hit);
    PrimitiveDetail detail;
    // A segment from refine means that hit was set too, so it can be dereferenced here. When the
    // pixel shows a segment outside the given name, the call ends with the name changed and no
    // detail.
    if (segment == nullptr || !primitive_detail(*v, *segment, *hit, x, y, detail)) return;
    // The points go out in world coordinates, already taken through the matrix that is returned
    // beside them.
    write_detail(detail, detail.matrix, vertex, vertex_count, edge, edge_count, face, face_count, matrix);
}

// Unlike GLPKDT, it gives the hit segment and its detail in one call, with start as a filter that
// is not changed. y is used as the picture's row as it comes.
void VRG_pick_detail(int32_t view, int32_t x, int32_t y, const SegmentName& start, SegmentName& segment,
                     std::span<float, 3> point, int32_t& point_count, std::span<float, 6> edge, int32_t& edge_count,
                     std::span<float> face, int32_t& face_count, std::span<float, 16> matrix) {
    point_count = edge_count = face_count = 0;
    segment = kNullName;
    const View* v = view_for_pick(view, x, y);
    if (v == nullptr) return;
    const PixelId* hit = id_at(*v, x, y);
    if (hit == nullptr || hit->segment == kNullName) return;
    const Segment* found = find_segment(hit->segment);
    PrimitiveDetail detail;
    if (found == nullptr || !under(found, start) || !primitive_detail(*v, *found, *hit, x, y, detail)) return;
    // Set after the last test, so a null segment name tells the caller that nothing was found.
    segment = found->name;
    // With the identity the points stay in the primitive's own coordinates; the caller applies the
    // returned matrix to place them in the world.
    write_detail(detail, identity_matrix(), point, point_count, edge, edge_count, face, face_count, matrix);
}

void GLGPOS(int32_t view, int32_t x, int32_t y, std::span<float, 3> point) { VRG_get_pos(view, x, y, point); }

}  // namespace pelvane
