#pragma once
// What the model export needs of the draw list and of the list trees, which
// stand above it: the draw list installs the routines at start-up.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

struct ExportListNode {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t colour = 0;  // 0 for a node that only stands for listed members below it
};

struct ExportDrawing {
    // The element's primitives, or its implied tube, to the export driver.
    void (*draw_element)(std::span<const int32_t, 2> element) = nullptr;
    void (*draw_implied_tube)(std::span<const int32_t, 2> element) = nullptr;
    // The export set's colour rules for the element: true with the colour.
    bool (*rule_colour)(std::span<const int32_t, 2> element, int32_t type, int32_t& colour) = nullptr;
    // The list trees: add along the owner chain, find among a node's
    // children, read a node, dump below a root.
    void (*list_add)(int32_t root, std::span<const int32_t, 2> element, int32_t type, int32_t colour) = nullptr;
    bool (*list_find)(int32_t node, std::span<const int32_t, 2> element, int32_t& found) = nullptr;
    ExportListNode (*list_node)(int32_t node) = nullptr;
    void (*list_dump)(int32_t root) = nullptr;
};
ExportDrawing& export_drawing();

}  // namespace krv
