// The scene walk of a render: every segment under the view's contents in
// tree order, hidden subtrees left out, attributes inherited at 0, one
// matrix product per segment and per primitive over the cached shapes.
// Markers come last, in the toolkit font, and write no ID.
#include "platform/pelvane/render.h"
#include "platform/pelvane/pick_detail.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "platform/pelvane/damage.h"
#include "platform/pelvane/raster.h"

namespace pelvane {
namespace {

// Brings a view's stored picture up to date and passes it to the canvas. render_view first lets
// drew_changes redraw one rectangle of changed pixels and falls back on render_whole; both clear
// the pixels and then go through draw_contents, which sets up a Renderer for a single pass.
// draw_shown_primitive instead adds one primitive on top of the pictures already drawn. The
// drawing side and the showing side share view.unshown, the rectangle drawn but not yet put on the
// canvas: rendering widens it, and show_picture empties it once the canvas is known to hold the
// picture.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr int32_t kPlinePrimitive = 19;

struct Inherited {
    int32_t colour = 0;
    int32_t style = 0;
    int32_t translucency = 0;
    int32_t edges = 0;
    bool flashed = false;
};

// The state is taken by value, so what one child sets never reaches its siblings. A parent colour
// of 5 stays 5 through a child with 0 and becomes 7 under a child with 7. Flashing only adds up:
// nothing below can switch it off. Visibility is not carried here; callers test it for 2
// themselves.
Inherited descend(Inherited state, const Segment& segment) {
    const auto take = [&](int32_t& into, int32_t number) {
        if (segment.attributes[static_cast<std::size_t>(number)] != 0) into = segment.attributes[static_cast<std::size_t>(number)];
    };
    take(state.colour, kAttributeColour);
    take(state.style, kAttributeStyle);
    take(state.translucency, kAttributeTranslucency);
    take(state.edges, kAttributeEdges);
    state.flashed = state.flashed || segment.flashed;
    return state;
}

// The normal need not have unit length, so side() gives a scaled distance. Only its sign and the
// ratio of two such values are used, where the scale cancels out. A faces_only plane cuts
// triangles but leaves lines whole.
struct Plane {
    std::array<double, 4> f{};  // f[0..2] . p + f[3] >= 0 is kept
    bool faces_only = false;
};

double side(const Plane& plane, const Point3& p) {
    return plane.f[0] * p[0] + plane.f[1] * p[1] + plane.f[2] * p[2] + plane.f[3];
}

// Works in double and rounds to float once at the end; t = 0 gives a back exactly.
Point3 between(const Point3& a, const Point3& b, double t) {
    return {static_cast<float>(a[0] + (static_cast<double>(b[0]) - a[0]) * t),
            static_cast<float>(a[1] + (static_cast<double>(b[1]) - a[1]) * t),
            static_cast<float>(a[2] + (static_cast<double>(b[2]) - a[2]) * t)};
}

// State of one pass over one view. The target keeps raw pointers into the picture's vectors, so
// the picture must have its final size before construction and must not be resized while the
// renderer lives.
class Renderer {
public:
    explicit Renderer(View& view) : view_(view), frame_(view) {
        Picture& picture = view.picture;
        ++view.picture_writes;
        target_ = Target{picture.width, picture.height, picture.colour.data(), picture.ids.data(), picture.depth.data()};
        if (!resolve_colour(view.highlight, highlight_)) highlight_ = 0xFFFF00;
        if (!resolve_colour(view.clip_colour, clip_rgb_)) clip_rgb_ = 0;
        // A clip colour of 0 means none is set, and the backs of cut faces then keep their shaded
        // colour.
        has_clip_colour_ = view.clip_colour != 0 && resolve_colour(view.clip_colour, clip_rgb_);
        // Depth limits as planes in the model: depth(p) = -(p - eye) . u.
        const Point3 origin{0, 0, 0}, along_x{1, 0, 0}, along_y{0, 1, 0}, along_z{0, 0, 1};
        // Depth is linear in the point, so differences against the origin give its gradient. With
        // depth = 10 - z, d0 is 10 and g is (0, 0, -1); a front of 2 then gives the plane -z + 8
        // >= 0, which keeps z up to 8, that is depths from 2 on.
        const double d0 = frame_.depth(origin);
        const std::array<double, 3> g{frame_.depth(along_x) - d0, frame_.depth(along_y) - d0, frame_.depth(along_z) - d0};
        // An infinite limit gets no plane: its constant term would be infinite, and the cutting
        // ratios in clipped and line would come out as NaN.
        if (std::isfinite(frame_.front())) planes_.push_back({{g[0], g[1], g[2], d0 - frame_.front()}, false});
        if (std::isfinite(frame_.back())) planes_.push_back({{-g[0], -g[1], -g[2], frame_.back() - d0}, false});
        for (const ClipPlane& plane : view.planes) {
            if (!plane.active) continue;
            const double n0 = plane.normal[0], n1 = plane.normal[1], n2 = plane.normal[2];
            // The constant term puts the plane through its point, and the side the normal points
            // to is kept: normal (0, 0, 1) at z = 5 gives {0, 0, 1, -5}, which keeps z >= 5.
            planes_.push_back({{n0, n1, n2, -(n0 * plane.point[0] + n1 * plane.point[1] + n2 * plane.point[2])},
                               plane.mode == 3});
            // Set only for the view's own planes, so that depth limits alone do not bring in the
            // clip colour.
            user_planes_ = true;
        }
    }

