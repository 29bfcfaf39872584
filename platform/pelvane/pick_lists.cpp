// Pick lists: the segments drawn near a pixel or in a rectangle of a view's
// last picture, read one by one, and the depth range of what was hit.
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/pelvane/library.h"
#include "platform/pelvane/pick_detail.h"
#include "platform/pelvane/raster.h"

namespace pelvane {
namespace {

constexpr int32_t kLargestTolerance = 64;
constexpr int32_t kWhollyInside = 10;

struct Found {
    PickHit hit;
    float far_depth = 0;
    int64_t distance = 0;
    std::size_t order = 0;
    bool inside = false;
    bool outside = false;
};

// Starts a new list: the last one and its depth range are dropped.
Library& new_list() {
    Library& lib = library();
    lib.hits.clear();
    lib.next_hit = 0;
    lib.zmin = lib.zmax = 0;
    return lib;
}

float depth_at(const View& view, const ViewFrame& frame, int32_t x, int32_t row) {
    const float key = view.picture.depth[static_cast<std::size_t>(row) * static_cast<std::size_t>(view.picture.width) +
                                         static_cast<std::size_t>(x)];
    return std::isfinite(key) ? frame.pick_depth(key) : 0.0F;
}

// The segment of a pixel's ID when it lies in the pick's scope.
const Segment* in_scope(const PixelId* id, const SegmentName& start) {
    if (id == nullptr || id->segment == kNullName) return nullptr;
    const Segment* segment = find_segment(id->segment);
    return segment != nullptr && under(segment, start) ? segment : nullptr;
}

void take_range(Library& lib, float depth, bool& any) {
    lib.zmin = any ? std::min(lib.zmin, depth) : depth;
    lib.zmax = any ? std::max(lib.zmax, depth) : depth;
    any = true;
}

}  // namespace

int32_t VRG_pick(int32_t view, int32_t x, int32_t y, std::span<int32_t> path) {
    const View* found = find_view(view);
    const View* v = found != nullptr ? view_for_pick(view, x, found->picture.height - 1 - y) : nullptr;
    if (v == nullptr) return 0;
    const PixelId* hit = id_at(*v, x, v->picture.height - 1 - y);
    if (hit == nullptr) return 0;
    std::size_t written = 0;
    for (const Segment* s = find_segment(hit->segment); s != nullptr && written < path.size(); s = s->owner) {
        path[written++] = s->name[0];
        if (written < path.size()) path[written++] = s->name[1];
    }
    return static_cast<int32_t>(written);
}

int32_t VRG_pick(int32_t view, int32_t x, int32_t y, int32_t tolerance, const SegmentName& start, int32_t /*mode*/,
                 int32_t& count) {
    Library& lib = new_list();
    count = 0;
    const View* v = view_for_pick(view);
    if (v == nullptr || v->picture.width == 0) return 0;
    const ViewFrame frame(*v);
    const int32_t reach = std::clamp(tolerance, 0, kLargestTolerance);
    std::unordered_map<uint64_t, Found> found;
    bool any = false;
    for (int32_t row = std::max(0, y - reach); row <= std::min(v->picture.height - 1, y + reach); ++row) {
        for (int32_t col = std::max(0, x - reach); col <= std::min(v->picture.width - 1, x + reach); ++col) {
            const PixelId* id = id_at(*v, col, row);
            const Segment* segment = in_scope(id, start);
            if (segment == nullptr) continue;
            const float depth = depth_at(*v, frame, col, row);
            take_range(lib, depth, any);
            const int64_t d = static_cast<int64_t>(col - x) * (col - x) + static_cast<int64_t>(row - y) * (row - y);
            auto [at, added] = found.try_emplace(name_key(segment->name));
            Found& f = at->second;
            if (added || d < f.distance || (d == f.distance && depth < f.hit.depth)) {
                f.hit = {segment->name, id->identifier, depth};
                f.distance = d;
            }
        }
    }
    std::vector<Found> listed;
    listed.reserve(found.size());
    for (auto& [key, f] : found) listed.push_back(f);
    std::sort(listed.begin(), listed.end(), [](const Found& a, const Found& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.hit.depth != b.hit.depth) return a.hit.depth < b.hit.depth;
        return name_key(a.hit.segment) < name_key(b.hit.segment);
    });
    for (const Found& f : listed) lib.hits.push_back(f.hit);
    count = static_cast<int32_t>(lib.hits.size());
    return count;
}

