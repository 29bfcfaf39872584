#pragma once
// A tree of integer boxes built once from all of them and asked which meet
// a box: sixteen boxes to a node, packed by sorting their centres along X
// into slabs, each slab along Y into runs and each run along Z, level by
// level (sort-tile-recursive packing), so that a question reads a handful
// of nodes on the way to the boxes it finds.
// Implemented in box_tree.cpp.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace krv {

class BoxTree {
public:
    // xmin, ymin, zmin, xmax, ymax, zmax.
    using Box = std::array<int32_t, 6>;

    // The boxes with the numbers the questions hand back.
    void build(std::vector<std::pair<Box, int32_t>> boxes);
    bool empty() const { return boxes_.empty(); }

    // Hands found the number of every box that meets the box asked, faces
    // touching included.
    template <typename Found>
    void meeting(const Box& asked, Found&& found) const {
        if (boxes_.empty()) return;
        // A level adds at most a node's children to what is pending, and no
        // tree of 32-bit counts has more levels than kLevels.
        std::array<int32_t, kFanOut * kLevels> pending;
        std::size_t waiting = 0;
        pending[waiting++] = root_;
        while (waiting > 0) {
            const Node& node = nodes_[static_cast<std::size_t>(pending[--waiting])];
            if (!meets(node.box, asked)) continue;
            const int32_t end = node.first + node.count;
            if (node.leaf) {
                for (int32_t at = node.first; at < end; ++at) {
                    const auto& [box, number] = boxes_[static_cast<std::size_t>(at)];
                    if (meets(box, asked)) found(number);
                }
            } else {
                for (int32_t at = node.first; at < end; ++at) pending[waiting++] = at;
            }
        }
    }

    static bool meets(const Box& a, const Box& b) {
        return a[3] >= b[0] && a[0] <= b[3] && a[4] >= b[1] && a[1] <= b[4] && a[5] >= b[2] && a[2] <= b[5];
    }

    static constexpr std::size_t kFanOut = 16;

private:
    static constexpr std::size_t kLevels = 9;

    struct Node {
        Box box;
        int32_t first;  // of the boxes for a leaf, of the nodes otherwise
        int32_t count;
        bool leaf;
    };

    std::vector<std::pair<Box, int32_t>> boxes_;
    std::vector<Node> nodes_;
    int32_t root_ = -1;
};

}  // namespace krv
