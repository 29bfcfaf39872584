// GKTXLY: the layout of an internal text, its box and extent, and the tree
// put into the kernel area.
#include "graphics/kernel/geometry/text_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "graphics/kernel/geometry/kernel_texts.h"
#include "graphics/kernel/geometry/text_layout_model.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Lays out an internal text in steps that depend on each other: read the words, obtain the fonts,
// settle the attributes, build and place a tree, then derive the box, the extent and the kernel
// elements. Placement works in two numbers, across the lines and along the path, which become
// positions through vectors derived from the transformed up vector; its length carries the text
// height. The result stays in one shared state, replaced by the next GKTXLY, and GKTXBX and GKTXEX
// merely copy from it.
constexpr float kShortestUp = 1e-15f;
constexpr float kNoExtent = 3e-7f;

KernelPoint scaled(const KernelPoint& v, float s) { return {v[0] * s, v[1] * s}; }
KernelPoint plus(const KernelPoint& a, const KernelPoint& b) { return {a[0] + b[0], a[1] + b[1]}; }
KernelPoint minus(const KernelPoint& a, const KernelPoint& b) { return {a[0] - b[0], a[1] - b[1]}; }
float dot(const KernelPoint& a, const KernelPoint& b) { return a[0] * b[0] + a[1] * b[1]; }

// The vector of a path code: base, -base, -up, up.
KernelPoint path_vector(int32_t path, const KernelPoint& base, const KernelPoint& up) {
    switch (path) {
        case 2:
            return scaled(base, -1.0f);
        case 3:
            return scaled(up, -1.0f);
        case 4:
            return up;
        // Code 1 ends here, as does a code outside 1 to 4. Paths and line directions share this
        // coding.
        default:
            return base;
    }
}

// The path and alignments of a text whose words left them 0: the first font's
// own path and the alignments that go with each path.
void settle_settings(TextAttributes& a, int32_t font_path) {
    // The path must be settled first, since the alignment defaults depend on it. With all three at
    // 0 and a font path of 3, the result is path 3, horizontal 3 and vertical 2.
    if (a.path < 1 || a.path > 4) a.path = font_path >= 1 && font_path <= 4 ? font_path : 1;
    if (a.horizontal < 1 || a.horizontal > 5) a.horizontal = a.path == 1 ? 1 : a.path == 2 ? 2 : 3;
    if (a.vertical < 1 || a.vertical > 5) a.vertical = a.path <= 2 ? 1 : a.path == 3 ? 2 : 3;
}

LayoutContext context_for(const TextAttributes& a, const KernelPlacement& placement) {
    const FontState& fonts = font_state();
    LayoutContext c;
    c.slots = &fonts.slots;
    c.path = a.path;
    c.horizontal = a.horizontal;
    c.vertical = a.vertical;
    c.character_spacing = placement[4];
    c.line_spacing = placement[5];
    const FontSlot& first = fonts.slots[0];
    // Line height as a share of the body height: a body of 10 with a depth of -2 gives 1.2. A zero
    // body height falls back to 1.
    c.line_height = first.body_height != 0.0f ? (first.body_height - first.depth) / first.body_height : 1.0f;
    for (std::size_t s = 0; s < 8; ++s) {
        const FontSlot& slot = fonts.slots[s];
        if (!slot.loaded()) continue;
        int32_t d = 1;
        switch (a.path) {
            case 1:
                // Directions 1 and 2 say whether characters follow their own advance or run
                // against it. A negative expansion already reverses the advance, so the code is
                // swapped to keep the run along the path: path 1 with expansion -0.5 gets 2, and
                // two reversals cancel.
                d = slot.expansion > 0.0f ? 1 : 2;
                break;
            case 2:
                d = slot.expansion >= 0.0f ? 2 : 1;
                break;
            case 3:
                d = -2;
                break;
            default:
                d = -1;
                break;
        }
        c.direction[s] = d;
        // Vertical paths use -1 and -2 for the direction, so the horizontal sense of the
        // characters is kept separately.
        c.run_direction[s] = d == 1 || d == 2 ? d : (slot.expansion > 0.0f ? 1 : 2);
        if (slot.body_height != 0.0f) {
            // The widest column and the largest kerning of the loaded slots count, each divided by
            // its own body height so that fonts of different units compare.
            c.column_width = std::max(c.column_width, slot.largest_width / slot.body_height);
            c.kerning = std::max(c.kerning, std::max(slot.kern_start, slot.kern_end) / slot.body_height);
        }
    }
    const int32_t font_path = first.kind;
    // Lines must advance at right angles to the path. The first font's kind serves as line
    // direction unless it is parallel to the path; then 3 replaces it for horizontal text and 2
    // for vertical.
    if (a.path <= 2) {
        c.line_direction = font_path == 1 || font_path == 2 ? 3 : font_path;
    } else {
        c.line_direction = font_path == 3 || font_path == 4 ? 2 : font_path;
    }
    return c;
}