    // Only the pixels of the limits are drawn: what lies wholly outside the
    // world planes round them (each segment's and primitive's reach) is
    // passed over.
    void limit(const std::array<int32_t, 4>& pixels) {
        // Must run before draw, which builds its culling planes from cull_. The limits are pixel
        // indexes with both ends included, while the planes take pixel edges: columns 10 to 20
        // cover 10 to 21, and with a pixel to spare on each side the planes stand at 9 and 22.
        target_.limits = pixels;
        // A pixel beyond the limits, for the float steps of the points.
        cull_ = frame_.screen_planes(pixels[0] - 1.0, pixels[1] - 1.0, pixels[2] + 2.0, pixels[3] + 2.0);
        culling_ = true;
    }

    // Expects the owner's world matrix and the state above the segment, and applies the segment's
    // own matrix and attributes itself. Returning on visibility 2 drops the primitives, the
    // markers and the whole subtree at once.
    void draw(Segment& segment, const Matrix& owner_world, Inherited state) {
        state = descend(state, segment);
        if (segment.attributes[kAttributeVisibility] == 2) return;
        // Points are row vectors, so the segment's own matrix stands on the left and acts first,
        // the owner's after it.
        const Matrix world = multiply(segment.matrix, owner_world);
        uint32_t rgb = kWhite;
        if (state.flashed) rgb = highlight_;
        else if (!resolve_colour(state.colour, rgb)) rgb = kWhite;
        Planes local{};
        // Moving the four planes into the segment's frame once avoids moving each box into the
        // world. The primitive boxes and the children's placed reaches are therefore compared in
        // this segment's frame.
        if (culling_) local = planes_in(world);
        for (const Primitive& primitive : segment.primitives) {
            if (primitive.shown && (!culling_ || meets(local, primitive.box))) {
                draw_primitive(segment, primitive, multiply(primitive.matrix, world), state,
                               primitive.flashed ? highlight_ : rgb);
            }
        }
        // Markers are only collected here, with their world position and colour, because text
        // drawn now would be painted over by later segments.
        for (const MarkerText& marker : segment.markers) markers_.push_back({transform_point(world, marker.position), marker.text, rgb});
        // A run of children is passed over only when each of them would
        // be: its test has the wider margin.
        const std::size_t count = segment.children.size();
        bool runs = false;
        if (culling_ && count > kChildBlock) {
            segment_reach(segment);
            // The division rounds up so that a last, partly filled run counts as a block. If the
            // number of blocks does not match, the loop below takes the children in one stretch
            // and tests them singly.
            runs = segment.child_blocks.size() == (count + kChildBlock - 1) / kChildBlock;
        }
        for (std::size_t from = 0; from < count;) {
            const std::size_t to = runs ? std::min(count, from + kChildBlock) : count;
            const Segment::ChildBlock* block = runs ? &segment.child_blocks[from / kChildBlock] : nullptr;
            // A stale block's reach is not relied on; its children are then tested one by one.
            if (block != nullptr && !block->stale && outside(local, block->reach, 2e-5)) {
                from = to;
                continue;
            }
            for (; from < to; ++from) {
                Segment* child = segment.children[from];
                if (culling_ && outside(local, placed_reach(*child), 1e-5)) continue;
                draw(*child, world, state);
            }
        }
    }

