/*
 * Carries a laid-out text through one view: maps the layout, marks what the window shows, then
 * outputs the characters through the driver's routine or as glyphs from the font cache. GKTXTF
 * changes the shared layout state in place and keeps an unmapped copy, from which further views
 * start and which text_layout_restore puts back. GKTXCL has to run after that mapping, because it
 * stores visibility in the fragments' own words and the output routines read it there instead of
 * testing the window. The clip test and the output both get positions from place(), so they agree
 * on where a character stands.
 */
#include "graphics/kernel/output/text_output.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "graphics/kernel/driver/font_glyphs.h"
#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/geometry/kernel_texts.h"
#include "graphics/kernel/geometry/text_layout.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// A string thinner or shorter than this share of the window's diagonal
// (both squared) cannot be seen.
constexpr float kDegenerateShare = 1e-13F;
// A filled underline is a band of this share of the character height.
constexpr float kBandShare = 0.05F;
// The area callback's flag that starts an area while another may be open.
constexpr int32_t kOpenAnotherArea = 3;

KernelPoint add(const KernelPoint& a, const KernelPoint& b) { return {a[0] + b[0], a[1] + b[1]}; }
KernelPoint times(const KernelPoint& v, float s) { return {v[0] * s, v[1] * s}; }
float squared(const KernelPoint& v) { return v[0] * v[0] + v[1] * v[1]; }

// The layout as it was before the first view's transform, empty while no copy is held. There is
// one copy for all callers, so the views of two texts cannot be interleaved.
std::optional<TextLayoutState>& saved_layout() {
    static std::optional<TextLayoutState> saved;
    return saved;
}

// Reals are kept in the integer words by bit pattern, so they are recast, not converted. An index
// past the end gives 0 instead of reading beyond the element.
float real_word(std::span<const int32_t> words, std::size_t index) {
    return index < words.size() ? std::bit_cast<float>(words[index]) : 0.0F;
}

// The fragments of the tree below an element, in tree order.
void collect_fragments(int32_t element, std::vector<int32_t>& out) {
    int32_t child = 0;
    if (!kernel_tree_step(element, kFirstChild, child)) return;
    while (child != 0) {
        if (HQTYPE(child) == layout_type::kFragment) {
            out.push_back(child);
        } else {
            // Anything that is not a fragment is searched in depth, while what lies below a
            // fragment is not visited.
            collect_fragments(child, out);
        }
        int32_t next = 0;
        // A failed step ends this level alone; the fragments collected so far stay in the list.
        if (!kernel_tree_step(child, kNextSibling, next)) break;
        child = next;
    }
}

// Gives an empty list when there is no root or its element no longer exists, so the callers' loops
// simply do nothing.
std::vector<int32_t> layout_fragments() {
    std::vector<int32_t> out;
    const int32_t root = text_layout().root;
    if (root != 0 && HQEXST(root)) collect_fragments(root, out);
    return out;
}

// A copy of a fragment's words: the glyph cache and the driver's routine
// create and resize elements while the characters are drawn.
std::vector<int32_t> fragment_words(int32_t fragment) {
    const std::span<const int32_t> words = HQIXIR(fragment);
    return {words.begin(), words.end()};
}

// Slots count from 1. Null covers both a number outside 1 to 8 and a slot without a loaded font;
// place() turns it into no character.
const FontSlot* font_slot(int32_t slot) {
    if (slot < 1 || slot > 8) return nullptr;
    const FontSlot& s = font_state().slots[static_cast<std::size_t>(slot - 1)];
    return s.loaded() ? &s : nullptr;
}

