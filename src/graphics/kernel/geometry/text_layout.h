#pragma once
// The text layout: an internal text with its placement (origin, up vector,
// character and line spacing) under a transform, broken into lines,
// fragments, level groups and overstrike pairs, measured with the metrics of
// the current-font slots and placed by the path and the two alignments. The
// tree stays in elements of the kernel area under the root the layout record
// names; the text box and extent stay until the next layout.
// Implemented in text_layout_tree.cpp, text_layout_place.cpp, text_layout.cpp.
#include <array>
#include <cstdint>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

using KernelPlacement = std::array<float, 6>;
using TextExtent = std::array<float, 14>;

// Element types of the layout tree.
namespace layout_type {
enum : int32_t { kRoot = 11, kLine = 2, kLevelGroup = 4, kFragment = 9, kPair = 13 };
}
// Flags of a fragment (word 7) beside its slot in bits 0 to 5.
namespace fragment_flag {
enum : int32_t { kMultiByte = 1024, kMark = 2048, kDecoration = 4096, kReversed = 8192 };
}
inline constexpr int32_t kCharacterRecordWords = 7;
inline constexpr int32_t kFragmentHeaderWords = 10;

// Per slot with a font: its direction, run direction and vectors.
struct LayoutSlot {
    bool used = false;
    int32_t direction = 0;       // 1, 2, -1 or -2
    int32_t run_direction = 0;   // 1 or 2
    KernelPoint advance{};       // A_s = HEXP_s x base
    KernelPoint slanted_up{};    // U_s = slant_s x base + up
    KernelPoint unit_advance{};  // A_s / q_s
    KernelPoint unit_up{};       // U_s / q_s
    KernelPoint plain_up{};      // up / q_s
    KernelPoint run{};           // the run vector
};

struct TextLayoutState {
    int32_t root = 0;
    int32_t path = 0;
    int32_t horizontal = 0;
    int32_t vertical = 0;
    int32_t line_direction = 0;
    int32_t lines = 0;
    int32_t byte_count = 0;
    float line_height = 0;   // h
    float column_width = 0;  // wc
    float kerning = 0;       // k
    KernelPoint origin{};
    KernelPoint up{};
    float character_spacing = 0;
    float line_spacing = 0;
    KernelPoint base{};
    KernelPoint along{};   // V
    KernelPoint across{};  // W
    std::array<LayoutSlot, 8> slots{};
    KernelBox box{};
    TextExtent extent{};
};

TextLayoutState& text_layout();
// Forgets the tree when the kernel area is gone.
void text_layout_closed();

// Lays out the internal text held in count words of the element from
// first_word on. False with the font routine's code when no font loads.
bool GKTXLY(int32_t element, int32_t first_word, int32_t count, const KernelPlacement& placement,
            const KernelTransform& transform, int32_t& code);
void GKTXBX(KernelBox& box);
void GKTXEX(TextExtent& extent);

}  // namespace krv