    // One primitive of the segment drawn over what the picture holds.
    void draw_alone(const Segment& segment, const Primitive& primitive, const Matrix& world, const Inherited& state) {
        // Unlike draw, this takes the segment's own world matrix and a state that already includes
        // the segment's attributes; descending again is left out here. The candidate flag makes
        // draw_primitive bring markers and p-lines in front of the faces they mark.
        candidate_ = true;
        uint32_t rgb = kWhite;
        if (state.flashed) rgb = highlight_;
        else if (!resolve_colour(state.colour, rgb)) rgb = kWhite;
        draw_primitive(segment, primitive, multiply(primitive.matrix, world), state, primitive.flashed ? highlight_ : rgb);
    }

    // Has to follow draw, which fills markers_. Text is written without a depth test and leaves
    // depth and IDs alone, so it covers geometry and later markers cover earlier ones. Of the
    // planes, only the depth range applies, tested at the marker's point.
    void draw_markers() {
        const std::array<int32_t, 4>& limits = target_.limits;
        for (const Marker& marker : markers_) {
            if (frame_.depth(marker.position) < frame_.front() || frame_.depth(marker.position) > frame_.back()) continue;
            const ScreenPoint at = frame_.project(marker.position);
            // Keeps the casts below within int32_t; converting a NaN or an out-of-range float to
            // an integer is undefined.
            if (!std::isfinite(at.x) || !std::isfinite(at.y) || std::abs(at.x) > 1e6F || std::abs(at.y) > 1e6F) continue;
            const auto left = static_cast<int32_t>(std::floor(at.x));
            // A glyph is 16 rows high, so its last row falls on the point's own row: y = 100.7
            // fills rows 85 to 100.
            const auto top = static_cast<int32_t>(std::floor(at.y)) - 15;
            for (std::size_t i = 0; i < marker.text.size() && i < 4096; ++i) {
                const uint8_t* glyph = kandor::font_glyph(marker.text[i]);
                // A character without a glyph still takes its 8 columns, since x is worked out
                // from the index i.
                if (glyph == nullptr) continue;
                for (int32_t row = 0; row < 16; ++row) {
                    for (int32_t col = 0; col < 8; ++col) {
                        if ((glyph[row] & (0x80 >> col)) == 0) continue;
                        const int64_t x = left + static_cast<int64_t>(i) * 8 + col, y = top + row;
                        if (x < 0 || y < 0 || x >= target_.width || y >= target_.height) continue;
                        if (x < limits[0] || x > limits[2] || y < limits[1] || y > limits[3]) continue;
                        target_.colour[static_cast<std::size_t>(y * target_.width + x)] = marker.rgb;
                    }
                }
            }
        }
    }

private:
    struct Marker {
        Point3 position;
        std::string text;
        uint32_t rgb;
    };
    using Planes = std::array<std::array<double, 4>, 4>;

    // The culling planes in the frame the world matrix places.
    Planes planes_in(const Matrix& world) const {
        // Puts p x world into n . p + d >= 0 and collects the terms in p. For a world matrix that
        // only moves x by 5, the plane x - 8 >= 0 becomes x - 3 >= 0.
        Planes local{};
        for (std::size_t k = 0; k < cull_.size(); ++k) {
            const std::array<double, 4>& n = cull_[k];
            for (std::size_t i = 0; i < 3; ++i) {
                local[k][i] = world[4 * i] * n[0] + world[4 * i + 1] * n[1] + world[4 * i + 2] * n[2];
            }
            local[k][3] = n[3] + world[12] * n[0] + world[13] * n[1] + world[14] * n[2];
        }
        return local;
    }

