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
void scan_pixel_by_pixel(const View& v, const ViewFrame& frame, const std::array<int32_t, 4>& box, int32_t rows,
                         FoundSegments& found) {
    const auto [left, top, right, bottom] = box;
    for (int32_t row = 0; row < rows; ++row) {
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

// Outside the rectangle only a segment's first pixel and that it shows
// there matter: a run of pixels of one segment is passed over at once.
void scan_by_runs(const View& v, const ViewFrame& frame, const std::array<int32_t, 4>& box, int32_t rows,
                  FoundSegments& found) {
    const auto [left, top, right, bottom] = box;
    const int32_t width = v.picture.width;
    uint64_t last_key = 0;
    Found* last = nullptr;
    for (int32_t row = 0; row < rows; ++row) {
        const PixelId* ids = v.picture.ids.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
        const bool crossed = row >= top && row <= bottom;
        for (int32_t col = 0; col < width;) {
            const SegmentName segment = ids[col].segment;
            const bool inside = crossed && col >= left && col <= right;
            // Where a run that starts here may end: the row's end, or the
            // rectangle's edge on this row.
            const int32_t end = !crossed || col > right ? width : col < left ? std::min(width, left) : col + 1;
            if (segment == kNullName) {
                do ++col;
                while (col < end && ids[col].segment == kNullName);
                continue;
            }
            const uint64_t key = name_key(segment);
            if (key != last_key || last == nullptr) {
                auto [at, added] = found.try_emplace(key);
                if (added) at->second.order = found.size();
                last_key = key;
                last = &at->second;
            }
            if (!inside) {
                last->outside = true;
                do ++col;
                while (col < end && ids[col].segment == segment);
                continue;
            }
            take_inside(*last, ids[col], depth_at(v, frame, col, row));
            ++col;
        }
    }
}

}  // namespace

int32_t VRG_pick_rectangle(int32_t view, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t mode,
                           int32_t& count) {
    Library& lib = new_list();
    count = 0;
    const View* v = view_for_pick(view);
    if (v == nullptr || v->picture.width == 0) return 0;
    const ViewFrame frame(*v);
    const std::array<int32_t, 4> box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    FoundSegments found;
    if (lib.pixel_rectangle_picks) {
        scan_pixel_by_pixel(*v, frame, box, v->picture.height, found);
    } else {
        // A segment's first pixel comes no later than its first one inside
        // the rectangle: only the wholly-inside test needs the rows below.
        scan_by_runs(*v, frame, box, mode == kWhollyInside ? v->picture.height : std::min(v->picture.height, box[3] + 1),
                     found);
    }
    std::vector<Found> listed;
    for (auto& [key, f] : found) {
        if (f.inside && !(mode == kWhollyInside && f.outside) && find_segment(f.hit.segment) != nullptr) {
            listed.push_back(f);
        }
    }
    std::sort(listed.begin(), listed.end(), [](const Found& a, const Found& b) { return a.order < b.order; });
    bool any = false;
    for (const Found& f : listed) {
        lib.hits.push_back(f.hit);
        take_range(lib, f.hit.depth, any);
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