// The layout tree into elements of the kernel area, under a new root.
int32_t put_node(const LayoutNode& node, int32_t owner) {
    const int32_t area = kernel_state().area;
    std::vector<int32_t> words(6, 0);
    words[0] = std::bit_cast<int32_t>(node.start);
    words[1] = std::bit_cast<int32_t>(node.across);
    words[2] = std::bit_cast<int32_t>(node.length);
    // The root gets four more words for the box, which GKTXLY fills in after the tree is stored.
    if (node.is(layout_type::kRoot)) words.resize(10, 0);
    if (node.is(layout_type::kFragment)) {
        words.push_back(node.flags);
        words.push_back(std::bit_cast<int32_t>(node.size));
        words.push_back(std::bit_cast<int32_t>(node.shift));
        // Ends the ten leading words of a fragment; seven follow for each character, so three
        // characters make 31 words.
        words.push_back(1);
        for (const LayoutCharacter& ch : node.characters) {
            words.push_back(ch.code);
            words.push_back(ch.glyph);
            words.push_back(1);
            words.push_back(std::bit_cast<int32_t>(ch.advance));
            words.push_back(std::bit_cast<int32_t>(ch.start));
            words.push_back(std::bit_cast<int32_t>(ch.end));
            words.push_back(std::bit_cast<int32_t>(ch.centre));
        }
    }
    int32_t element = 0;
    const auto count = static_cast<int32_t>(words.size());
    HCRTEL(area, count, 0, element);
    // Without an element this branch ends, children included, and the caller gets 0.
    if (element == 0) return 0;
    HTYPEL(element, node.type);
    HPUTIA(element, 1, words, count);
    // The node joins its owner before its own children are made, and as last child, so the
    // elements keep the order of the layout tree.
    if (owner != 0) kernel_tree_insert(element, owner, kLastChild);
    for (const auto& child : node.children) put_node(*child, element);
    return element;
}

}  // namespace

TextLayoutState& text_layout() {
    static TextLayoutState state;
    return state;
}

// Sets the root to 0 with the rest, so the next GKTXLY has no earlier tree to delete.
void text_layout_closed() { text_layout() = TextLayoutState{}; }