    // Whether some of the box may lie within every plane. The float steps of
    // the render's own points are allowed for, relative to the terms.
    static bool meets(const Planes& planes, const Box3& box, double margin = 1e-5) {
        // Tests, for each plane, the box corner lying farthest along the normal. For x - 10 >= 0
        // and a box from x = 2 to 6, the centre 4 and half 2 give a reach of -4, so the box is
        // out. A box may pass although it misses the region, but that costs only drawing time.
        if (box.empty()) return false;
        for (const std::array<double, 4>& plane : planes) {
            double reach = plane[3];
            double size = std::abs(plane[3]);
            for (std::size_t i = 0; i < 3; ++i) {
                const double centre = (static_cast<double>(box.low[i]) + box.high[i]) / 2.0;
                const double half = (static_cast<double>(box.high[i]) - box.low[i]) / 2.0;
                reach += plane[i] * centre + std::abs(plane[i]) * half;
                size += std::abs(plane[i]) * (std::abs(centre) + half);
            }
            if (reach < -margin * size) return false;
        }
        return true;
    }

    // A marker text reaches beyond its point on the screen.
    static bool outside(const Planes& planes, const Reach& reach, double margin) {
        // An unbounded reach or one with text is never passed over. A bounded reach without text
        // and with an empty box always is, because meets answers false for it.
        return !reach.unbounded && reach.text == 0 && !meets(planes, reach.box, margin);
    }

    // Faces go first so that their depths are in place when the lines are tested against them. The
    // primitive's mesh must be set, as it is dereferenced without a test.
    void draw_primitive(const Segment& segment, const Primitive& primitive, const Matrix& m, const Inherited& state,
                        uint32_t rgb) {
        const Mesh& mesh = *primitive.mesh;
        // A primitive's dashes start with it, whatever was drawn before: its
        // look depends on nothing else, so that a render can draw again only
        // what changed.
        phase_ = 0;
        // The two buffers run parallel to mesh.points and are reused from one primitive to the
        // next; fill and line index into them, so they must be filled first. Points outside the
        // planes are projected as well, but their screen points are not used for drawing.
        world_.resize(mesh.points.size());
        screen_.resize(mesh.points.size());
        for (std::size_t i = 0; i < mesh.points.size(); ++i) {
            world_[i] = transform_point(m, mesh.points[i]);
            screen_[i] = frame_.project(world_[i]);
        }
        const PixelId id{segment.name, primitive.identifier, 0};
        const int32_t threshold = door_threshold(state.translucency);
        const bool wireline = view_.style == 1;
        if (!mesh.triangles.empty() && !mesh.dashed && !wireline) {
            // A mirroring matrix reverses the turning of each triangle and with it the computed
            // normal; fill needs to know this to tell front from back.
            const bool flip = mirrors(m);
            for (const Mesh::Triangle& t : mesh.triangles) fill(t, id, rgb, threshold, flip);
        }
        LinePen pen{rgb, id, true, mesh.dashed || state.style == 2, threshold, 0.0F};
        // A candidate's markers and p-lines (just shown, or flashed) show over
        // the face they mark, as the library draws them in front; drawn
        // plainly they keep to the depth of what they mark, so that a thin
        // plate over a beam hides the beam's p-lines.
        const bool in_front = candidate_ || state.flashed || primitive.flashed;
        if (in_front && primitive.kind == kPlinePrimitive) {
            // One allowance, taken at the primitive's first point, serves all its lines.
            pen.bias = frame_.marker_allowance(screen_.empty() ? 0.0F : screen_[0].key);
        }
        // Over filled faces, lines appear only with edges set to 1; otherwise neither creases nor
        // curves are drawn. These edges write no ID, so a pick on one still finds the face below
        // it.
        if (!mesh.triangles.empty() && !mesh.dashed && !wireline) {
            if (state.edges != 1) return;
            pen = LinePen{kBlack, id, false, false, threshold, 0.0F};
        }
        if (!mesh.triangles.empty() || mesh.dashed) {
            // The dash phase runs on from one crease to the next, whereas each curve below starts
            // its pattern afresh.
            for (const auto& crease : mesh.creases) line(crease[0], crease[1], pen);
        }
        for (const std::vector<int32_t>& curve : mesh.curves) {
            phase_ = 0;
            // A marker shows over the line or face it marks, as the
            // library draws markers in front.
            if (curve.size() == 1) {
                LinePen dot = pen;
                const float key = screen_[static_cast<std::size_t>(curve[0])].key;
                // Plainly drawn, the dot gets just enough bias to win over a face at its own
                // depth: a key of 100 gives about 0.01. The small constant keeps the bias above
                // zero when the key is 0.
                dot.bias = in_front ? frame_.marker_allowance(key) : 1e-4F * std::abs(key) + 1e-6F;
                line(curve[0], curve[0], dot);
            }
            for (std::size_t i = 1; i < curve.size(); ++i) line(curve[i - 1], curve[i], pen);
        }
    }