// The character of record r (from 0) of a fragment, placed in the layout's
// current coordinates. Horizontal text stands on its line's base line,
// raised by the fragment's shift; vertical text is centred in its column.
std::optional<PlacedCharacter> place(std::span<const int32_t> words, std::size_t r) {
    const TextLayoutState& layout = text_layout();
    const int32_t flags = words[6];
    // Six bits can hold values up to 63, so font_slot has to reject those above 8 before the
    // number indexes the layout's slots.
    const int32_t slot = flags & 63;
    const FontSlot* font = font_slot(slot);
    if (font == nullptr) return std::nullopt;
    const LayoutSlot& axes = layout.slots[static_cast<std::size_t>(slot - 1)];
    // Records follow the header at a fixed stride. Within one, word 0 is the code, word 1 holds
    // the width, word 2 the visibility and word 6 the centre of the character along the line.
    const std::size_t at = kFragmentHeaderWords + r * kCharacterRecordWords;
    const float size = real_word(words, 7);
    const float shift = real_word(words, 8);
    const float across = real_word(words, 1);
    const float centre = real_word(words, at + 6);
    PlacedCharacter c;
    c.code = words[at];
    c.slot = slot;
    c.visibility = words[at + 2];
    c.level = font->fill_mode;
    // The width is the last three decimal digits of the word's magnitude: -2512 gives 512. It is
    // in font units, which x_axis scales to the layout's coordinates.
    c.width = static_cast<float>(std::abs(words[at + 1]) % 1000);
    c.bottom = font->depth;
    c.top = font->body_height;
    c.x_axis = times(axes.unit_advance, size);
    c.y_axis = times(axes.unit_up, size);
    const bool vertical = layout.path == 3 || layout.path == 4;
    // The middle of the body above the base line, in character heights.
    const float middle = 1.0F - layout.line_height / 2.0F;
    // This point lies on the middle of the line at the character's centre; the branches below move
    // it to the base line.
    KernelPoint point = add(layout.origin, add(times(layout.across, across), times(layout.along, centre)));
    if (vertical) {
        point = add(point, add(times(layout.base, shift), times(layout.up, -middle * size)));
    } else {
        // With a line height of 1.2 the middle is 0.4, so an unshifted fragment goes down by 0.4
        // of the up vector, and a shift of 0.1 leaves 0.3.
        point = add(point, times(layout.up, shift - middle));
    }
    // The point is centred on the width, while glyphs are drawn from their left end: a width of
    // 600 moves the origin back 300 units along x_axis.
    c.origin = add(point, times(c.x_axis, -c.width / 2.0F));
    return c;
}

// Corners run round the body from the lower left. They are built from the axes, so a turned or
// slanted text gives a parallelogram, not an upright box.
std::array<KernelPoint, 4> body_corners(const PlacedCharacter& c) {
    const KernelPoint right = times(c.x_axis, c.width);
    const KernelPoint low = add(c.origin, times(c.y_axis, c.bottom));
    const KernelPoint high = add(c.origin, times(c.y_axis, c.top));
    return {low, add(low, right), add(high, right), high};
}

// 1 all corners inside the window, 0 their bounds miss it, else -1.
int32_t classify(const std::array<KernelPoint, 4>& corners, const KernelBox& window) {
    bool all = true;
    KernelBox bounds{corners[0][0], corners[0][1], corners[0][0], corners[0][1]};
    for (const KernelPoint& p : corners) {
        all = all && p[0] >= window[0] && p[0] <= window[2] && p[1] >= window[1] && p[1] <= window[3];
        bounds = {std::min(bounds[0], p[0]), std::min(bounds[1], p[1]), std::max(bounds[2], p[0]), std::max(bounds[3], p[1])};
    }
    if (all) return 1;
    // The bounds are upright, so a turned body that passes just outside a window corner can still
    // give -1; it is then clipped, not dropped. In x, with a window from 0 to 10, a body from 8 to
    // 12 gives -1 and one from 11 to 12 gives 0.
    if (bounds[2] < window[0] || bounds[0] > window[2] || bounds[3] < window[1] || bounds[1] > window[3]) return 0;
    return -1;
}

// The size test keeps the unsigned subtraction from wrapping on a short element, and the division
// drops an incomplete last record.
std::size_t record_count(std::span<const int32_t> words) {
    return words.size() > kFragmentHeaderWords ? (words.size() - kFragmentHeaderWords) / kCharacterRecordWords : 0;
}

void map_point(KernelPoint& p, const KernelTransform& t) {
    const std::array<float, 2> in{p[0], p[1]};
    std::array<float, 2> out{};
    GKTRPT(in, 2, t, out);
    p = {out[0], out[1]};
}

void map_vector(KernelPoint& v, const KernelTransform& t) { GKTRVC(v, t, v); }

}  // namespace

