/*
 * Builds the box tree from the bottom up. The boxes are put in packing order and cut into leaves,
 * then each level of nodes is packed in its turn, stored, and covered by a smaller level until a
 * single root is left. Nodes refer to their children by a first index and a count, so the order
 * within a stored level must not change afterwards.
 */
#include "checks/clash/maplib/box_tree.h"

#include <algorithm>
#include <cmath>

namespace krv {
namespace {

constexpr std::size_t kFanOut = BoxTree::kFanOut;

// Twice the centre, which sorts the same and needs no halving: 3 to 8 gives 11. The sum is taken
// in 64 bits because two large 32-bit coordinates could overflow.
int64_t centre(const BoxTree::Box& box, std::size_t axis) {
    return static_cast<int64_t>(box[axis]) + static_cast<int64_t>(box[axis + 3]);
}

// Puts the items in packing order: slabs along X, runs along Y inside each,
// and Z inside each run, so that each kFanOut in a row lie close together.
template <typename Item, typename BoxOf>
void pack(std::vector<Item>& items, BoxOf box_of) {
    // For 1000 items there are 63 groups and 4 slices, so a slab holds 4 * 4 * 16 = 256 items and
    // a run 64; the last of each may be shorter.
    const std::size_t groups = (items.size() + kFanOut - 1) / kFanOut;
    const auto slices = static_cast<std::size_t>(std::ceil(std::cbrt(static_cast<double>(groups))));
    const auto by = [&](std::size_t axis) {
        return [&box_of, axis](const Item& a, const Item& b) { return centre(box_of(a), axis) < centre(box_of(b), axis); };
    };
    const auto sort_range = [&](std::size_t from, std::size_t to, std::size_t axis) {
        std::sort(items.begin() + static_cast<std::ptrdiff_t>(from), items.begin() + static_cast<std::ptrdiff_t>(to),
                  by(axis));
    };
    const std::size_t slab = slices * slices * kFanOut;
    const std::size_t run = slices * kFanOut;
    sort_range(0, items.size(), 0);
    for (std::size_t s = 0; s < items.size(); s += slab) {
        const std::size_t slab_end = std::min(items.size(), s + slab);
        sort_range(s, slab_end, 1);
        for (std::size_t r = s; r < slab_end; r += run) sort_range(r, std::min(slab_end, r + run), 2);
    }
}

template <typename Item, typename BoxOf>
BoxTree::Box bound(const std::vector<Item>& items, std::size_t from, std::size_t to, BoxOf box_of) {
    // Needs from below to, as the first item is read unasked.
    BoxTree::Box all = box_of(items[from]);
    for (std::size_t at = from + 1; at < to; ++at) {
        const BoxTree::Box& box = box_of(items[at]);
        for (std::size_t k = 0; k < 3; ++k) {
            all[k] = std::min(all[k], box[k]);
            all[k + 3] = std::max(all[k + 3], box[k + 3]);
        }
    }
    return all;
}

}  // namespace

void BoxTree::build(std::vector<std::pair<Box, int32_t>> boxes) {
    boxes_ = std::move(boxes);
    nodes_.clear();
    root_ = -1;
    if (boxes_.empty()) return;
    const auto box_of_item = [](const std::pair<Box, int32_t>& item) -> const Box& { return item.first; };
    const auto box_of_node = [](const Node& node) -> const Box& { return node.box; };
    // Leaves hold ranges of boxes_, so the sorting has to be done before they are cut.
    pack(boxes_, box_of_item);
    std::vector<Node> level;
    for (std::size_t at = 0; at < boxes_.size(); at += kFanOut) {
        const std::size_t end = std::min(boxes_.size(), at + kFanOut);
        level.push_back({bound(boxes_, at, end, box_of_item), static_cast<int32_t>(at), static_cast<int32_t>(end - at), true});
    }
    while (level.size() > 1) {
        // Packed before it is stored, so that first + at finds the right children. From 1000 boxes
        // come 63 leaves, 4 nodes and the root, 68 in all.
        pack(level, box_of_node);
        const std::size_t first = nodes_.size();
        nodes_.insert(nodes_.end(), level.begin(), level.end());
        std::vector<Node> above;
        for (std::size_t at = 0; at < level.size(); at += kFanOut) {
            const std::size_t end = std::min(level.size(), at + kFanOut);
            above.push_back({bound(level, at, end, box_of_node), static_cast<int32_t>(first + at),
                             static_cast<int32_t>(end - at), false});
        }
        level = std::move(above);
    }
    // The root is stored last; up to 16 boxes make one leaf, which is then the root itself.
    nodes_.push_back(level.front());
    root_ = static_cast<int32_t>(nodes_.size() - 1);
}

}  // namespace krv
