#pragma once
// The layout tree while it is built and placed, before it goes into the
// kernel area's elements.
// Implemented in text_layout_tree.cpp, text_layout_place.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/geometry/text_layout.h"

namespace krv {

// The alignment tables of the line placement, indexed 1 to 5 (0 unused).
inline constexpr std::array<float, 6> kLayoutTableA{0, 0, -1, -0.5f, 0, -1};
inline constexpr std::array<float, 6> kLayoutTableB{0, -1, 0, 0, 1.0f / 6.0f, 0};
inline constexpr std::array<float, 6> kLayoutTableC{0, -1.0f / 3.0f, 2.0f / 3.0f, -2.0f / 3.0f, 1.0f / 6.0f, 0};
inline constexpr std::array<float, 6> kLayoutTableD{0, 0, 0, -1, -0.5f, -0.5f};

struct LayoutCharacter {
    int32_t code = 0;
    int32_t glyph = 0;
    float advance = 0;  // times the size
    float start = 0;
    float end = 0;
    float centre = 0;
};

struct LayoutNode {
    int32_t type = 0;
    LayoutNode* owner = nullptr;
    std::vector<std::unique_ptr<LayoutNode>> children;
    float start = 0;
    float across = 0;
    float length = 0;
    // Fragments.
    int32_t flags = 0;
    float size = 1;
    float shift = 0;
    float running = 0;
    std::vector<LayoutCharacter> characters;
    // Pairs: the centre and the size of the fragment measured last in them.
    float centre = 0;
    float last_size = 1;

    int32_t slot() const { return flags & 63; }
    bool is(int32_t t) const { return type == t; }
};

// What the building and placing read: the slots, the text's settings and the
// derived values.
struct LayoutContext {
    const std::array<FontSlot, 8>* slots = nullptr;
    std::array<int32_t, 8> direction{};      // δ_s
    std::array<int32_t, 8> run_direction{};  // e_s
    int32_t path = 1;
    int32_t horizontal = 1;
    int32_t vertical = 1;
    int32_t line_direction = 3;
    float character_spacing = 0;
    float line_spacing = 0;
    float line_height = 1;   // h
    float column_width = 0;  // wc
    float kerning = 0;       // k

    const FontSlot& slot(int32_t s) const { return (*slots)[static_cast<std::size_t>(s - 1)]; }
    bool vertical_text() const { return path == 3 || path == 4; }
};

// The tree of lines built from the bytes of a text, measured.
struct LayoutTree {
    LayoutNode root;
    std::vector<LayoutNode*> lines;
};
LayoutTree build_layout_tree(const LayoutContext& context, const std::string& bytes);

// The placement's extremes along and across, and the last line's end.
struct LayoutExtremes {
    float along_min = 0;
    float along_max = 0;
    float across_min = 0;
    float across_max = 0;
    float kerned_min = 0;
    float kerned_max = 0;
    float last_line_across = 0;
    float last_line_end = 0;
    float line_step = 0;
};
// Places the lines and everything in them.
LayoutExtremes place_layout_tree(const LayoutContext& context, LayoutTree& tree);

// Kerned at the start and at the end, for a glyph word in a slot of a run direction.
bool kerned_start(int32_t glyph, int32_t run_direction);
bool kerned_end(int32_t glyph, int32_t run_direction);

}  // namespace krv