void GKTXTF(const KernelTransform& view, bool first_view) {
    TextLayoutState& layout = text_layout();
    if (first_view || !saved_layout().has_value()) {
        saved_layout() = layout;
    } else {
        // Each later view starts from the unmapped layout; otherwise the third view would get the
        // first two transforms as well as its own.
        layout = *saved_layout();
    }
    map_point(layout.origin, view);
    for (std::size_t i = 0; i < 8; i += 2) {
        KernelPoint corner{layout.extent[i], layout.extent[i + 1]};
        map_point(corner, view);
        layout.extent[i] = corner[0];
        layout.extent[i + 1] = corner[1];
    }
    // Words 10 to 13 are two more points of the extent; words 8 and 9 are left as they are.
    for (std::size_t i = 10; i < 14; i += 2) {
        KernelPoint point{layout.extent[i], layout.extent[i + 1]};
        map_point(point, view);
        layout.extent[i] = point[0];
        layout.extent[i + 1] = point[1];
    }
    // The vectors take on the view's scale, which is why the sizes, shifts and offsets in the
    // fragments need no change: place() multiplies them by these vectors.
    for (KernelPoint* v : {&layout.up, &layout.base, &layout.along, &layout.across}) map_vector(*v, view);
    for (LayoutSlot& s : layout.slots) {
        if (!s.used) continue;
        for (KernelPoint* v : {&s.advance, &s.slanted_up, &s.unit_advance, &s.unit_up, &s.plain_up, &s.run}) map_vector(*v, view);
    }
}

// The copy is dropped once used, so a second call does nothing and the next GKTXTF saves the
// layout afresh.
void text_layout_restore() {
    if (saved_layout().has_value()) text_layout() = *saved_layout();
    saved_layout().reset();
}

// Leaves the current layout as it stands. The next GKTXTF takes that one as its starting point,
// even when it is not called for a first view.
void text_layout_forget() { saved_layout().reset(); }

// The result is the best that one character reached: 2 as soon as one lies wholly inside, even if
// others are cut, 1 if at best one may be partly visible, 0 if nothing shows.
int32_t GKTXCL(const KernelBox& window) {
    const TextLayoutState& layout = text_layout();
    const float diagonal = (window[2] - window[0]) * (window[2] - window[0]) + (window[3] - window[1]) * (window[3] - window[1]);
    int32_t summary = 0;
    for (const int32_t fragment : layout_fragments()) {
        // These are the element's own words, not a copy as in the output routines, since the
        // visibility has to be stored in them.
        std::span<int32_t> words = HQIXIR(fragment);
        if (words.size() < kFragmentHeaderWords) continue;
        const float size = real_word(words, 7);
        const float length = real_word(words, 2) * real_word(words, 2) * squared(layout.along);
        const float thickness = size * size * layout.line_height * layout.line_height * squared(layout.up);
        // Both sides are squares, which saves the roots. For a window diagonal of 1000 the limit
        // is 1e-7, a length or height of about 0.0003.
        if (std::min(length, thickness) < kDegenerateShare * diagonal) {
            // The records keep their old visibility here, so readers must test word 9 before they
            // look at a record.
            words[9] = 0;
            continue;
        }
        bool all = true;
        bool any = false;
        for (std::size_t r = 0; r < record_count(words); ++r) {
            const std::size_t at = kFragmentHeaderWords + r * kCharacterRecordWords;
            const std::optional<PlacedCharacter> c = place(words, r);
            // A character whose font is not loaded counts as invisible, which also keeps its
            // fragment from being marked as wholly inside.
            const int32_t v = c.has_value() ? classify(body_corners(*c), window) : 0;
            words[at + 2] = v;
            all = all && v == 1;
            any = any || v != 0;
            summary = std::max(summary, v == 1 ? 2 : v == -1 ? 1 : 0);
        }
        // Testing for no visible character first matters for a fragment without records, where
        // "all" is still true.
        words[9] = !any ? 0 : all ? 1 : -1;
    }
    return summary;
}