    // Keeps the polygon's part on the kept side of every plane.
    bool clipped(std::vector<Point3>& polygon, bool faces) const {
        // Each plane cuts what the planes before it left, so a triangle can gain corners: cutting
        // off one corner leaves a quadrilateral. The polygon is changed in place and is empty when
        // the answer is false.
        for (const Plane& plane : planes_) {
            if (plane.faces_only && !faces) continue;
            std::vector<Point3> kept;
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Point3& a = polygon[i];
                const Point3& b = polygon[(i + 1) % polygon.size()];
                const double sa = side(plane, a), sb = side(plane, b);
                if (sa >= 0) kept.push_back(a);
                // The two sides differ in sign here, so sa - sb cannot be 0. With sa = 3 and sb =
                // -1 the crossing lies at t = 0.75 from a.
                if ((sa >= 0) != (sb >= 0)) kept.push_back(between(a, b, sa / (sa - sb)));
            }
            polygon = std::move(kept);
            if (polygon.empty()) return false;
        }
        return true;
    }

    // Lets fill and line use the cached screen points when nothing is cut, without building or
    // projecting new points.
    bool all_kept(std::initializer_list<std::size_t> corners, bool faces) const {
        for (const Plane& plane : planes_) {
            if (plane.faces_only && !faces) continue;
            for (const std::size_t c : corners) {
                if (side(plane, world_[c]) < 0) return false;
            }
        }
        return true;
    }

    void fill(const Mesh::Triangle& t, const PixelId& base, uint32_t rgb, int32_t threshold, bool flip) {
        const auto ia = static_cast<std::size_t>(t.corner[0]), ib = static_cast<std::size_t>(t.corner[1]),
                   ic = static_cast<std::size_t>(t.corner[2]);
        PixelId id = base;
        id.face = t.face;
        // Normal and light come from the uncut triangle, so all the pieces left by clipping get
        // one and the same colour.
        const std::array<double, 3> normal = triangle_normal(world_[ia], world_[ib], world_[ic]);
        const std::array<double, 3> eye = frame_.towards_eye(world_[ia]);
        uint32_t colour = shade(rgb, normal, eye);
        if (has_clip_colour_ && user_planes_) {
            const double facing = normal[0] * eye[0] + normal[1] * eye[1] + normal[2] * eye[2];
            // Shading ignores which way a face looks, so the sign is tested here. A negative value
            // means that the back is seen, as when a plane opens up a solid, and the clip colour
            // replaces the shade. A degenerate triangle has a zero normal and keeps its colour.
            if ((flip ? -facing : facing) < 0) colour = clip_rgb_;
        }
        if (all_kept({ia, ib, ic}, true)) {
            fill_triangle(target_, screen_[ia], screen_[ib], screen_[ic], colour, id, threshold);
            return;
        }
        std::vector<Point3> polygon{world_[ia], world_[ib], world_[ic]};
        if (!clipped(polygon, true)) return;
        const ScreenPoint first = frame_.project(polygon[0]);
        // What the planes leave of a triangle is convex, so a fan from its first corner covers it:
        // four corners give the triangles 0-1-2 and 0-2-3.
        for (std::size_t i = 2; i < polygon.size(); ++i) {
            fill_triangle(target_, first, frame_.project(polygon[i - 1]), frame_.project(polygon[i]), colour, id, threshold);
        }
    }

