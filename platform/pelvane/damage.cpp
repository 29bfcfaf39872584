#include "platform/pelvane/damage.h"

#include <algorithm>
#include <cmath>

#include "platform/kandor/kandor.h"
#include "platform/pelvane/raster.h"

namespace pelvane {
namespace {

// More changes than this between two renders are kept as one box round them.
constexpr std::size_t kMostChanges = 64;
// The longest marker text the render draws.
constexpr int32_t kLongestText = 4096;

Reach primitive_reach(const Primitive& primitive) {
    Reach reach;
    reach.box = primitive.box;
    reach.unbounded = !affine_matrix(primitive.matrix);
    return reach;
}

// The view's contents' segment, found without moving the library's last
// look-up, which the callers' own look-ups keep.
const Segment* contents_of(View& view) {
    Library& lib = library();
    if (view.contents_found_at != lib.forest_changes) {
        view.contents_found = lib.segments.find(name_key(view.contents));
        view.contents_found_at = lib.forest_changes;
    }
    return view.contents_found;
}

// Where the segment lies against the view's contents.
enum class Place { inside, above, apart };

Place place_of(const Segment& segment, View& view) {
    const Segment* top = contents_of(view);
    if (top == nullptr) return Place::apart;
    for (const Segment* s = &segment; s != nullptr; s = s->owner) {
        if (s == top) return Place::inside;
    }
    for (const Segment* s = top->owner; s != nullptr; s = s->owner) {
        if (s == &segment) return Place::above;
    }
    return Place::apart;
}

// The part's box, in the segment's own frame, joins the view's last change
// when that was of the same segment while no matrix or segment changed.
bool join_last_change(View& view, const Segment& segment, const Reach& reach) {
    const Library& lib = library();
    if (lib.part_by_part_changes || reach.unbounded || view.changes.empty()) return false;
    Change& last = view.changes.back();
    if (last.part_of != &segment || last.local.empty() || last.matrix_changes != lib.matrix_changes ||
        last.forest_changes != lib.forest_changes) {
        return false;
    }
    last.local.add(reach.box);
    last.text = std::max(last.text, std::min(reach.text, kLongestText));
    return true;
}

// A change of the frame's own box; the world's box of a part is made when
// the change is read.
void add_change(View& view, const Box3& frame_box, const Matrix& world, int32_t text, const Segment* part_of) {
    if (frame_box.empty()) return;
    const Library& lib = library();
    const bool joins_later = part_of != nullptr && !lib.part_by_part_changes;
    const Box3 box = joins_later ? Box3{} : transform_box(world, frame_box);
    if (part_of != nullptr && !joins_later && !view.changes.empty()) {
        Change& last = view.changes.back();
        if (last.part_of == part_of && last.matrix_changes == lib.matrix_changes &&
            last.forest_changes == lib.forest_changes) {
            last.box.add(box);
            last.text = std::max(last.text, std::min(text, kLongestText));
            return;
        }
    }
    if (view.changes.size() >= kMostChanges) {
        Change all;
        for (const Change& change : view.changes) {
            all.box.add(change_box(change));
            all.text = std::max(all.text, change.text);
        }
        view.changes.assign(1, all);
    }
    Change change;
    change.box = box;
    change.text = std::min(text, kLongestText);
    change.part_of = part_of;
    change.matrix_changes = lib.matrix_changes;
    change.forest_changes = lib.forest_changes;
    if (joins_later) {
        change.local = frame_box;
        change.world = world;
    }
    view.changes.push_back(change);
}

}  // namespace

Box3 change_box(const Change& change) {
    Box3 box = change.box;
    if (!change.local.empty()) box.add(transform_box(change.world, change.local));
    return box;
}

void Reach::add(const Reach& other) {
    box.add(other.box);
    text = std::max(text, other.text);
    unbounded = unbounded || other.unbounded;
}

const Reach& segment_reach(Segment& segment) {
    if (segment.reach_known) return segment.reach;
    Reach reach;
    for (const Primitive& primitive : segment.primitives) reach.add(primitive_reach(primitive));
    for (const MarkerText& marker : segment.markers) {
        reach.box.add(marker.position);
        reach.text = std::max(reach.text, static_cast<int32_t>(std::min<std::size_t>(marker.text.size(), kLongestText)));
    }
    const std::size_t count = segment.children.size();
    if (count <= kChildBlock) {
        segment.child_blocks.clear();
        for (Segment* child : segment.children) reach.add(placed_reach(*child));
    } else {
        const std::size_t blocks = (count + kChildBlock - 1) / kChildBlock;
        if (segment.child_blocks.size() != blocks) segment.child_blocks.assign(blocks, {});
        for (std::size_t b = 0; b < blocks; ++b) {
            Segment::ChildBlock& block = segment.child_blocks[b];
            if (block.stale) {
                block.reach = Reach{};
                for (std::size_t i = b * kChildBlock; i < std::min(count, (b + 1) * kChildBlock); ++i) {
                    segment.children[i]->index_hint = i;
                    block.reach.add(placed_reach(*segment.children[i]));
                }
                block.stale = false;
            }
            reach.add(block.reach);
        }
    }
    segment.reach = reach;
    segment.reach_known = true;
    return segment.reach;
}

const Reach& placed_reach(Segment& segment) {
    if (segment.placed_known && segment.reach_known) return segment.placed;
    const Reach& own = segment_reach(segment);
    segment.placed.box = transform_box(segment.matrix, own.box);
    segment.placed.text = own.text;
    segment.placed.unbounded = own.unbounded || !affine_matrix(segment.matrix);
    segment.placed_known = true;
    return segment.placed;
}

namespace {

// The owner's run of children that holds the child is made again. A child
// whose reach is not known is in a run already marked so.
void forget_run_of(Segment& child) {
    Segment* owner = child.owner;
    if (owner == nullptr || owner->child_blocks.empty()) return;
    std::vector<Segment*>& children = owner->children;
    std::size_t at = child.index_hint;
    if (at >= children.size() || children[at] != &child) {
        at = static_cast<std::size_t>(std::find(children.begin(), children.end(), &child) - children.begin());
        child.index_hint = at;
    }
    const std::size_t block = at / kChildBlock;
    if (block < owner->child_blocks.size()) {
        owner->child_blocks[block].stale = true;
    } else {
        owner->child_blocks.clear();
    }
}

}  // namespace

void forget_reach(Segment* segment) {
    for (Segment* s = segment; s != nullptr && s->reach_known; s = s->owner) {
        s->reach_known = false;
        s->placed_known = false;
        forget_run_of(*s);
    }
}

void forget_placed_reach(Segment& segment) {
    segment.placed_known = false;
    forget_run_of(segment);
    forget_reach(segment.owner);
}

void forget_children_runs(Segment* segment) {
    if (segment == nullptr) return;
    segment->child_blocks.clear();
    forget_reach(segment);
}

namespace {

// The frame's matrix to the world, the owners' affine parts multiplied;
// false when one of them is not affine.
bool affine_world(const Segment* frame, Matrix& world) {
    world = identity_matrix();
    for (const Segment* s = frame; s != nullptr; s = s->owner) {
        const Matrix& m = s->matrix;
        if (!affine_matrix(m)) return false;
        Matrix product = identity_matrix();
        for (std::size_t r = 0; r < 4; ++r) {
            for (std::size_t c = 0; c < 3; ++c) {
                product[4 * r + c] = world[4 * r] * m[c] + world[4 * r + 1] * m[4 + c] + world[4 * r + 2] * m[8 + c] +
                                     (r == 3 ? m[12 + c] : 0.0F);
            }
        }
        world = product;
    }
    return true;
}

// The frame's matrix to the world, kept while no matrix or segment changed:
// a segment's primitives are defined one after another.
bool world_of(const Segment* frame, Matrix& world) {
    Library& lib = library();
    KeptWorld& kept = lib.kept_world;
    if (kept.frame != frame || kept.matrix_changes != lib.matrix_changes || kept.forest_changes != lib.forest_changes) {
        kept.affine = affine_world(frame, kept.world);
        kept.frame = frame;
        kept.matrix_changes = lib.matrix_changes;
        kept.forest_changes = lib.forest_changes;
    }
    world = kept.world;
    return kept.affine;
}

// Boxes in the frame's own coordinates noted in every view that shows the
// segment (which lies in the frame, or is it).
void note_boxes(const Segment& segment, const Segment* frame, std::initializer_list<const Reach*> reaches) {
    bool found = false;
    bool unbounded = false;
    Matrix world{};
    for (const auto& view : library().views) {
        if (view->changed_whole) continue;
        if (reaches.size() == 1 && join_last_change(*view, segment, **reaches.begin())) continue;
        const Place place = place_of(segment, *view);
        if (place != Place::inside) {
            view->changed_whole = place == Place::above;
            continue;
        }
        if (!found) {
            unbounded = !world_of(frame, world);
            for (const Reach* reach : reaches) unbounded = unbounded || reach->unbounded;
            found = true;
        }
        if (unbounded) {
            view->changed_whole = true;
            continue;
        }
        // A move's two places stay apart; parts of one segment join.
        const Segment* part_of = reaches.size() == 1 ? &segment : nullptr;
        for (const Reach* reach : reaches) add_change(*view, reach->box, world, reach->text, part_of);
    }
}

}  // namespace

void note_change(const Segment& segment, const Box3& box, int32_t text, bool unbounded) {
    if (box.empty() && !unbounded) return;
    Reach reach;
    reach.box = box;
    reach.text = text;
    reach.unbounded = unbounded;
    note_boxes(segment, &segment, {&reach});
}

void note_move(Segment& segment, const Reach& before) {
    note_boxes(segment, segment.owner, {&before, &placed_reach(segment)});
}

void note_change(Segment& segment) {
    bool any = false;
    for (const auto& view : library().views) any = any || !view->changed_whole;
    if (!any) return;
    const Reach& reach = segment_reach(segment);
    note_change(segment, reach.box, reach.text, reach.unbounded);
}

void note_whole_change() {
    for (const auto& view : library().views) view->changed_whole = true;
}

bool changed_pixels(const View& view, std::array<int32_t, 4>& pixels, bool& none) {
    none = true;
    const ViewFrame frame(view);
    const int32_t width = view.picture.width;
    const int32_t height = view.picture.height;
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Change& stored : view.changes) {
        Change change;
        change.box = change_box(stored);
        change.text = stored.text;
        // The render's points go through other float steps than the box:
        // their difference is allowed for, relative to the coordinates.
        double size = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            size = std::max({size, std::abs(static_cast<double>(change.box.low[i])),
                             std::abs(static_cast<double>(change.box.high[i]))});
        }
        const double slack = 1e-5 * size + 1e-6;
        for (int corner = 0; corner < 8; ++corner) {
            Point3 p{};
            for (std::size_t i = 0; i < 3; ++i) {
                p[i] = static_cast<float>((corner >> i) & 1 ? change.box.high[i] + slack : change.box.low[i] - slack);
            }
            // A corner at or behind the eye projects nowhere: everything is
            // drawn again.
            if (frame.perspective() && !(frame.depth(p) > 0.0)) return false;
            const ScreenPoint s = frame.project(p);
            if (!std::isfinite(s.x) || !std::isfinite(s.y)) return false;
            left = std::min(left, static_cast<double>(s.x));
            right = std::max(right, static_cast<double>(s.x) + 8.0 * change.text);
            top = std::min(top, static_cast<double>(s.y) - (change.text > 0 ? 16.0 : 0.0));
            bottom = std::max(bottom, static_cast<double>(s.y));
        }
    }
    if (view.changes.empty()) return true;
    // Two pixels beyond every corner, for the pixels' rounding.
    left = std::floor(left) - 2;
    top = std::floor(top) - 2;
    right = std::floor(right) + 2;
    bottom = std::floor(bottom) + 2;
    if (right < 0 || bottom < 0 || left >= width || top >= height) return true;
    pixels = {static_cast<int32_t>(std::max(left, 0.0)), static_cast<int32_t>(std::max(top, 0.0)),
              static_cast<int32_t>(std::min(right, width - 1.0)), static_cast<int32_t>(std::min(bottom, height - 1.0))};
    none = false;
    // However much of the picture the changes reach, drawing only that part
    // costs no more than a whole render, and the update then copies only
    // that part into the canvas: a handle turning across most of the view
    // would otherwise pay a whole render and a whole copy at every step.
    return true;
}

bool same_colours(const View& view) {
    if (view.drawn_colours.size() != static_cast<std::size_t>(kandor::kColourTableSize)) return false;
    // The table not changed since, its colours are those read then.
    if (view.drawn_colours_revision == kandor::CT_revision() && !library().colours_read_every_update) return true;
    for (int32_t index = 1; index <= kandor::kColourTableSize; ++index) {
        uint32_t rgb = 0;
        resolve_colour(index, rgb);
        if (view.drawn_colours[static_cast<std::size_t>(index - 1)] != rgb) return false;
    }
    return true;
}

void keep_colours(View& view) {
    view.drawn_colours_revision = kandor::CT_revision();
    view.drawn_colours.resize(static_cast<std::size_t>(kandor::kColourTableSize));
    for (int32_t index = 1; index <= kandor::kColourTableSize; ++index) {
        resolve_colour(index, view.drawn_colours[static_cast<std::size_t>(index - 1)]);
    }
}

}  // namespace pelvane