int32_t GKTXLV() {
    int32_t level = 0;
    for (std::size_t s = 0; s < 8; ++s) {
        const FontSlot& slot = font_state().slots[s];
        if (!slot.loaded() || !text_layout().slots[s].used) continue;
        // Modes are joined bit by bit, with those below 4 counted as 1. Modes 2 and 4 give 1 | 4 =
        // 5, two fonts of mode 4 give 4, and low modes alone give 1, which is returned as 0.
        level |= slot.fill_mode < 4 ? 1 : slot.fill_mode;
    }
    return level < 4 ? 0 : level;
}

// Passes on characters wholly or partly visible. A visitor that returns false ends the whole walk,
// not just the current fragment.
void for_each_placed_character(const std::function<bool(int32_t fragment, const PlacedCharacter&)>& visit) {
    for (const int32_t fragment : layout_fragments()) {
        const std::vector<int32_t> words = fragment_words(fragment);
        if (words.size() < kFragmentHeaderWords || words[9] == 0) continue;
        for (std::size_t r = 0; r < record_count(words); ++r) {
            const std::optional<PlacedCharacter> c = place(words, r);
            if (!c.has_value() || c->visibility == 0) continue;
            if (!visit(fragment, *c)) return;
        }
    }
}

void GKTXSL(const KernelBox& /*window*/, const DriverTextRoutine& routine, int32_t& achieved) {
    achieved = 3;
    const std::vector<int32_t> fragments = layout_fragments();
    // Function 7 goes to all fragments, hidden ones included, before function 1 goes to any. The
    // lowest answer of both rounds is kept, and 3 remains if there are no fragments.
    for (const int32_t fragment : fragments) achieved = std::min(achieved, routine(7, text_layout().origin, fragment, 0));
    for (const int32_t fragment : fragments) {
        const std::vector<int32_t> words = fragment_words(fragment);
        if (words.size() < kFragmentHeaderWords || words[9] == 0 || record_count(words) == 0) continue;
        const std::optional<PlacedCharacter> first = place(words, 0);
        // Index 0 stands for the fragment as a whole, placed at its first character; GKTXCP counts
        // single characters from 1.
        if (first.has_value()) achieved = std::min(achieved, routine(1, first->origin, fragment, 0));
    }
}

void GKTXCP(const KernelBox& /*window*/, const DriverTextRoutine& routine, int32_t& achieved) {
    achieved = 3;
    for (const int32_t fragment : layout_fragments()) {
        const std::vector<int32_t> words = fragment_words(fragment);
        if (words.size() < kFragmentHeaderWords || words[9] == 0 || record_count(words) == 0) continue;
        const std::optional<PlacedCharacter> first = place(words, 0);
        if (!first.has_value()) continue;
        routine(4, first->origin, fragment, 0);
        for (std::size_t r = 0; r < record_count(words); ++r) {
            const std::optional<PlacedCharacter> c = place(words, r);
            // Partly visible characters are passed over here and leave the achieved value
            // unchanged.
            if (!c.has_value() || c->visibility != 1) continue;
            const auto index = static_cast<int32_t>(r + 1);
            const int32_t reached = routine(2, c->origin, fragment, index);
            achieved = std::min(achieved, reached);
            // An answer below 2 ends this fragment, but the next ones are still tried. Answers of
            // 3 and then 1 output the first character, skip the rest and leave achieved at 1.
            if (reached < 2) break;
            routine(1, c->origin, fragment, index);
        }
    }
}