    void line(int32_t from, int32_t to, LinePen pen) {
        const auto ia = static_cast<std::size_t>(from), ib = static_cast<std::size_t>(to);
        ScreenPoint a = screen_[ia], b = screen_[ib];
        if (!all_kept({ia, ib}, false)) {
            // Narrows the kept stretch [t0, t1] plane by plane. Sides -1 and 3 raise t0 to 0.25,
            // and sides 2 and -2 at another plane lower t1 to 0.5, so the second quarter is drawn.
            // A division happens only when exactly one end is outside, so a line of a single point
            // never divides by 0.
            double t0 = 0, t1 = 1;
            for (const Plane& plane : planes_) {
                if (plane.faces_only) continue;
                const double sa = side(plane, world_[ia]), sb = side(plane, world_[ib]);
                if (sa < 0 && sb < 0) return;
                if (sa < 0) t0 = std::max(t0, sa / (sa - sb));
                if (sb < 0) t1 = std::min(t1, sa / (sa - sb));
            }
            // The ends can be cut off by different planes so that nothing between them is kept.
            if (t0 > t1) return;
            a = frame_.project(between(world_[ia], world_[ib], t0));
            b = frame_.project(between(world_[ia], world_[ib], t1));
        }
        // Edges lie exactly on the faces they outline and would lose the strict depth test without
        // a bias. It grows with the key, because float steps do too: a key of 200 gives about
        // 0.02.
        if (!pen.write_id) pen.bias = 1e-4F * std::max(std::abs(a.key), std::abs(b.key)) + 1e-6F;
        draw_line(target_, a, b, pen, phase_);
    }

    View& view_;
    ViewFrame frame_;
    Target target_;
    uint32_t highlight_ = 0;
    uint32_t clip_rgb_ = 0;
    bool has_clip_colour_ = false;
    bool candidate_ = false;  // drawing a primitive just shown
    bool user_planes_ = false;
    bool culling_ = false;
    // Meaningful only while culling_ is true.
    Planes cull_{};
    std::vector<Plane> planes_;
    std::vector<Point3> world_;
    std::vector<ScreenPoint> screen_;
    std::vector<Marker> markers_;
    int32_t phase_ = 0;
};

}  // namespace

namespace {

// The view's contents drawn over its picture, within the pixels when given.
void draw_contents(View& view, const std::array<int32_t, 4>* pixels) {
    // Without a contents segment the picture stays as the caller cleared it.
    Segment* contents = find_segment(view.contents);
    if (contents == nullptr) return;
    Inherited above;
    std::vector<const Segment*> chain;
    // Gathered from the owner upwards, then applied from the top down so that the nearest setting
    // wins. The contents segment itself is left out, because draw applies its attributes. A hidden
    // ancestor hides everything.
    for (const Segment* s = contents->owner; s != nullptr; s = s->owner) chain.push_back(s);
    for (auto s = chain.rbegin(); s != chain.rend(); ++s) {
        if ((*s)->attributes[kAttributeVisibility] == 2) return;
        above = descend(above, **s);
    }
    const Matrix owner_world = contents->owner != nullptr ? world_matrix(*contents->owner) : identity_matrix();
    Renderer renderer(view);
    if (pixels != nullptr) renderer.limit(*pixels);
    renderer.draw(*contents, owner_world, above);
    renderer.draw_markers();
}

uint32_t background_of(const View& view) {
    uint32_t background = 0;
    if (!resolve_colour(view.background, background)) background = kBlack;
    return background;
}

// The picture as it stands, with the view's changes drawn again where they
// reach; false when it must be drawn whole.
bool drew_changes(View& view) {
    const Picture& picture = view.picture;
    // The picture's size is compared with the clamped size, as render_whole stores it; a view
    // larger than the limit would otherwise be drawn whole every time.
    const bool same = view.picture.width == std::clamp(view.width, 0, kLargestViewSide) &&
                      view.picture.height == std::clamp(view.height, 0, kLargestViewSide) &&
                      static_cast<const ViewSettings&>(view) == view.drawn_with;
    if (!same || view.changed_whole || library().whole_renders || picture.width == 0 || picture.height == 0 ||
        !same_colours(view)) {
        return false;
    }
    std::array<int32_t, 4> pixels{};
    bool none = true;
    // On false the list of changes is left as it is; render_whole clears it. When nothing changed
    // within the picture, the answer is true and no pixel is touched.
    if (!changed_pixels(view, pixels, none)) return false;
    view.changes.clear();
    if (none) return true;
    ++library().counters.renders_in_part;
    ++view.picture_writes;
    std::array<int32_t, 4>& unshown = view.unshown;
    // A low end above its high end marks an empty rectangle, which is replaced rather than joined.
    // Otherwise the smallest rectangle round both is kept: {10, 10, 20, 20} and {30, 5, 40, 12}
    // give {10, 5, 40, 20}.
    if (unshown[0] > unshown[2] || unshown[1] > unshown[3]) {
        unshown = pixels;
    } else {
        unshown = {std::min(unshown[0], pixels[0]), std::min(unshown[1], pixels[1]), std::max(unshown[2], pixels[2]),
                   std::max(unshown[3], pixels[3])};
    }
    const uint32_t background = background_of(view);
    // Colour, ID and depth must be cleared together, and over exactly the pixels drawn again. The
    // infinite depth lets whatever comes first pass the depth test. The rectangle has to lie
    // within the picture, since fill_n checks no bounds.
    for (int32_t y = pixels[1]; y <= pixels[3]; ++y) {
        const std::size_t from = static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                 static_cast<std::size_t>(pixels[0]);
        const auto count = static_cast<std::ptrdiff_t>(pixels[2] - pixels[0] + 1);
        const auto at = static_cast<std::ptrdiff_t>(from);
        std::fill_n(view.picture.colour.begin() + at, count, background);
        std::fill_n(view.picture.ids.begin() + at, count, PixelId{});
        std::fill_n(view.picture.depth.begin() + at, count, std::numeric_limits<float>::infinity());
    }
    draw_contents(view, &pixels);
    return true;
}

}  // namespace