bool GKTXLY(int32_t element, int32_t first_word, int32_t count, const KernelPlacement& placement,
            const KernelTransform& transform, int32_t& code) {
    TextLayoutState& layout = text_layout();
    // The earlier tree goes first, if its element still exists. Clearing root at once means that a
    // return on a font failure leaves no stale element number, though box and extent keep their
    // earlier values.
    if (layout.root != 0 && HQEXST(layout.root)) HDLTEL(layout.root);
    layout.root = 0;
    std::vector<int32_t> words(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0) HGETIA(element, first_word, words, count);
    TextAttributes a = words.empty() ? TextAttributes{} : unpack_text_attributes(words[0]);
    code = 0;
    // The font state is read only after this call succeeds, because the settings and the context
    // below both depend on the loaded slots.
    if (!GKFNCU(a.fonts, code)) return false;
    settle_settings(a, font_state().slots[0].kind);
    const LayoutContext c = context_for(a, placement);
    const std::string bytes = text_bytes(words);
    LayoutTree tree = build_layout_tree(c, bytes);
    const LayoutExtremes x = place_layout_tree(c, tree);

    KernelPoint origin{placement[0], placement[1]};
    // The count of 2 is in floats, so this maps one point, in place.
    GKTRPT(origin, 2, transform, origin);
    KernelPoint up{};
    GKTXUP(transform, {placement[2], placement[3]}, a.path, up);
    // Up turned a quarter clockwise and equally long: up (0, 2) gives base (2, 0). Base is not
    // mapped by the transform itself, so the two stay perpendicular under a shear.
    const KernelPoint base{up[1], -up[0]};
    const KernelPoint along = path_vector(a.path, base, up);
    const KernelPoint across = path_vector(c.line_direction, base, up);

    layout.path = a.path;
    layout.horizontal = a.horizontal;
    layout.vertical = a.vertical;
    layout.line_direction = c.line_direction;
    layout.lines = static_cast<int32_t>(tree.lines.size());
    layout.byte_count = static_cast<int32_t>(bytes.size());
    layout.line_height = c.line_height;
    layout.column_width = c.column_width;
    layout.kerning = c.kerning;
    layout.origin = origin;
    layout.up = up;
    layout.character_spacing = c.character_spacing;
    layout.line_spacing = c.line_spacing;
    layout.base = base;
    layout.along = along;
    layout.across = across;
    const FontState& fonts = font_state();
    for (std::size_t s = 0; s < 8; ++s) {
        LayoutSlot& ls = layout.slots[s];
        const FontSlot& slot = fonts.slots[s];
        // Cleared before the test, so a slot no longer loaded keeps nothing of the previous
        // layout.
        ls = LayoutSlot{};
        if (!slot.loaded()) continue;
        const float q = fonts.slots[0].body_height * slot.size_ratio;
        // Scales font units to the text height: a body height of 1000 at ratio 1 gives 0.001. A
        // zero height gives zero vectors instead of a division by zero.
        const float inverse = q != 0.0f ? 1.0f / q : 0.0f;
        ls.used = true;
        ls.direction = c.direction[s];
        ls.run_direction = c.run_direction[s];
        ls.advance = scaled(base, slot.expansion);
        // Slant leans the up vector along base: 0.2 turns (0, 1) into (0.2, 1) when base is (1,
        // 0).
        ls.slanted_up = plus(scaled(base, slot.slant), up);
        ls.unit_advance = scaled(ls.advance, inverse);
        ls.unit_up = scaled(ls.slanted_up, inverse);
        ls.plain_up = scaled(up, inverse);
        switch (ls.direction) {
            case 1:
                ls.run = ls.unit_advance;
                break;
            case 2:
                ls.run = scaled(ls.unit_advance, -1.0f);
                break;
            case -1:
                // Vertical runs follow the plain up vector, so slanted characters still stack
                // straight.
                ls.run = ls.plain_up;
                break;
            default:
                ls.run = scaled(ls.plain_up, -1.0f);
                break;
        }
    }

    TextExtent extent{};
    KernelBox box{};
    const float up_squared = dot(up, up);
    if (std::sqrt(up_squared) < kShortestUp) {
        // No height: everything lies at the origin.
        for (std::size_t i = 0; i < 4; ++i) {
            extent[2 * i] = origin[0];
            extent[2 * i + 1] = origin[1];
        }
        extent[10] = extent[12] = origin[0];
        extent[11] = extent[13] = origin[1];
    } else {
        auto point = [&](float c_value, float a_value) {
            return plus(origin, plus(scaled(across, c_value), scaled(along, a_value)));
        };
        // The corners go round the box, so 0 and 2 are opposite; the frame calculation below
        // relies on this.
        const std::array<KernelPoint, 4> corners{point(x.across_min, x.along_min), point(x.across_min, x.along_max),
                                                 point(x.across_max, x.along_max), point(x.across_max, x.along_min)};
        for (std::size_t i = 0; i < 4; ++i) {
            extent[2 * i] = corners[i][0];
            extent[2 * i + 1] = corners[i][1];
        }
        const float span = x.along_max - x.along_min;
        if (!c.vertical_text() && std::fabs(span) > kNoExtent) {
            // Kerning overhang at each end as a fraction of the span: a text from 0 to 10 whose
            // kerned start is -0.5 gives 0.05. A span near zero leaves both at 0.
            extent[8] = (x.along_min - x.kerned_min) / span;
            extent[9] = (x.kerned_max - x.along_max) / span;
        }
        // Two points for continuing the text: end lies after the last line plus one character
        // spacing, next at the start of the following line. Both get the same alignment shift
        // below.
        KernelPoint end = point(x.last_line_across, x.last_line_end + c.character_spacing);
        KernelPoint next = plus(origin, scaled(across, x.last_line_across + x.line_step));
        if (!c.vertical_text()) {
            const KernelPoint lift = scaled(up, kLayoutTableC[static_cast<std::size_t>(a.vertical)]);
            end = plus(end, lift);
            next = plus(next, lift);
        } else {
            const KernelPoint shift =
                scaled(across, (kLayoutTableA[static_cast<std::size_t>(a.horizontal)] + 0.5f) * c.column_width);
            end = minus(end, shift);
            next = minus(next, shift);
        }
        extent[10] = end[0];
        extent[11] = end[1];
        extent[12] = next[0];
        extent[13] = next[1];
        auto frame = [&](const KernelPoint& corner) {
            const KernelPoint d = minus(corner, origin);
            // Base and up are both as long as up, so dividing by the squared length gives
            // multiples of the text height: with up (0, 2), an offset of (4, 2) becomes (2, 1).
            return KernelPoint{dot(d, base) / up_squared, dot(d, up) / up_squared};
        };
        const KernelPoint p1 = frame(corners[0]);
        const KernelPoint p3 = frame(corners[2]);
        // The sides are parallel to base and up, so two opposite corners fix the box. They need
        // sorting because lines may advance downwards, which puts the across_max corner lower.
        box = {std::min(p1[0], p3[0]), std::min(p1[1], p3[1]), std::max(p1[0], p3[0]), std::max(p1[1], p3[1])};
    }
    layout.box = box;
    layout.extent = extent;

    layout.root = put_node(tree.root, 0);
    if (layout.root != 0) {
        const std::array<int32_t, 4> box_words{std::bit_cast<int32_t>(box[0]), std::bit_cast<int32_t>(box[1]),
                                               std::bit_cast<int32_t>(box[2]), std::bit_cast<int32_t>(box[3])};
        // Words count from 1 here, so 7 to 10 are the four reserved in put_node.
        HPUTIA(layout.root, 7, box_words, 4);
    }
    return true;
}

// The box is relative to the text's origin, in multiples of its height, and is all zero for a text
// without height.
void GKTXBX(KernelBox& box) { box = text_layout().box; }

// Unlike the box, the extent holds transformed positions: four corners in 0 to 7, the kerning
// fractions in 8 and 9, then the end point and the next line's start.
void GKTXEX(TextExtent& extent) { extent = text_layout().extent; }

}  // namespace krv