void GKTXGL(int32_t bits, const TextDrawing& drawing, int32_t& error) {
    error = 0;
    int32_t phase = 1;
    for_each_placed_character([&](int32_t, const PlacedCharacter& placed) {
        PlacedCharacter c = placed;
        const bool filled = c.level > 3;
        // The phase has to be set before GKTXUL runs, which derives the area of a filled body from
        // it.
        c.phase = filled ? phase : 0;
        int32_t k = 0;
        int32_t first = 0;
        int32_t second = 0;
        GKTXCD(c.code, k, first, second);
        int32_t position = 0;
        int32_t count = 0;
        int32_t status = 0;
        GKGCCH(k, c.slot, position, count, status);
        // An error ends the walk, and the underlines are then left out too; characters drawn
        // before it remain.
        if (status != 0) {
            error = status;
            return false;
        }
        // Without glyph words nothing is drawn, but the decorations and the change of phase still
        // follow.
        if (position > 0 && count > 0) {
            const FontSlot& s = font_state().slots[static_cast<std::size_t>(c.slot - 1)];
            // The cache is looked up after GKGCCH, since loading a glyph can resize the element
            // and leave an earlier span stale.
            const std::span<const int32_t> cache = HQIXIR(s.cache);
            const auto from = static_cast<std::size_t>(position - 1);
            if (from < cache.size()) {
                GlyphDrawing g = drawing.glyphs;
                g.origin = c.origin;
                g.x_vector = c.x_axis;
                g.y_vector = c.y_axis;
                g.box = drawing.box;
                g.clip = c.visibility != 1;
                g.mode = filled ? c.level : 0;
                g.area = filled ? phase : 1;
                GKGSTR(cache.subspan(from, std::min(static_cast<std::size_t>(count), cache.size() - from)), g);
            }
        }
        if ((bits & kCharacterDecorations) != 0) GKTXUL(bits, c, drawing);
        // Filled characters alternate between areas 1 and 2 (3 - 1 = 2, 3 - 2 = 1), so neighbours
        // differ. Unfilled ones between them do not advance the phase.
        if (filled) phase = 3 - phase;
        return true;
    });
    if (error != 0) return;
    // Underlines of decorated fragments, backwards when reversed; a filled
    // text of level 4 with a frame fills them as bands.
    const TextLayoutState& layout = text_layout();
    float drop = 0;
    for (std::size_t s = 0; s < 4; ++s) {
        const FontSlot& slot = font_state().slots[s];
        // Depths below the base line are negative, so the minimum is the deepest, and starting at
        // 0 keeps the line from rising above the base line. A depth of -200 with a body height of
        // 1000 gives -0.2, an underline 0.19 of the size below the base line.
        if (slot.loaded() && slot.body_height != 0.0F) drop = std::min(drop, slot.depth / slot.body_height);
    }
    const float middle = 1.0F - layout.line_height / 2.0F;
    const bool bands = drawing.fill_level == 4 && (bits & text_decoration::kFrame) != 0;
    for (const int32_t fragment : layout_fragments()) {
        const std::vector<int32_t> words = fragment_words(fragment);
        if (words.size() < kFragmentHeaderWords || words[9] == 0 || (words[6] & fragment_flag::kDecoration) == 0) continue;
        const float size = real_word(words, 7);
        const float start = real_word(words, 0);
        // A reversed fragment runs back from its start: start 5 and length 3 end at 2.
        const float length = real_word(words, 2) * ((words[6] & fragment_flag::kReversed) != 0 ? -1.0F : 1.0F);
        const KernelPoint line = add(layout.origin, add(times(layout.across, real_word(words, 1)),
                                                        times(layout.up, real_word(words, 8) - middle + 0.95F * size * drop)));
        const KernelPoint a = add(line, times(layout.along, start));
        const KernelPoint b = add(a, times(layout.along, length));
        const bool clip = words[9] != 1;
        if (!bands) {
            const std::array<float, 4> points{a[0], a[1], b[0], b[1]};
            drawing.lines(points, clip, false);
            continue;
        }
        const KernelPoint width = times(layout.up, kBandShare);
        const KernelPoint b2 = add(b, width);
        const KernelPoint a2 = add(a, width);
        // The first corner is repeated to close the outline, which is drawn as lines and then
        // filled as an area.
        const std::array<float, 10> band{a[0], a[1], b[0], b[1], b2[0], b2[1], a2[0], a2[1], a[0], a[1]};
        drawing.lines(band, clip, false);
        text_area(band, kFrameArea, clip, drawing);
    }
}

void text_area(std::span<const float> outline, int32_t area, bool clip, const TextDrawing& drawing) {
    const GlyphDrawing& g = drawing.glyphs;
    // The area has to be started before its outline is sent. Without a callback the outline still
    // goes out.
    if (g.area_callback) g.area_callback(kOpenAnotherArea, area, 0, g.fill_buffer);
    drawing.lines(outline, clip, true);
}

}  // namespace krv