void render_whole(View& view) {
    // Keeps the settings part of the view, against which drew_changes compares the next time.
    view.drawn_with = view;
    view.changes.clear();
    view.changed_whole = false;
    ++view.picture_writes;
    Picture& picture = view.picture;
    picture.width = std::clamp(view.width, 0, kLargestViewSide);
    picture.height = std::clamp(view.height, 0, kLargestViewSide);
    const auto pixels = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    picture.colour.assign(pixels, background_of(view));
    picture.ids.assign(pixels, PixelId{});
    picture.depth.assign(pixels, std::numeric_limits<float>::infinity());
    // For a picture of no size this gives a high end of -1, which reads as empty.
    view.unshown = {0, 0, picture.width - 1, picture.height - 1};
    if (pixels == 0) return;
    keep_colours(view);
    draw_contents(view, nullptr);
}

void render_view(View& view) {
    Library& lib = library();
    ++lib.counters.renders;
    view.picture_hidden_changes = lib.hidden_changes;
    if (!drew_changes(view)) render_whole(view);
}

// Adds the primitive without clearing or walking the tree: the depths already in the picture
// decide which of its pixels show. Views with no picture yet, or whose contents do not hold the
// segment, are passed over.
void draw_shown_primitive(const Segment& segment, const Primitive& primitive) {
    for (const auto& view : library().views) {
        if (view->picture.width == 0 || !within(&segment, view->contents)) continue;
        // The attributes in force, from the top of the tree down; a hidden
        // segment on the way shows nothing.
        std::vector<const Segment*> chain;
        // Starts at the segment itself, unlike the chain in draw_contents, because draw_alone
        // applies no attributes of its own.
        for (const Segment* s = &segment; s != nullptr; s = s->owner) chain.push_back(s);
        Inherited state;
        bool hidden = false;
        for (auto s = chain.rbegin(); s != chain.rend(); ++s) {
            hidden = hidden || (*s)->attributes[kAttributeVisibility] == 2;
            state = descend(state, **s);
        }
        if (hidden) continue;
        Renderer renderer(*view);
        renderer.draw_alone(segment, primitive, world_matrix(segment), state);
        // The pixels the primitive reached are not tracked, so the whole picture counts as not yet
        // shown.
        view->unshown = {0, 0, view->picture.width - 1, view->picture.height - 1};
    }
}

gdi::Raster picture_raster(const Picture& picture) {
    gdi::Raster raster(picture.width, picture.height);
    // The raster takes three bytes a pixel; the smaller count keeps the copy within both buffers.
    gdi::colours_to_rgb(picture.colour.data(), raster.rgb.data(),
                        std::min(picture.colour.size(), raster.rgb.size() / 3));
    return raster;
}