namespace {

using FoundSegments = std::unordered_map<uint64_t, Found>;

// An ID inside the rectangle: its depth widens its segment's range.
void take_inside(Found& f, const PixelId& id, float depth) {
    if (!f.inside) {
        f.hit = {id.segment, id.identifier, depth};
        f.far_depth = depth;
    }
    f.inside = true;
    f.hit.depth = std::min(f.hit.depth, depth);
    f.far_depth = std::max(f.far_depth, depth);
}

// Every pixel read one by one, as the rectangle picks were first made; kept
// for tests that compare it with the scan by runs.
void scan_pixel_by_pixel(const View& v, const ViewFrame& frame, const std::array<int32_t, 4>& box,
                         FoundSegments& found) {
    const auto [left, top, right, bottom] = box;
    for (int32_t row = 0; row < v.picture.height; ++row) {
        for (int32_t col = 0; col < v.picture.width; ++col) {
            const PixelId* id = id_at(v, col, row);
            if (id->segment == kNullName) continue;
            auto [at, added] = found.try_emplace(name_key(id->segment));
            Found& f = at->second;
            if (added) f.order = found.size();
            if (col < left || col > right || row < top || row > bottom) {
                f.outside = true;
                continue;
            }
            take_inside(f, *id, depth_at(v, frame, col, row));
        }
    }
}

// Each segment's first pixel and count of pixels, made again after the
// picture was written: a run of one segment's pixels is counted at once.
// Names are compared as one word: a comparison of the arrays is a call.
const std::unordered_map<uint64_t, View::SegmentPixels>& segment_pixels(const View& v) {
    if (v.segments_at == v.picture_writes) return v.segment_pixels;
    v.segment_pixels.clear();
    const std::vector<PixelId>& ids = v.picture.ids;
    const std::size_t pixels = std::min(ids.size(), static_cast<std::size_t>(v.picture.width) *
                                                        static_cast<std::size_t>(std::max(v.picture.height, 0)));
    for (std::size_t at = 0; at < pixels;) {
        const uint64_t key = name_key(ids[at].segment);
        const std::size_t start = at;
        do ++at;
        while (at < pixels && name_key(ids[at].segment) == key);
        if (key == 0) continue;
        auto [entry, added] = v.segment_pixels.try_emplace(key);
        if (added) entry->second.first = start;
        entry->second.count += at - start;
    }
    v.segments_at = v.picture_writes;
    return v.segment_pixels;
}

// Only the rectangle's own pixels are read; a segment's order is its first
// pixel in the picture, and it shows outside when it has more pixels there
// than inside.
void scan_rectangle(const View& v, const ViewFrame& frame, const std::array<int32_t, 4>& box, FoundSegments& found) {
    const auto& shown = segment_pixels(v);
    const int32_t left = std::max(box[0], 0), top = std::max(box[1], 0);
    const int32_t right = std::min(box[2], v.picture.width - 1), bottom = std::min(box[3], v.picture.height - 1);
    std::unordered_map<uint64_t, std::size_t> inside;
    uint64_t last_key = 0;
    Found* last = nullptr;
    std::size_t* last_count = nullptr;
    for (int32_t row = top; row <= bottom; ++row) {
        const PixelId* ids = v.picture.ids.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(v.picture.width);
        for (int32_t col = left; col <= right; ++col) {
            const uint64_t key = name_key(ids[col].segment);
            if (key == 0) continue;
            if (key != last_key || last == nullptr) {
                last = &found[key];
                last_count = &inside[key];
                last_key = key;
            }
            ++*last_count;
            take_inside(*last, ids[col], depth_at(v, frame, col, row));
        }
    }
    for (auto& [key, f] : found) {
        const auto at = shown.find(key);
        if (at == shown.end()) continue;
        f.order = at->second.first;
        f.outside = at->second.count > inside[key];
    }
}

// The segments with pixels inside the box, in order: scanned again unless
// the view's last scan was of the same box in the same picture, read with
// the same settings.
const std::vector<View::ScannedSegment>& scanned_segments(const View& v, const std::array<int32_t, 4>& box) {
    const bool by_pixel = library().pixel_rectangle_picks;
    if (!by_pixel && v.scanned_at == v.picture_writes && v.scanned_box == box &&
        v.scanned_with == static_cast<const ViewSettings&>(v)) {
        return v.scanned;
    }
    const ViewFrame frame(v);
    FoundSegments found;
    if (by_pixel) {
        scan_pixel_by_pixel(v, frame, box, found);
    } else {
        scan_rectangle(v, frame, box, found);
    }
    std::vector<const Found*> inside;
    for (const auto& [key, f] : found) {
        if (f.inside) inside.push_back(&f);
    }
    std::sort(inside.begin(), inside.end(), [](const Found* a, const Found* b) { return a->order < b->order; });
    v.scanned.clear();
    for (const Found* f : inside) v.scanned.push_back({f->hit.segment, f->hit.key, f->hit.depth, f->far_depth, f->outside});
    // A scan of every pixel (the tests' setting) is not kept.
    v.scanned_at = by_pixel ? UINT64_MAX : v.picture_writes;
    v.scanned_box = box;
    v.scanned_with = v;
    return v.scanned;
}

}  // namespace

int32_t VRG_pick_rectangle(int32_t view, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t mode,
                           int32_t& count) {
    Library& lib = new_list();
    count = 0;
    const View* v = view_for_pick(view);
    if (v == nullptr || v->picture.width == 0) return 0;
    const std::array<int32_t, 4> box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    bool any = false;
    for (const View::ScannedSegment& f : scanned_segments(*v, box)) {
        if ((mode == kWhollyInside && f.outside) || find_segment(f.segment) == nullptr) continue;
        lib.hits.push_back({f.segment, f.key, f.depth});
        take_range(lib, f.depth, any);
        take_range(lib, f.far_depth, any);
    }
    count = static_cast<int32_t>(lib.hits.size());
    return count;
}

void VRG_pick_zrange(float& zmin, float& zmax) {
    zmin = library().zmin;
    zmax = library().zmax;
}

int32_t VRG_pick_next(SegmentName& segment, SegmentName& key) {
    Library& lib = library();
    if (lib.next_hit >= lib.hits.size()) return 0;
    const PickHit& hit = lib.hits[lib.next_hit++];
    segment = hit.segment;
    key = hit.key;
    return 1;
}

int32_t VRG_pick_next_segment(SegmentName& segment) {
    SegmentName key{};
    return VRG_pick_next(segment, key);
}

}  // namespace pelvane