namespace {

// The rubber band's outline, the pen's width inwards from the corners.
void draw_band(const View& view, gdi::Raster& raster) {
    // The corners may come in either order. The pen's width is rounded and held between 1 and 64,
    // so 2.5 gives 3 and 0 still gives a visible line.
    const auto& c = view.band_corners;
    const int32_t left = std::min(c[0], c[2]), right = std::max(c[0], c[2]);
    const int32_t top = std::min(c[1], c[3]), bottom = std::max(c[1], c[3]);
    const int32_t pen = std::clamp(static_cast<int32_t>(std::lround(library().width)), 1, 64);
    const auto put = [&](int32_t x, int32_t y) {
        if (x < 0 || y < 0 || x >= raster.width || y >= raster.height) return;
        const std::size_t at = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(raster.width) + static_cast<std::size_t>(x));
        raster.rgb[at] = raster.rgb[at + 1] = raster.rgb[at + 2] = 0xFF;
    };
    // Cutting the ranges to the raster first keeps the loops short for a band dragged far outside;
    // put still has to check the other coordinate.
    const int32_t x_from = std::max(left, 0), x_to = std::min(right, raster.width - 1);
    const int32_t y_from = std::max(top, 0), y_to = std::min(bottom, raster.height - 1);
    for (int32_t k = 0; k < pen; ++k) {
        for (int32_t x = x_from; x <= x_to; ++x) {
            put(x, top + k);
            put(x, bottom - k);
        }
        for (int32_t y = y_from; y <= y_to; ++y) {
            put(left + k, y);
            put(right - k, y);
        }
    }
}

}  // namespace

bool show_picture(View& view, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const Picture& picture = view.picture;
    if (picture.width == 0 || picture.height == 0) return false;
    if (view.band) {
        // The band goes into a copy, so the stored picture stays free of it.
        gdi::Raster raster = picture_raster(picture);
        draw_band(view, raster);
        // The canvas holds the band's pixels besides the picture.
        view.shown_writes = UINT64_MAX;
        return kandor::kandor_show_picture(view.canvas, raster, x0, y0, x1, y1);
    }
    // Must be read before the show below. Equal counts mean that nothing else has written to the
    // canvas since the count was last noted.
    const bool held = kandor::kandor_canvas_writes(view.canvas) == view.shown_writes;
    const bool shown = kandor::kandor_show_colours(view.canvas, picture.colour, picture.width, picture.height, x0, y0, x1, y1);
    std::array<int32_t, 4>& unshown = view.unshown;
    // The corners may be given in either order, hence the min and max.
    const bool all = std::min(x0, x1) <= 0 && std::min(y0, y1) <= 0 && std::max(x0, x1) >= picture.width - 1 &&
                     std::max(y0, y1) >= picture.height - 1;
    const bool covers = std::min(x0, x1) <= unshown[0] && std::min(y0, y1) <= unshown[1] &&
                        std::max(x0, x1) >= unshown[2] && std::max(y0, y1) >= unshown[3];
    // Showing a part settles matters only if the canvas still held the earlier picture and the
    // part covers all that was unshown; showing the whole picture settles them regardless.
    if (shown && (all || (held && covers))) unshown = {0, 0, -1, -1};
    // After a partial show on a canvas written by others the old count stays, so that show_changes
    // finds a mismatch and shows everything.
    if (shown && (all || held)) view.shown_writes = kandor::kandor_canvas_writes(view.canvas);
    return shown;
}

bool show_changes(View& view) {
    // The unshown rectangle is enough only while the canvas holds the rest of the picture. With a
    // band, or after other writes, the whole picture is shown.
    if (view.band || library().whole_renders || kandor::kandor_canvas_writes(view.canvas) != view.shown_writes) {
        return show_picture(view, 0, 0, view.picture.width - 1, view.picture.height - 1);
    }
    const std::array<int32_t, 4> unshown = view.unshown;
    // Nothing waits to be shown, which counts as success without touching the canvas.
    if (unshown[0] > unshown[2] || unshown[1] > unshown[3]) return true;
    return show_picture(view, unshown[0], unshown[1], unshown[2], unshown[3]);
}

}  // namespace pelvane
